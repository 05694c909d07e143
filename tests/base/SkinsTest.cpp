// The unlockable looks: their keys, what counts as bought, and the worn
// index clamped into the list.
#include <gtest/gtest.h>

#include "base/Skins.h"

namespace tovani::base {
namespace {

TEST(SkinsTest, ALookIsUnlockedWhenFreeOrItsKeyHoldsOne) {
    MapStore store;
    SkinStore skins(store, "current");
    EXPECT_EQ(SkinKey("Pip the Owl"), "PIP THE OWL");
    EXPECT_TRUE(skins.Unlocked("Candy Pop", true));
    EXPECT_FALSE(skins.Unlocked("Candy Pop", false));
    skins.Unlock("Candy Pop");
    EXPECT_EQ(store.GetInt("CANDY POP"), 1) << "stored under the upper-cased name";
    EXPECT_TRUE(skins.Unlocked("candy pop", false));
    store.SetInt("JELLY", 7);  // a stray value is no purchase
    EXPECT_FALSE(skins.Unlocked("Jelly", false));
    EXPECT_EQ(skins.Flag("Jelly"), 7);
}

TEST(SkinsTest, TheWornIndexIsClampedIntoTheList) {
    struct Case {
        int stored, count, index;
    };
    for (const Case& c : {Case{0, 6, 0}, Case{5, 6, 5}, Case{7, 4, 3}, Case{99, 5, 4},
                          Case{-2, 6, 0}, Case{3, 0, 0}}) {
        MapStore store;
        SkinStore skins(store, "current");
        skins.SetCurrentIndex(c.stored);
        EXPECT_EQ(skins.StoredIndex(), c.stored);
        EXPECT_EQ(skins.CurrentIndex(c.count), c.index) << c.stored << " of " << c.count;
    }
    MapStore empty;
    EXPECT_EQ(SkinStore(empty, "current").CurrentIndex(4), 0) << "absent: the first";
}

}  // namespace
}  // namespace tovani::base
