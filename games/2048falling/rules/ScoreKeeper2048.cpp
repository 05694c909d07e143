// The falling 2048 score keeper; see ScoreKeeper2048.h.
#include "games/2048falling/rules/ScoreKeeper2048.h"

#include <limits>

namespace _2048FALLING {

void ScoreKeeper2048::Reset(int storedHighScore) {
    Score = 0;
    HighScore = storedHighScore > 0 ? storedHighScore : 0;
    HasNewHighScore = false;
}

void ScoreKeeper2048::AddScore(int amount, bool gamePlaying) {
    if (!gamePlaying || amount <= 0) return;
    // A long game cannot wrap the score round to a negative number.
    Score = amount > std::numeric_limits<int>::max() - Score ? std::numeric_limits<int>::max()
                                                             : Score + amount;
    if (ScoreUpdated) ScoreUpdated(Score);
    if (HighScore < Score) {
        HighScore = Score;
        if (storeHighScore) storeHighScore(HighScore);
        if (HighscoreUpdated) HighscoreUpdated(HighScore);
        HasNewHighScore = true;
    } else {
        HasNewHighScore = false;
    }
}

}  // namespace _2048FALLING
