// Tests of the statistics over a store: clamping on read, the direction of a
// best, best times that read as none.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Stats.h"

namespace tovani::base {
namespace {

TEST(StatsTest, CounterClampsDamagedValuesAndItsMax) {
    MapStore store;
    Counter plays(store, "plays", 10);
    EXPECT_EQ(plays.Read(), 0);  // absent
    store.SetInt("plays", -4);
    EXPECT_EQ(plays.Read(), 0);
    EXPECT_EQ(plays.Add(), 1);  // from the clamped value, not from -4
    store.SetInt("plays", 9);
    EXPECT_EQ(plays.Add(5), 10);
    EXPECT_EQ(store.GetInt("plays"), 10);
    EXPECT_EQ(plays.ReadAtMost(3), 3);  // wins never read above plays
    store.SetString("plays", "seven");  // another type reads as absent
    EXPECT_EQ(plays.Read(), 0);
}

TEST(StatsTest, BestKeepsOnlyBetterValuesInItsDirection) {
    struct Case {
        Best::Direction direction;
        int offers[4];
        int kept;
    };
    const Case cases[] = {
        {Best::Direction::HigherIsBetter, {120, 80, 300, 300}, 300},
        {Best::Direction::LowerIsBetter, {12, 20, 7, 9}, 7},
    };
    for (const Case& c : cases) {
        MapStore store;
        Best best(store, "best", c.direction);
        EXPECT_FALSE(best.Has());
        EXPECT_TRUE(best.Offer(c.offers[0]));  // the first is always a best
        for (int v : c.offers) best.Offer(v);
        EXPECT_EQ(best.Read(), c.kept);
        EXPECT_FALSE(best.Offer(-1));
    }
    MapStore store;
    Best fewest(store, "fewest", Best::Direction::LowerIsBetter);
    store.SetInt("fewest", -3);  // damaged: no best, so any finish replaces it
    EXPECT_FALSE(fewest.Has());
    EXPECT_EQ(fewest.Read(), 0);
    EXPECT_TRUE(fewest.Offer(40));
}

TEST(StatsTest, BestTimeTreatsDamagedValuesAsNone) {
    const float damaged[] = {-1.f, std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN(), 999.f};
    for (float d : damaged) {
        MapStore store;
        store.SetFloat("t", d);
        BestTimeStat t(store, "t");
        EXPECT_FALSE(t.Read()) << d;
        EXPECT_EQ(t.Shown(), 0.f);
        EXPECT_TRUE(t.Offer(42.5f)) << d;
        EXPECT_EQ(store.GetFloat("t"), 42.5f);
    }
    MapStore store;
    BestTimeStat t(store, "t");
    EXPECT_TRUE(t.Offer(30.f));
    EXPECT_FALSE(t.Offer(31.f));
    EXPECT_FALSE(t.Offer(30.f));
    EXPECT_TRUE(t.Offer(12.f));
    EXPECT_EQ(*t.Read(), 12.f);
}

}  // namespace
}  // namespace tovani::base
