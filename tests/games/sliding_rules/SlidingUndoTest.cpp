// Undo and redo of slides, and which saved arrangements can be solved.
#include <gtest/gtest.h>

#include <random>

#include "games/sliding/rules/SlidingBoard.h"

namespace sliding {
namespace {

TEST(SlidingUndo, NothingAtTheStartAndSlidesTakenBackInOrder) {
    SlidingBoard b(3);
    EXPECT_FALSE(b.Undo());
    const std::vector<int> home = b.Cells();
    // The gap moves from 8 to 7, and the next slide brings the piece in cell 4 down to 7, leaving
    // the gap in 4.
    ASSERT_TRUE(b.SlideTowardsGap(0, 1));  // the piece left of the gap moves right
    ASSERT_TRUE(b.SlideTowardsGap(1, 0));  // the piece above moves down
    const std::vector<int> twoMoves = b.Cells();
    auto undone = b.Undo();
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->to, 4);  // the piece went back up into the middle cell
    EXPECT_EQ(b.GapCell(), 7);
    ASSERT_TRUE(b.Undo());
    EXPECT_EQ(b.Cells(), home);
    EXPECT_TRUE(b.IsSolved());
    EXPECT_FALSE(b.Undo());
    ASSERT_TRUE(b.Redo());
    ASSERT_TRUE(b.Redo());
    EXPECT_EQ(b.Cells(), twoMoves);
    EXPECT_FALSE(b.Redo());
}

TEST(SlidingUndo, ANewSlideClearsRedoAndAShuffleClearsAll) {
    SlidingBoard b(4);
    ASSERT_TRUE(b.SlideTowardsGap(0, 1));
    ASSERT_TRUE(b.Undo());
    // The undone slide belonged to a board that the new slide has now left behind, so redoing it
    // would no longer fit.
    ASSERT_TRUE(b.SlideTowardsGap(1, 0));
    EXPECT_FALSE(b.Redo());
    tovani::base::RandomRange rng;
    rng.Seed(4);
    b.Shuffle(rng);
    EXPECT_FALSE(b.CanUndo());
}

TEST(SlidingUndo, RandomSlidesUndoneAllTheWayHome) {
    // The fixed seed repeats the same slides on every run.
    std::mt19937 pick(9);
    for (int n : {3, 4, 5}) {
        SlidingBoard b(n);
        std::vector<std::vector<int>> seen{b.Cells()};
        for (int i = 0; i < 300; ++i) {
            static constexpr int d[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
            const auto& s = d[pick() % 4];
            // Slides against an edge are refused and not recorded, so each entry after the first
            // stands for exactly one undo.
            if (b.SlideTowardsGap(s[0], s[1])) seen.push_back(b.Cells());
        }
        // Stops at index 1, because entry 0 is the starting board. The undo history must therefore
        // hold up to 300 slides.
        for (size_t i = seen.size() - 1; i > 0; --i) {
            ASSERT_TRUE(b.Undo());
            ASSERT_EQ(b.Cells(), seen[i - 1]) << n;
        }
        EXPECT_TRUE(b.IsSolved());
        // Every arrangement slides reached is solvable, wherever its gap is.
        for (const auto& cells : seen) {
            SlidingBoard probe(n);
            ASSERT_TRUE(probe.Arrange(cells));
            EXPECT_TRUE(probe.SolvableAnywhere()) << n;
        }
    }
}

TEST(SlidingUndo, TwoPiecesSwappedCannotBeSolvedWhereverTheGapIs) {
    std::mt19937 pick(3);
    for (int n : {2, 3, 4, 5, 6}) {
        SlidingBoard b(n);
        for (int i = 0; i < 500; ++i) {
            static constexpr int d[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
            const auto& s = d[pick() % 4];
            // A refused slide does no harm here; the loop only has to leave the gap somewhere
            // arbitrary.
            b.SlideTowardsGap(s[0], s[1]);
        }
        std::vector<int> cells = b.Cells();
        const int gap = b.GapCell();
        // Picks two cells that both hold pieces, since swapping with the gap would not be the case
        // under test. On 3 x 3, a gap in 8 gives cells 0 and 7, and a gap in 0 gives 1 and 8.
        const int x = gap == 0 ? 1 : 0, y = gap == n * n - 1 ? n * n - 2 : n * n - 1;
        // One swap of two pieces flips the parity of the order while the gap stays put, which no
        // series of slides can do.
        std::swap(cells[x], cells[y]);
        SlidingBoard swapped(n);
        ASSERT_TRUE(swapped.Arrange(cells));
        EXPECT_FALSE(swapped.SolvableAnywhere()) << n << " gap " << gap;
    }
}

}  // namespace
}  // namespace sliding
