// Score and best score of Classic 2048; see ScoreTracker2048C.h.
#include "games/2048classic/scene/ScoreTracker2048C.h"

#include <string>

#include "base/Stats.h"
#include "kit/PrefsStore.h"

namespace classic2048 {

namespace {
// Written the moment it is passed; a damaged (negative) value reads as none.
tovani::base::Best HighScore(const std::string& key) {
    return {tovani::kit::StatsStore(), key, tovani::base::Best::Direction::HigherIsBetter};
}
}  // namespace

void ScoreTracker2048C::Start() {
    tovani::base::Store& store = tovani::kit::StatsStore();
    if (!store.Has(highScoreKey)) {
        store.SetInt(highScoreKey, 0);
        // assign() rather than = "0": GCC 12 reports a false -Wrestrict on the literal form.
        if (ScoreText) ScoreText->text.assign(1, '0');
    }
    if (HighScoreText) HighScoreText->text = std::to_string(HighScore(highScoreKey).Read());
}

void ScoreTracker2048C::SetScore(int value) {
    score = value;
    if (ScoreText) ScoreText->text = std::to_string(score);
    if (score > 0 && HighScore(highScoreKey).Offer(score) && HighScoreText)
        HighScoreText->text = std::to_string(score);
}

}  // namespace classic2048
