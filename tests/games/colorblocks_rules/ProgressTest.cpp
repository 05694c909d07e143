// The unlock rule of block skins.
#include <gtest/gtest.h>

#include "games/colorblocks/rules/Progress.h"

namespace colorblocks {
namespace {

TEST(Skins, UnlockNeedsFreeOrStoredOrEnoughCoins) {
    struct Case {
        const char* what;
        SkinInfo skin;
        int storedKey;
        int coins;
        // In order: unlocked, storeKey, coinsToRemove. {true, false, 0} unlocks with nothing to
        // store or pay; {true, true, 500} is a purchase.
        UnlockDecision expected;
    };
    // Coins of 499 and 500 against a price of 500 pin the limit as inclusive. The stray key 7
    // comes with 10 coins against a price of 50, so only the key could unlock it.
    for (const Case& c : {
             Case{"free", {"A", 500, true}, 0, 0, {true, false, 0}},
             Case{"already bought", {"B", 500, false}, 1, 0, {true, false, 0}},
             Case{"too dear", {"C", 500, false}, 0, 499, {false, false, 0}},
             Case{"exactly enough", {"D", 500, false}, 0, 500, {true, true, 500}},
             Case{"a stray key value is no purchase", {"E", 50, false}, 7, 10, {false, false, 0}},
             Case{"a negative price costs nothing", {"F", -5, false}, 0, 0, {true, true, 0}},
         }) {
        const UnlockDecision d = DecideUnlock(c.skin, c.storedKey, c.coins);
        EXPECT_EQ(d.unlocked, c.expected.unlocked) << c.what;
        EXPECT_EQ(d.storeKey, c.expected.storeKey) << c.what;
        // A price of -5 must give 0 here, as removing -5 coins would add five.
        EXPECT_EQ(d.coinsToRemove, c.expected.coinsToRemove) << c.what;
    }
}

}  // namespace
}  // namespace colorblocks
