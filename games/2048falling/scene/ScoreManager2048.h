// ScoreManager2048: the score of the current falling 2048 game and the best
// score, one instance for the whole run (it survives scene reloads). It
// stores the best under "HIGHSCOREFalling2048" the moment it is beaten and
// raises ScoreUpdated / HighscoreUpdated. Scores count only while the
// game's state is Playing.
#pragma once

#include "base/RunScore.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace _2048FALLING {

// Reset(), Score(), HighScore() and HasNewHighScore() are the RunScore's.
class ScoreManager2048 : public engine::Component, public tovani::base::RunScore {
  public:
    ScoreManager2048();
    // The live instance, or null when there is none yet.
    static ScoreManager2048* Instance();
    // The live instance, made (and kept across loads) when there is none.
    static ScoreManager2048* Ensure();

    engine::Event<int> ScoreUpdated;
    engine::Event<int> HighscoreUpdated;

    // A merge's value; nothing unless the game is Playing and it is positive.
    void AddScore(int amount);

    void Awake() override;
};

}  // namespace _2048FALLING
