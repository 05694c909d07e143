#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <set>

#include "games/sliding/rules/SlidingBoard.h"

namespace sliding {
namespace {

// A 3x3 board with the gap in the centre:  0 1 2 / 3 _ 5 / 6 7 4.
SlidingBoard CentreGap() {
    SlidingBoard b(3);
    EXPECT_TRUE(b.Arrange({0, 1, 2, 3, kGap, 5, 6, 7, 4}));
    return b;
}

TEST(SlidingBoard, GapOffsetsBesideACell) {
    struct Case {
        int cell;
        std::optional<int> offset;
    };
    const Case cases[] = {
        {3, 1},             // gap to the right
        {5, -1},            // gap to the left
        {1, 3},             // gap below
        {7, -3},            // gap above
        {0, std::nullopt},  // corner-to-corner is not beside
        {8, std::nullopt},
        {4, std::nullopt},  // the gap itself
        {-1, std::nullopt},
        {9, std::nullopt},
    };
    const SlidingBoard b = CentreGap();
    for (const Case& c : cases) EXPECT_EQ(b.GapOffsetNextTo(c.cell), c.offset) << c.cell;
}

TEST(SlidingBoard, AGapAtTheEndOfARowIsNotBesideTheNextRowsFirstCell) {
    // 4x4 with the gap in cell 3 (end of row 0): cell 4 starts row 1.
    SlidingBoard b(4);
    std::vector<int> cells(16);
    for (int i = 0; i < 16; ++i) cells[i] = i;
    std::swap(cells[3], cells[15]);
    cells[3] = kGap;
    cells[15] = 3;
    ASSERT_TRUE(b.Arrange(cells));
    EXPECT_EQ(b.GapOffsetNextTo(4), std::nullopt);
    EXPECT_FALSE(b.MoveIntoGap(4));
    EXPECT_EQ(b.GapOffsetNextTo(2), 1);
    EXPECT_EQ(b.GapOffsetNextTo(7), -4);
    // And the gap at the start of a row is not beside the row above's end.
    SlidingBoard c(4);
    ASSERT_TRUE(c.MoveIntoGap(14));
    ASSERT_TRUE(c.MoveIntoGap(13));
    ASSERT_TRUE(c.MoveIntoGap(12));  // gap in cell 12, first of the last row
    EXPECT_EQ(c.GapOffsetNextTo(11), std::nullopt);
    EXPECT_EQ(c.GapOffsetNextTo(8), 4);
}

TEST(SlidingBoard, MovesIntoTheGapAndNothingElse) {
    SlidingBoard b = CentreGap();
    EXPECT_FALSE(b.MoveIntoGap(0));  // not beside the gap
    EXPECT_FALSE(b.MoveIntoGap(4));  // the gap holds no piece
    EXPECT_EQ(b.GapCell(), 4);
    ASSERT_TRUE(b.MoveIntoGap(5));
    EXPECT_EQ(b.GapCell(), 5);
    EXPECT_EQ(b.PieceAt(4), 5);
    EXPECT_EQ(b.CellOf(5), 4);
    // Arrow keys: the piece on the far side of the gap moves towards it.
    struct Key {
        int dr, dc;
        bool moves;
        int gapAfter;
    };
    const Key keys[] = {
        {0, 1, true, 4},  // right: the piece left of the gap (cell 4) moves right
        {0, 1, true, 3},   {0, 1, false, 3},  // nothing left of column 0
        {-1, 0, true, 6},                     // up: the piece below the gap moves up
        {-1, 0, false, 6}, {0, -1, true, 7},
    };
    for (const Key& k : keys) {
        EXPECT_EQ(b.SlideTowardsGap(k.dr, k.dc), k.moves);
        EXPECT_EQ(b.GapCell(), k.gapAfter);
    }
}

TEST(SlidingBoard, SolvedIsDetected) {
    SlidingBoard b(4);
    EXPECT_TRUE(b.IsSolved());
    ASSERT_TRUE(b.MoveIntoGap(14));
    EXPECT_FALSE(b.IsSolved());
    ASSERT_TRUE(b.MoveIntoGap(15));
    EXPECT_TRUE(b.IsSolved());
}

TEST(SlidingBoard, ArrangeRefusesBoardsThatAreNotAPermutation) {
    SlidingBoard b(2);
    const std::vector<std::vector<int>> bad = {
        {0, 1, 2},                         // too short
        {0, 1, 1, kGap},    {0, 1, 2, 3},  // no gap
        {kGap, kGap, 0, 1}, {0, 1, 7, kGap},
    };
    for (const auto& cells : bad) EXPECT_FALSE(b.Arrange(cells));
    EXPECT_TRUE(b.IsSolved());
}

TEST(SlidingBoard, InversionsCountPairsOutOfOrderSkippingTheGap) {
    struct Case {
        std::vector<int> cells;
        int inversions;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, kGap}, 0},
        {{1, 0, 2, 3, 4, 5, 6, 7, kGap}, 1},  // the classic unsolvable swap
        {{7, 6, 5, 4, 3, 2, 1, 0, kGap}, 28},
        {{0, 1, 2, 3, kGap, 5, 6, 7, 4}, 3},
    };
    for (const Case& c : cases) {
        SlidingBoard b(3);
        ASSERT_TRUE(b.Arrange(c.cells));
        EXPECT_EQ(b.Inversions(), c.inversions);
    }
}

// Every arrangement reachable from the solved board, by breadth-first search.
std::set<std::vector<int>> Reachable(int n) {
    SlidingBoard start(n);
    auto key = [](const SlidingBoard& b) {
        std::vector<int> k;
        for (int c = 0; c < b.cellCount(); ++c) k.push_back(b.PieceAt(c));
        return k;
    };
    std::set<std::vector<int>> seen{key(start)};
    std::queue<SlidingBoard> todo;
    todo.push(start);
    while (!todo.empty()) {
        const SlidingBoard b = todo.front();
        todo.pop();
        for (int c = 0; c < b.cellCount(); ++c) {
            SlidingBoard next = b;
            if (next.MoveIntoGap(c) && seen.insert(key(next)).second) todo.push(next);
        }
    }
    return seen;
}

TEST(SlidingBoard, TheParityTestAgreesWithReachabilityOnEveryGapHomeBoard) {
    // 3x3: all 8! orders of the pieces with the gap at home.
    const std::set<std::vector<int>> reachable = Reachable(3);
    std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7};
    int accepted = 0, total = 0;
    do {
        std::vector<int> cells = order;
        cells.push_back(kGap);
        SlidingBoard b(3);
        ASSERT_TRUE(b.Arrange(cells));
        EXPECT_EQ(b.Solvable(), reachable.count(cells) == 1);
        accepted += b.Solvable();
        ++total;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(accepted * 2, total);
}

TEST(SlidingBoard, EveryShuffleIsSolvableAndUnsolvedOverManySeeds) {
    for (int n : kLevelSizes) {
        int tries = 0;
        std::set<std::vector<int>> distinct;
        for (uint32_t seed = 0; seed < 300; ++seed) {
            tovani::base::RandomRange rng(seed);
            SlidingBoard b(n);
            tries += b.Shuffle(rng);
            ASSERT_TRUE(b.Solvable()) << n << " seed " << seed;
            ASSERT_FALSE(b.IsSolved());
            ASSERT_EQ(b.GapCell(), n * n - 1);
            std::vector<int> k;
            for (int c = 0; c < b.cellCount(); ++c) k.push_back(b.PieceAt(c));
            distinct.insert(k);
        }
        EXPECT_GT(distinct.size(), 290u) << n;
        // About every second shuffle is accepted.
        EXPECT_LT(tries, 300 * 4) << n;
    }
    // Solvable in the strong sense on 3x3: the search reaches each one.
    const std::set<std::vector<int>> reachable = Reachable(3);
    for (uint32_t seed = 0; seed < 200; ++seed) {
        tovani::base::RandomRange rng(seed);
        SlidingBoard b(3);
        b.Shuffle(rng);
        std::vector<int> k;
        for (int c = 0; c < 9; ++c) k.push_back(b.PieceAt(c));
        EXPECT_EQ(reachable.count(k), 1u) << seed;
    }
}

TEST(SlidingBoard, SizesAndLevelsAreClamped) {
    EXPECT_EQ(SlidingBoard(0).size(), kMinSize);
    EXPECT_EQ(SlidingBoard(-5).size(), kMinSize);
    EXPECT_EQ(SlidingBoard(1000).size(), kMaxSize);
    const std::pair<int, int> levels[] = {{0, 0}, {3, 3}, {4, 3}, {99, 3}, {-1, 0}};
    for (auto [stored, want] : levels) EXPECT_EQ(ClampLevel(stored), want) << stored;
}

TEST(DragProgress, FollowsOnlyTowardsTheGapAlongItsAxisAndAtMostOneStep) {
    struct Case {
        int offset;
        float dx, dy;
        float progress;
    };
    const float step = 200;
    const Case cases[] = {
        {1, 100, 0, 0.5f},   // right, half way
        {1, 100, 40, 0.5f},  // a little off the axis still counts
        {1, 300, 0, 1},      // never past the gap
        {1, -50, 0, 0},      // away from the gap
        {1, 30, 90, 0},      // mostly across the axis
        {-1, -150, 0, 0.75f}, {-1, 150, 0, 0},  {3, 0, 100, 0.5f},  // gap below: screen down
        {3, 0, -100, 0},      {-3, 0, -200, 1},                     // gap above
        {-3, 80, 20, 0},      {0, 100, 0, 0},                       // no gap
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(DragProgress(c.offset, 3, c.dx, c.dy, step), c.progress)
            << c.offset << " " << c.dx << "," << c.dy;
    EXPECT_EQ(DragProgress(1, 3, 100, 0, 0), 0);
}

}  // namespace
}  // namespace sliding
