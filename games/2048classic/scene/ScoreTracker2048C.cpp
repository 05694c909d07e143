// Score and best score of Classic 2048; see ScoreTracker2048C.h.
#include "games/2048classic/scene/ScoreTracker2048C.h"

#include <string>

#include "engine/services/Prefs.h"

namespace classic2048 {

using engine::Prefs;

void ScoreTracker2048C::Start() {
    Prefs& prefs = Prefs::Current();
    if (!prefs.HasKey(highScoreKey)) {
        prefs.SetInt(highScoreKey, 0);
        // assign() rather than = "0": GCC 12 reports a false -Wrestrict on the literal form.
        if (ScoreText) ScoreText->text.assign(1, '0');
    }
    if (HighScoreText) HighScoreText->text = std::to_string(prefs.GetInt(highScoreKey, 0));
}

void ScoreTracker2048C::SetScore(int value) {
    score = value;
    if (ScoreText) ScoreText->text = std::to_string(score);
    Prefs& prefs = Prefs::Current();
    if (prefs.GetInt(highScoreKey, 0) < score) {
        prefs.SetInt(highScoreKey, score);
        if (HighScoreText) HighScoreText->text = std::to_string(score);
    }
}

}  // namespace classic2048
