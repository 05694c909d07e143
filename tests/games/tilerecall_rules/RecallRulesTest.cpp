/*
 * Checks the rules of tile recall as plain functions and values, without a scene: the grid and
 * target count for the levels won, the choice of targets, timings and cell sizes, the handling of
 * taps, and the fill of the result rings. StageFor() and GrowthFor() describe the same progression
 * in two ways and have to agree on the number of tiles.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/tilerecall/rules/RecallRules.h"

namespace tilerecall {
namespace {

using tovani::base::RandomRange;

TEST(RecallStages, TargetsAndGridPerLevelsWon) {
    struct Case {
        int won, columns, hit;
    };
    // A grid of n columns lasts n - 1 levels, and its target count starts at n and rises by one
    // per level. Four columns cover 2 to 4 levels won, so 4 won gives 4 + (4 - 2) = 6 targets.
    const Case cases[] = {
        {0, 3, 3},  {1, 3, 4},   {2, 4, 4},   {4, 4, 6},  {5, 5, 5},
        {8, 5, 8},  {9, 6, 6},   {13, 6, 10}, {14, 7, 7}, {19, 7, 12},
        {20, 8, 8}, {26, 8, 14}, {27, 9, 9},  {-3, 3, 3},  // a damaged count reads as none won
    };
    for (const Case& c : cases) {
        const Stage s = StageFor(c.won);
        EXPECT_EQ(s.columns, c.columns) << c.won;
        EXPECT_EQ(s.numberOfHit, c.hit) << c.won;
    }
}

TEST(RecallStages, TheGridGrowsWhenTheLevelsWonReachTheRunningSums) {
    struct Case {
        int won;
        bool grow;
        int i, pics, previous;
    };
    // Growth falls on the sums 2, 2 + 3 = 5, 5 + 4 = 9, 14 and 20. On those levels i is the last
    // number added and the new grid has i + 2 columns; between them i has moved on and the grid
    // has i + 1, so 3 won gives i = 3 and 16 tiles.
    const Case cases[] = {
        {0, false, 2, 9, 9},   {1, false, 2, 9, 9},    {2, true, 2, 16, 9},
        {3, false, 3, 16, 16}, {5, true, 3, 25, 16},   {9, true, 4, 36, 25},
        {14, true, 5, 49, 36}, {19, false, 6, 49, 49}, {20, true, 6, 64, 49},
    };
    for (const Case& c : cases) {
        const Growth g = GrowthFor(c.won);
        EXPECT_EQ(g.grow, c.grow) << c.won;
        EXPECT_EQ(g.i, c.i) << c.won;
        EXPECT_EQ(g.numberOfPics, c.pics) << c.won;
        EXPECT_EQ(g.numberOfPreviousPics, c.previous) << c.won;
        // The stage and the tiles in play agree: the new grid has i + 2 columns.
        if (g.grow) {
            EXPECT_EQ((g.i + 2) * (g.i + 2), g.numberOfPics);
        }
        EXPECT_EQ(StageFor(c.won).columns * StageFor(c.won).columns, g.numberOfPics) << c.won;
    }
    // Past the last growth the grid stays at 50 x 50, without a hang.
    EXPECT_FALSE(GrowthFor(5000).grow);
    EXPECT_EQ(GrowthFor(5000).numberOfPics, 2500);
}

TEST(RecallTargets, TheTargetCountIsCappedByTheBoardAndAHundred) {
    struct Case {
        int hit, pics, expect;
    };
    // The smallest of the wish, the board and 100 wins: 12 on 9 tiles gives 9, and 150 on 2500
    // gives 100. An empty board or a negative wish gives 0.
    const Case cases[] = {{3, 9, 3},        {9, 9, 9}, {12, 9, 9},
                          {150, 2500, 100}, {5, 0, 0}, {-1, 9, 0}};
    for (const Case& c : cases) EXPECT_EQ(TargetCount(c.hit, c.pics), c.expect);

    RandomRange rng(11);
    for (const Case& c : cases) {
        for (int round = 0; round < 50; ++round) {
            const std::vector<int> t = ChooseTargets(c.hit, c.pics, rng);
            ASSERT_EQ(static_cast<int>(t.size()), c.expect);
            const std::set<int> distinct(t.begin(), t.end());
            EXPECT_EQ(distinct.size(), t.size());
            // Two of the cases choose no targets, and an empty set has no first or last element to
            // read. Otherwise the set is sorted, so its ends are the lowest and highest index.
            if (!t.empty()) {
                EXPECT_GE(*distinct.begin(), 0);
                EXPECT_LT(*distinct.rbegin(), c.pics);
            }
        }
    }
}

TEST(RecallTimings, DefaultsAndTheCellSizes) {
    const Timings t;
    EXPECT_FLOAT_EQ(t.TapsOpenAfter(), 0.9f);
    EXPECT_FLOAT_EQ(t.disappearTime / 2, 0.4f);
    // The gaps between columns come off the width first: (420 - 2 * 10) / 3 = 133.333, and (420 -
    // 3 * 10) / 4 = 97.5.
    EXPECT_NEAR(CellSize(420, 10, 3), 133.333f, 1e-3);
    EXPECT_NEAR(CellSize(420, 10, 4), 97.5f, 1e-3);
    EXPECT_NEAR(CellSize(420, 10, 5), 76.f, 1e-3);
}

TEST(RecallLevel, FoundTilesCountOnceAndAWrongTileFails) {
    RecallLevel level({1, 4, 7}, 9);
    EXPECT_EQ(level.Remaining(), 3);
    EXPECT_EQ(level.Tap(4), TapKind::Found);
    EXPECT_EQ(level.Tap(4), TapKind::AlreadyFound);
    EXPECT_EQ(level.count(), 1);
    // Valid indexes on 9 tiles are 0 to 8. A tap just outside either end is ignored and does not
    // fail the level, which is why the tap on 0 can still be judged Wrong.
    EXPECT_EQ(level.Tap(-1), TapKind::Ignored);
    EXPECT_EQ(level.Tap(9), TapKind::Ignored);
    EXPECT_EQ(level.Tap(0), TapKind::Wrong);
    EXPECT_TRUE(level.failed());
    EXPECT_EQ(level.Tap(1), TapKind::Ignored) << "nothing counts after a wrong tile";
    EXPECT_EQ(level.count(), 1);

    RecallLevel done({2, 3}, 9);
    done.Tap(2);
    done.Tap(3);
    EXPECT_TRUE(done.Complete());
    EXPECT_EQ(done.Tap(5), TapKind::Ignored) << "a complete level takes no more taps";
}

}  // namespace
}  // namespace tilerecall

namespace Kestrel {
namespace {

TEST(ResultRing, FillsByScoreAndCountsUpToOne) {
    EXPECT_FLOAT_EQ(RingFill(50, 100), 0.5f);
    EXPECT_FLOAT_EQ(RingFill(130, 100), 1.f);
    EXPECT_FLOAT_EQ(RingFill(80, 100), 0.8f);
    EXPECT_FLOAT_EQ(RingFill(0, 100), 0.f);
    // A full mark of 0 gives a full ring instead of a division by zero.
    EXPECT_FLOAT_EQ(RingFill(3, 0), 1.f);
    EXPECT_FLOAT_EQ(CountUp(0), 0.f);
    EXPECT_NEAR(CountUp(0.5f), 0.7071f, 1e-3);
    EXPECT_FLOAT_EQ(CountUp(1.f), 1.f);
    // Time past the end is held at 1, so a late frame can't overfill the ring.
    EXPECT_FLOAT_EQ(CountUp(1.3f), 1.f);
    EXPECT_GT(CountUp(0.25f), 0.25f) << "the count-up starts fast";
}

}  // namespace
}  // namespace Kestrel
