// The score of the game in progress and the best score beside it, for the
// games that count points against one stored best (Color Blocks, falling
// 2048, tile recall). The best is written to the store the moment the score
// passes it, so a game cut short keeps it; a damaged (negative) stored best
// reads as none.
#pragma once

#include <climits>
#include <string>

#include "base/Stats.h"

namespace tovani::base {

class RunScore {
  public:
    RunScore(Store& store, std::string key) : store_(&store), key_(std::move(key)) {}

    // A new game: score 0, the stored best, no new best yet.
    void Reset() {
        score_ = 0;
        highScore_ = Best(*store_, key_, Best::Direction::HigherIsBetter).Read();
        hasNewHighScore_ = false;
    }

    // Adds a positive amount (any other changes nothing); a long game stops
    // at INT_MAX instead of wrapping round. True when the best rose with it:
    // it is stored already.
    bool AddScore(int amount) {
        if (amount <= 0) return false;
        score_ = amount > INT_MAX - score_ ? INT_MAX : score_ + amount;
        hasNewHighScore_ = score_ > highScore_;
        if (hasNewHighScore_) UpdateHighScore(score_);
        return hasNewHighScore_;
    }

    // Sets and stores the best as given.
    void UpdateHighScore(int value) {
        highScore_ = value;
        store_->SetInt(key_, value);
    }

    int Score() const { return score_; }
    int HighScore() const { return highScore_; }
    bool HasNewHighScore() const { return hasNewHighScore_; }
    const std::string& key() const { return key_; }

  private:
    Store* store_;
    std::string key_;
    int score_ = 0;
    int highScore_ = 0;
    bool hasNewHighScore_ = false;
};

}  // namespace tovani::base
