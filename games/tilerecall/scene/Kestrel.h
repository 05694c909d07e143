// The run-wide support pieces of tile recall: the score keeper and the sound
// manager. Both live for the whole run of the app, so a restart (which
// reloads the scene) keeps them.
#pragma once

#include "base/RunScore.h"
#include "engine/core/Event.h"
#include "kit/RunWideSoundManager.h"

namespace Kestrel {

// Score and best score of the game in progress; the best is stored under
// "HIGHSCOREbrain100" the moment it is passed.
// Score(), HighScore() and HasNewHighScore() are the RunScore's.
class ScoreManager : public tovani::base::RunScore {
  public:
    static ScoreManager& Instance();

    // Score 0, the best read from the store (a damaged value reads as 0).
    void Reset();
    void AddScore(int amount);
    void UpdateHighScore(int value);

    static inline engine::Event<int> ScoreUpdated;
    static inline engine::Event<int> HighscoreUpdated;

  private:
    ScoreManager();
};

// The kit's run-wide manager (one player, the overlap limit, the mute and
// music switches and their keys, the start-up copy of "TovaniSound") with
// tile recall's sound set and no music clip.
class SoundManager;
SoundManager* EnsureSoundManager();

class SoundManager : public RunWideSoundManager {
  public:
    // The run-wide instance, or null before the first tile recall scene.
    static SoundManager* Instance() { return instance_.get(); }
    static bool IsInstance() { return Instance() != nullptr; }

    Sound button, correct, wrong, levelComplete, newBest, coin, gameOver;
    Sound background;  // no music clip in tile recall

    void Awake() override;

  private:
    friend SoundManager* EnsureSoundManager();
    static inline engine::Ref<SoundManager> instance_;
};

// The run-wide manager, made (and kept across scenes) on first use.
SoundManager* EnsureSoundManager();

}  // namespace Kestrel
