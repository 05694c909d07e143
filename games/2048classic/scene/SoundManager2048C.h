// SoundManager2048C: the effects of Classic 2048. A clip plays only when it
// is set and the effects are on; plays overlap. The effects are on when the
// scene starts exactly when "TovaniSound" is 0.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "kit/Singleton.h"

namespace classic2048 {

class SoundManager2048C : public tovani::Singleton<SoundManager2048C> {
  public:
    bool fxEnable = true;
    float fxVolume = 1;
    engine::AudioClipPtr moveTile;
    engine::AudioClipPtr mergeTile;
    engine::AudioClipPtr clickButton;
    engine::AudioClipPtr gameWin;
    engine::AudioClipPtr gameOver;
    engine::Ref<engine::AudioSource> source;  // the player the clips go through

    void PlayMoveTile() { PlayClip(moveTile); }
    void PlayMergeTile() { PlayClip(mergeTile); }
    void PlayClickButton() { PlayClip(clickButton); }
    void PlayGameWin() { PlayClip(gameWin); }
    void PlayGameOver() { PlayClip(gameOver); }

    // Told the name of every clip actually played (for the scene's tests
    // and tools that follow the game).
    engine::Event<const std::string&> played;

    void Start() override;

  private:
    void PlayClip(const engine::AudioClipPtr& clip);
};

// Adds an object "SoundManager2048C" under parent with its player and the
// shared synthesized effects: move "move", merge "merge", click "click",
// win "win", game over "game_over".
SoundManager2048C* PlaceSoundManager2048C(engine::GameObject* parent);

}  // namespace classic2048
