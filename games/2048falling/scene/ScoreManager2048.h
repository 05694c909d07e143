// ScoreManager2048: the score of the current falling 2048 game and the best
// score, one instance for the whole run (it survives scene reloads). The
// numbers are the rules' ScoreKeeper2048; this component stores the best
// under "HIGHSCOREFalling2048" and raises ScoreUpdated / HighscoreUpdated.
// Scores count only while the game's state is Playing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "games/2048falling/rules/ScoreKeeper2048.h"

namespace _2048FALLING {

class ScoreManager2048 : public engine::Component {
  public:
    // The live instance, or null when there is none yet.
    static ScoreManager2048* Instance();
    // The live instance, made (and kept across loads) when there is none.
    static ScoreManager2048* Ensure();

    engine::Event<int> ScoreUpdated;
    engine::Event<int> HighscoreUpdated;

    int Score() const { return keeper_.Score; }
    int HighScore() const { return keeper_.HighScore; }
    bool HasNewHighScore() const { return keeper_.HasNewHighScore; }

    // A game scene starts: score 0, the stored best (clamped to 0 and up).
    void Reset();
    void AddScore(int amount);

    void Awake() override;

  private:
    ScoreKeeper2048 keeper_;
};

}  // namespace _2048FALLING
