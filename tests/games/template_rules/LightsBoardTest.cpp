/*
 * Checks the board rules on their own, without a scene: which lamps a press switches, that a press
 * off the board changes nothing, and that scrambles can be cleared. The boards are 3 by 3 and
 * start dark.
 */
#include <gtest/gtest.h>

#include "games/template/rules/LightsBoard.h"

namespace lights {
namespace {

TEST(LightsBoard, PressSwitchesTheLampAndItsSideNeighbours) {
    struct Case {
        GridCell press;
        std::vector<GridCell> lit;
    };
    const Case cases[] = {
        {{1, 1}, {{1, 1}, {0, 1}, {2, 1}, {1, 0}, {1, 2}}},  // centre: a plus
        {{0, 0}, {{0, 0}, {1, 0}, {0, 1}}},                  // corner: the board's edge clips it
        {{0, 1}, {{0, 1}, {0, 0}, {0, 2}, {1, 1}}},          // edge
    };
    for (const Case& c : cases) {
        LightsBoard b(3);
        b.Press(c.press);
        // The exact count together with the lamps checked below rules out any other lamp being
        // lit.
        EXPECT_EQ(b.LitCount(), static_cast<int>(c.lit.size()));
        for (GridCell g : c.lit) EXPECT_TRUE(b.IsOn(g)) << g.row << "," << g.col;
        EXPECT_EQ(b.moves(), 1);
    }
}

TEST(LightsBoard, PressOutsideTheBoardDoesNothing) {
    LightsBoard b(3);
    tovani::base::RandomRange rng(4);
    // Lights some lamps first, so the refused presses are tried on a board in play.
    b.Scramble(rng, 3);
    const int lit = b.LitCount();
    EXPECT_FALSE(b.Press({-1, 0}));
    EXPECT_FALSE(b.Press({0, 3}));
    EXPECT_EQ(b.moves(), 0);
    EXPECT_EQ(b.LitCount(), lit);
}

TEST(LightsBoard, EveryScrambleIsUnsolvedAndUndoneByRepeatingItsPresses) {
    for (uint32_t seed = 0; seed < 200; ++seed) {
        LightsBoard b(3);
        tovani::base::RandomRange rng(seed);
        b.Scramble(rng, 4);
        ASSERT_FALSE(b.IsSolved()) << seed;
        // The presses made by Scramble() do not count as the player's moves.
        EXPECT_EQ(b.moves(), 0);
        // Pressing a lamp twice cancels it, so some set of single presses
        // clears any scramble: search the 512 sets.
        bool solvable = false;
        // Each bit of set stands for one lamp: 5 is binary 101 and presses indices 0 and 2.
        for (int set = 0; set < 512 && !solvable; ++set) {
            // Each set starts from the same scramble, so the presses of one try do not carry into
            // the next.
            LightsBoard copy = b;
            for (int i = 0; i < 9; ++i)
                if (set & (1 << i)) copy.Press(GridCell::FromIndex(i, 3));

            solvable = copy.IsSolved();
        }
        EXPECT_TRUE(solvable) << seed;
    }
}

}  // namespace
}  // namespace lights
