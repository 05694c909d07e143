// ScoreManagerBlocks: score and best score of Color Blocks, one instance for
// the whole run of the app. The best score is stored under
// "HIGHSCOREColorBlocks" the moment it is beaten, so leaving early keeps it.
#pragma once

#include "base/RunScore.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace colorblocks {

// Reset(), Score(), HighScore() and HasNewHighScore() are the RunScore's.
class ScoreManagerBlocks : public engine::Component, public tovani::base::RunScore {
  public:
    ScoreManagerBlocks();
    static ScoreManagerBlocks* Instance() { return instance_.get(); }
    static engine::Event<int>& ScoreUpdated();      // new score
    static engine::Event<int>& HighscoreUpdated();  // new best score

    void AddScore(int amount);
    void UpdateHighScore(int newHighScore);

    void Awake() override;

  private:
    static engine::Ref<ScoreManagerBlocks> instance_;
};

}  // namespace colorblocks
