// SoundManagerMS: the one-channel sound-effect player of the minesweeper,
// sudoku, word search, memory, sliding puzzle, hangman and energy-link
// scenes. Every effect goes through the single AudioSource `mySources`, so a
// new effect cuts off the one before. Sound off is channel volume 0 alone:
// effects are still played, silently. The manager also shows its on/off
// button pair and writes "TovaniSound" when switched.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "kit/Singleton.h"

namespace tovani {

class SoundManagerMS : public Singleton<SoundManagerMS> {
  public:
    engine::AudioClipPtr clickSound;
    engine::AudioClipPtr bingoSound;
    engine::AudioClipPtr gameClearSound;
    engine::AudioClipPtr gameOverSound;
    engine::AudioClipPtr gameOverMenuSound;
    engine::Ref<engine::GameObject> MSSoundOnButton;   // shown while sound is on
    engine::Ref<engine::GameObject> MSSoundOffButton;  // shown while sound is off
    engine::Ref<engine::AudioSource> mySources;

    void MakeClickSound();
    void MakeBingoSound();
    void MakeGameClearSound();
    void MakeGameOverSound();
    void clearRoundGameOverMusic();
    void MakeSound();
    void EnableSound();
    void DisableSound();

    void Start() override;

  protected:
    void SingletonAwake() override;

  private:
    void PlayClip(const engine::AudioClipPtr& clip);
    void ShowPair(bool soundOn);
};

// Adds an object "SoundManagerMS" (under parent, or at the root) with its
// AudioSource and the shared synthesized effects: click "click", bingo
// "bingo", game clear "win", game over "game_over", game-over menu
// "game_over_menu". The button pair is left for the scene to set.
SoundManagerMS* PlaceSoundManagerMS(engine::GameObject* parent = nullptr);

}  // namespace tovani
