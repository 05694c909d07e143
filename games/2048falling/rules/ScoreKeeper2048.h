// The score of one falling 2048 game and the best score on the device, as
// plain data. ScoreManager2048 owns one for the whole run and stores the best
// score under "HIGHSCOREFalling2048".
#pragma once

#include <functional>

namespace _2048FALLING {

inline constexpr const char* kHighScoreKey = "HIGHSCOREFalling2048";

class ScoreKeeper2048 {
  public:
    int Score = 0;
    int HighScore = 0;
    bool HasNewHighScore = false;

    // Called with the new best score whenever it is beaten (to store it).
    std::function<void(int)> storeHighScore;
    std::function<void(int)> ScoreUpdated;
    std::function<void(int)> HighscoreUpdated;

    // A new game: score 0, the stored best (a negative stored value counts
    // as 0), no new best yet.
    void Reset(int storedHighScore);
    // Adds a merge's value while the game is playing; otherwise nothing.
    // A non-positive amount is ignored. The best score follows at once.
    void AddScore(int amount, bool gamePlaying);
};

}  // namespace _2048FALLING
