// The unlock rule of Color Blocks' block skins as plain values: what a skin
// costs and whether buying it spends coins.
#pragma once

#include <string>

namespace colorblocks {

// A block skin: its name (also its preference key, upper-cased), its price
// in coins and whether it is free.
struct SkinInfo {
    std::string characterName;
    int price = 0;
    bool isFree = false;
};

// The unlock rule: free skins and skins whose key holds 1 are unlocked;
// otherwise the unlock needs at least `price` coins and spends them.
struct UnlockDecision {
    bool unlocked = false;
    bool storeKey = false;  // write the skin's key = 1
    int coinsToRemove = 0;
};
UnlockDecision DecideUnlock(const SkinInfo& skin, int storedKey, int coins);

}  // namespace colorblocks
