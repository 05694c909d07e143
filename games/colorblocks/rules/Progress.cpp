// Coins and skin unlocking.
#include "games/colorblocks/rules/Progress.h"

#include <algorithm>
#include <cctype>

namespace colorblocks {

std::string UpperCase(std::string name) {
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return name;
}

int ClampSkinIndex(int stored, int count) {
    if (count <= 0) return 0;
    return std::clamp(stored, 0, count - 1);
}

int ClampCoins(int stored) {
    return std::max(0, stored);
}

UnlockDecision DecideUnlock(const SkinInfo& skin, int storedKey, int coins) {
    if (skin.isFree || storedKey == 1) return {true, false, 0};
    const int price = std::max(0, skin.price);
    if (coins < price) return {};
    return {true, true, price};
}

}  // namespace colorblocks
