// Skin unlocking.
#include "games/colorblocks/rules/Progress.h"

#include <algorithm>

namespace colorblocks {

// Decides from plain values and changes nothing itself; a negative price counts as 0, so such a
// skin always unlocks.
UnlockDecision DecideUnlock(const SkinInfo& skin, int storedKey, int coins) {
    if (skin.isFree || storedKey == 1) return {true, false, 0};
    const int price = std::max(0, skin.price);
    if (coins < price) return {};
    return {true, true, price};
}

}  // namespace colorblocks
