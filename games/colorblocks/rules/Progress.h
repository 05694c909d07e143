// Score, best score, coins and block skins of Color Blocks as plain values.
// The components store them in the preference store; every stored value is
// clamped on read so a corrupt store never gives a negative score or coins.
#pragma once

#include <string>

namespace colorblocks {

class ScoreBlocks {
  public:
    // Score 0, best score = the stored value (negative reads as 0), no new best.
    void Reset(int storedHighScore);
    // Adds `amount` (amounts of 0 or less change nothing). True when the best score
    // was beaten by this addition and must be stored now.
    bool AddScore(int amount);

    int Score() const { return score_; }
    int HighScore() const { return highScore_; }
    bool HasNewHighScore() const { return hasNewHighScore_; }

  private:
    int score_ = 0;
    int highScore_ = 0;
    bool hasNewHighScore_ = false;
};

// A block skin: its name (also its preference key, upper-cased), its price
// in coins and whether it is free.
struct SkinInfo {
    std::string characterName;
    int price = 0;
    bool isFree = false;
};

std::string UpperCase(std::string name);

// A stored skin index clamped to 0 .. count - 1 (0 when there is none).
int ClampSkinIndex(int stored, int count);

// Coins read from the store: negative counts read as 0.
int ClampCoins(int stored);

// The unlock rule: free skins and skins whose key holds 1 are unlocked;
// otherwise the unlock needs at least `price` coins and spends them.
struct UnlockDecision {
    bool unlocked = false;
    bool storeKey = false;  // write the skin's key = 1
    int coinsToRemove = 0;
};
UnlockDecision DecideUnlock(const SkinInfo& skin, int storedKey, int coins);

}  // namespace colorblocks
