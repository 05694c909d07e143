// Landing merges of the falling tile, with the columns they close, and the
// fall steps around them.
#include "WellFixture.h"

namespace _2048FALLING::test {
namespace {

struct LandingCase {
    const char* name;
    Grid before;  // without the falling tile
    int row, col, value;
    Grid after;    // once every column has closed; the falling tile included
    int rowAfter;  // where the merged tile is
    int scored;
};

// The falling tile lands at (row, col); columns close downwards.
const LandingCase kLandings[] = {
    {"left, right and below: four times",
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 4, 0, 8, 0}, {0, 2, 0, 2, 0}, {0, 16, 2, 32, 0}}},
     3,
     2,
     2,
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 4, 8, 8, 0}, {0, 16, 0, 32, 0}}},
     3,
     8},
    {"left and right: three times",
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {4, 4, 0, 4, 0}}},
     4,
     2,
     4,
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {4, 0, 12, 0, 0}}},
     4,
     12},
    {"below and left: three times, the hole below stays",
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 8, 0, 0, 0}, {0, 8, 8, 0, 0}}},
     3,
     2,
     8,
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 24, 0, 0}, {0, 8, 0, 0, 0}}},
     3,
     24},
    {"below and right: three times",
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 2, 0}, {0, 0, 2, 4, 0}}},
     3,
     2,
     2,
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 6, 0, 0}, {0, 0, 0, 4, 0}}},
     3,
     6},
    {"only left: doubled in place, the left column closes",
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 8, 0, 0, 0}, {0, 4, 0, 0, 0}, {0, 2, 16, 0, 0}}},
     3,
     2,
     4,
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 8, 8, 0, 0}, {0, 2, 16, 0, 0}}},
     3,
     8},
    {"only right: the mirror",
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 2}}},
     4,
     3,
     2,
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 4, 0}}},
     4,
     4},
    {"only below: the doubled tile drops into the lower cell",
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 4, 0, 0}, {0, 0, 2, 0, 0}}},
     2,
     2,
     4,
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 8, 0, 0}, {0, 0, 2, 0, 0}}},
     3,
     8},
    {"at the wall: column 0 has no left",
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 4, 0, 0, 0}}},
     4,
     0,
     4,
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {8, 0, 0, 0, 0}}},
     4,
     8},
};

TEST(FallingLanding, MergesAsTheTableSays) {
    for (const LandingCase& tc : kLandings) {
        SCOPED_TRACE(tc.name);
        TestWell t;
        t.well.SetPosition(tc.before, tc.row, tc.col, tc.value, 2);
        const long long sum = t.TileSum();
        int row = t.well.isRow;
        int col = t.well.isCol;
        ASSERT_TRUE(t.well.mergeLDR(row, col));
        t.Settle();
        Grid got = t.well.AllTiles();
        got[0][2] = got[0][2] == kMarker ? 0 : got[0][2];  // the marker is hidden by a merge anyway
        EXPECT_EQ(Show(got), Show(tc.after));
        EXPECT_EQ(t.well.isRow, tc.rowAfter);
        EXPECT_EQ(row, tc.rowAfter);
        EXPECT_EQ(t.well.numberData, t.well.At(tc.rowAfter, tc.col));
        EXPECT_EQ(t.score, tc.scored);
        EXPECT_EQ(t.merges, 1);
        EXPECT_EQ(t.TileSum(), sum);  // a merge only joins values
    }
}

TEST(FallingLanding, NoEqualNeighbourMergesNothingAndHidesTheMarker) {
    TestWell t;
    Grid g{};
    g[4] = {2, 4, 8, 4, 2};
    t.well.SetPosition(g, 3, 2, 2, 1);
    ASSERT_EQ(t.well.At(0, 1), kMarker);
    int row = 3, col = 2;
    EXPECT_FALSE(t.well.mergeLDR(row, col));
    EXPECT_EQ(t.well.At(0, 1), 0);
    EXPECT_EQ(t.well.At(3, 2), 2);
    EXPECT_EQ(t.score, 0);
}

// A 4 lands on a 4 with room below: it becomes an 8 one row lower, is no
// longer steerable, and keeps falling until it rests.
TEST(FallingLanding, DoubledTileKeepsFalling) {
    TestWell t;
    Grid g{};
    g[2][2] = 4;
    t.well.SetPosition(g, 1, 2, 4, 1);
    // The cell under the 4 was emptied earlier; the 4 below still rests on it.
    t.well.onFramper();  // lands on the 4
    EXPECT_EQ(t.well.At(2, 2), 8);
    EXPECT_EQ(t.well.isRow, 2);
    EXPECT_FALSE(t.well.canControl);
    t.well.ismoving = true;
    t.well.Move(MoveDirection::Left);
    EXPECT_EQ(t.well.isCol, 2) << "a merged tile cannot be steered";
    t.well.onFramper();
    t.well.onFramper();
    EXPECT_EQ(t.well.At(4, 2), 8);
    EXPECT_EQ(t.well.At(3, 2), 0);
    t.well.onFramper();  // rests on the floor: the next tile spawns
    EXPECT_EQ(t.well.At(4, 2), 8);
    EXPECT_EQ(t.well.isRow, 0);
    EXPECT_TRUE(t.well.canControl);
    EXPECT_EQ(t.score, 8);
}

// A landing merge that leaves an equal tile beside the merged one chains
// on the next step.
TEST(FallingLanding, ChainsOnTheNextStep) {
    TestWell t;
    Grid g{};
    g[4] = {0, 8, 0, 4, 0};
    t.well.SetPosition(g, 4, 2, 4, 1);
    int row = 4, col = 2;
    ASSERT_TRUE(t.well.mergeLDR(row, col));  // 4 + 4 → 8 at (4,2)
    t.well.canControl = false;
    t.well.onFramper();  // chain: 8 + 8
    EXPECT_EQ(t.well.At(4, 2), 16);
    EXPECT_EQ(t.well.At(4, 1), 0);
    EXPECT_EQ(t.score, 8 + 16);
}

TEST(FallingSpawn, FirstTileIsATwoInTheMiddleAndTheNextNeverRepeatsAColumn) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        TestWell t({}, seed);
        t.well.NewGame();
        EXPECT_EQ(t.well.At(0, 2), 2);
        EXPECT_EQ(t.well.numberData, 2);
        EXPECT_EQ(t.well.isCol, 2);
        EXPECT_TRUE(t.well.isColRandom == 1 || t.well.isColRandom == 3);
        EXPECT_EQ(t.well.At(0, t.well.isColRandom), kMarker);
        int lastCol = t.well.isCol;
        for (int i = 0; i < 30 && t.well.gameState == GameState2048::Playing; ++i) {
            const int before = t.well.isColRandom;
            while (t.well.isRow != 0 || t.well.isCol != before) {
                t.well.onFramper();
                if (t.well.gameState != GameState2048::Playing) break;
            }
            if (t.well.gameState != GameState2048::Playing) break;
            EXPECT_NE(t.well.isCol, lastCol);
            EXPECT_GE(t.well.isCol, 1);
            EXPECT_LE(t.well.isCol, 3);
            EXPECT_TRUE(t.well.numberData == 2 || t.well.numberData == 4 || t.well.numberData == 8);
            lastCol = t.well.isCol;
        }
    }
}

// A random source stuck on one value cannot hang the spawn: the next
// column is still a different inner one.
TEST(FallingSpawn, StuckRandomSourceStillMovesTheColumn) {
    TestWell t;
    t.well.host().range = [](int lo, int hi) { return lo < 2 && 2 < hi ? 2 : lo; };
    t.well.NewGame();
    EXPECT_NE(t.well.isColRandom, 2);
    EXPECT_GE(t.well.isColRandom, 1);
    EXPECT_LE(t.well.isColRandom, 3);
}

TEST(FallingSteps, FallsOneRowPerStepAndWaitsForTheClock) {
    TestWell t;
    t.well.NewGame();
    t.well.Tick(0);  // a frozen clock holds the tile
    for (int i = 0; i < 100; ++i) t.well.Tick(0);
    EXPECT_EQ(t.well.isRow, 0);
    for (int frame = 0; frame < 35; ++frame) t.well.Tick(1.f / 60);
    EXPECT_EQ(t.well.isRow, 0) << "0.6 s is 36 frames";
    t.well.Tick(1.f / 60);
    EXPECT_EQ(t.well.isRow, 1);
    EXPECT_EQ(t.well.At(1, 2), 2);
    EXPECT_EQ(t.well.At(0, 2), 0);
}

// The marker in the cell below is taken away, not landed on.
TEST(FallingSteps, MarkerBelowIsNotATile) {
    TestWell t;
    Grid g{};
    g[1][3] = kMarker;  // moved down by a closing column
    t.well.SetPosition(g, 0, 3, 4, 1);
    t.well.onFramper();
    EXPECT_EQ(t.well.isRow, 1);
    EXPECT_EQ(t.well.At(1, 3), 4);
    EXPECT_EQ(t.well.At(0, 1), kMarker);
}

}  // namespace
}  // namespace _2048FALLING::test
