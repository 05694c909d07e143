// ScoreManagerBlocks: score and best score of Color Blocks, one instance for
// the whole run of the app. The best score is stored under
// "HIGHSCOREColorBlocks" the moment it is beaten, so leaving early keeps it.
#pragma once

#include "base/RunScore.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace colorblocks {

class ScoreManagerBlocks : public engine::Component {
  public:
    ScoreManagerBlocks();
    static ScoreManagerBlocks* Instance() { return instance_.get(); }
    static engine::Event<int>& ScoreUpdated();      // new score
    static engine::Event<int>& HighscoreUpdated();  // new best score

    // Score 0, the stored best (clamped to 0 and above), no new best.
    void Reset();
    void AddScore(int amount);
    void UpdateHighScore(int newHighScore);

    int Score() const { return score_.Score(); }
    int HighScore() const { return score_.HighScore(); }
    bool HasNewHighScore() const { return score_.HasNewHighScore(); }

    void Awake() override;

  private:
    tovani::base::RunScore score_;
    static engine::Ref<ScoreManagerBlocks> instance_;
};

}  // namespace colorblocks
