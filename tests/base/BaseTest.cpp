// The engine-free kit pieces that games' rules share.
#include <gtest/gtest.h>

#include "base/GridCell.h"
#include "base/RandomRange.h"
#include "base/Swipe.h"
#include "base/TimeText.h"
#include "base/UndoStack.h"

namespace tovani::base {
namespace {

// Pins the edge behaviour of five small pieces through their public calls: a swipe detector, a
// grid cell, a random range, clock text and an undo stack. The tests build their own objects, so
// they share no state and can run in any order. Tables hold the cases where the sums matter, and
// the stateful pieces are driven step by step because the answer depends on the calls before it.
TEST(SwipeDetector, ClassifiesByDistanceTimeAndTheLongerAxis) {
    struct Case {
        float dx, dy, seconds;
        std::optional<SwipeDirection> want;
    };
    const Case cases[] = {
        {80, 10, 0.2f, SwipeDirection::Right},
        {-80, 10, 0.2f, SwipeDirection::Left},
        {10, 80, 0.2f, SwipeDirection::Up},
        {10, -80, 0.2f, SwipeDirection::Down},
        {60, 60, 0.2f, SwipeDirection::Up},  // a tie is vertical
        {50, 0, 0.2f, std::nullopt},         // exactly the minimum distance is no swipe
        {200, 0, 1.5f, std::nullopt},        // exactly the maximum time is no swipe
        {0, 0, 0.1f, std::nullopt},
    };
    for (const Case& c : cases) {
        SwipeDetector d(50, 1.5f);
        // Starts away from the origin and from time zero, so only differences can give the wanted
        // answer. The sums at the limits are exact in float: 150 - 100 is 50 and 2.5 - 1.0 is 1.5.
        d.Begin(100, 100, 1.0f);
        EXPECT_EQ(d.End(100 + c.dx, 100 + c.dy, 1.0f + c.seconds), c.want)
            << c.dx << "," << c.dy << " in " << c.seconds;
    }
}

TEST(SwipeDetector, AReleaseWithoutABeginningOrASecondReleaseIsNoSwipe) {
    SwipeDetector d;
    EXPECT_EQ(d.End(500, 0, 0.1f), std::nullopt);
    d.Begin(0, 0, 0);
    EXPECT_EQ(d.End(500, 0, 0.1f), SwipeDirection::Right);
    // The release before this one used up the beginning, so even a longer drag counts for nothing
    // until Begin is called again.
    EXPECT_EQ(d.End(900, 0, 0.2f), std::nullopt);
    d.Begin(0, 0, 0);
    d.Cancel();
    EXPECT_EQ(d.End(500, 0, 0.1f), std::nullopt);
}

TEST(GridCell, NeighboursIndicesAndBounds) {
    EXPECT_TRUE((GridCell{2, 2}.Touches({3, 3})));
    EXPECT_FALSE((GridCell{2, 2}.Touches({2, 2})));
    EXPECT_FALSE((GridCell{2, 2}.Touches({4, 2})));
    EXPECT_TRUE((GridCell{2, 2}.SharesSide({2, 3})));
    EXPECT_FALSE((GridCell{2, 2}.SharesSide({3, 3})));
    // The first number counts whole rows of 5 and the second is the place within the row: 2 * 5 +
    // 3 = 13. FromIndex must undo exactly this.
    EXPECT_EQ((GridCell{2, 3}.Index(5)), 13);
    EXPECT_EQ(GridCell::FromIndex(13, 5), (GridCell{2, 3}));
    EXPECT_FALSE((GridCell{-1, 0}.Inside(3, 3)));
    EXPECT_FALSE((GridCell{0, 3}.Inside(3, 3)));
}

TEST(RandomRange, EmptyRangesGiveTheirLowerEndAndSeedsRepeat) {
    RandomRange r(1);
    EXPECT_EQ(r.Range(5, 5), 5);
    // Reversed bounds act like an empty range and give the first argument, not the smaller one.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(3.f, 3.f), 3.f);
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Range(0, 7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
    }
    RandomRange a(9), b(9);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(ClockText, MinutesAndSecondsNeverNegative) {
    EXPECT_EQ(ClockText(0), "00:00");
    EXPECT_EQ(ClockText(59.9), "00:59");
    EXPECT_EQ(ClockText(83.45), "01:23");
    // Minutes do not roll over into hours: 3725 = 62 * 60 + 5. Fractions of a second are dropped,
    // not rounded, as 59.9 shows.
    EXPECT_EQ(ClockText(3725), "62:05");
    EXPECT_EQ(ClockText(-4), "00:00");
}

TEST(UndoStack, OldestChangesGoPastTheCapAndANewChangeClearsRedo) {
    UndoStack<int> s(3);
    for (int i = 1; i <= 5; ++i) s.Push(i);
    EXPECT_EQ(s.UndoCount(), 3u);
    EXPECT_EQ(s.Undo(), 5);
    EXPECT_EQ(s.Undo(), 4);
    EXPECT_EQ(s.Undo(), 3);
    EXPECT_EQ(s.Undo(), std::nullopt);  // 1 and 2 were forgotten
    EXPECT_EQ(s.Redo(), 3);
    // Here 3 is back on the undo side while 4 and 5 wait for redo. The push drops those two, so
    // the undos that follow give 9 and then 3.
    s.Push(9);
    EXPECT_FALSE(s.CanRedo());
    EXPECT_EQ(s.Undo(), 9);
    EXPECT_EQ(s.Undo(), 3);
}

}  // namespace
}  // namespace tovani::base
