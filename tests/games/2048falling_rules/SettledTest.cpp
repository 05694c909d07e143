// Column closing and the merges of settled tiles, the closing routines'
// pace, and that they never copy or merge the falling tile.
#include "WellFixture.h"

namespace _2048FALLING::test {
namespace {

struct SettledCase {
    const char* name;
    Grid before;          // without the falling tile
    int row, col, value;  // the falling tile, which lands at once
    Grid after;           // settled; the falling tile included
    int scored;
};

// The falling tile is parked in column 4 row 0 where nothing reaches it,
// except where it makes the first merge.
const SettledCase kSettled[] = {
    {"closing brings equal tiles together below: DropD, then the doubled tile drops",
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {8, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {8, 0, 0, 0, 0}}},
     3,
     1,
     2,
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 4, 0, 0, 0}, {16, 0, 0, 0, 0}}},
     4 + 16},
    {"the dropped tile then meets its right neighbour: DropDLR takes the right",
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {8, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {8, 16, 0, 0, 0}}},
     3,
     1,
     2,
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 4, 0, 0, 0}, {32, 0, 0, 0, 0}}},
     4 + 16 + 32},
    {"three in a row after a column settles: three times the value",
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 4, 0, 0}, {0, 0, 2, 0, 0}, {0, 8, 4, 8, 0}}},
     3,
     3,
     2,
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 4, 0}, {0, 0, 24, 0, 0}}},
     4 + 8 + 24},
    {"left and below after settling: three times, both columns close",
     {{{0, 0, 0, 0, 0}, {0, 0, 4, 0, 0}, {0, 0, 2, 0, 0}, {0, 8, 4, 16, 0}, {0, 2, 8, 32, 0}}},
     2,
     3,
     2,
     {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 4, 0}, {0, 0, 0, 16, 0}, {0, 2, 24, 32, 0}}},
     4 + 8 + 24},
};

TEST(FallingSettled, MergesAsTheTableSays) {
    for (const SettledCase& tc : kSettled) {
        SCOPED_TRACE(tc.name);
        TestWell t;
        t.well.SetPosition(tc.before, tc.row, tc.col, tc.value, 1);
        const long long sum = t.TileSum();
        int row = t.well.isRow, col = t.well.isCol;
        ASSERT_TRUE(t.well.mergeLDR(row, col));
        t.Settle();
        EXPECT_EQ(t.well.ClosingCount(), 0);
        Grid got = t.well.AllTiles();
        if (got[0][1] == kMarker) got[0][1] = 0;
        EXPECT_EQ(Show(got), Show(tc.after));
        EXPECT_EQ(t.score, tc.scored);
        EXPECT_EQ(t.TileSum(), sum);
        EXPECT_EQ(t.merges, 1) << "settled merges play no effect";
    }
}

// A closing routine moves one cell per tick and none while the clock is
// frozen; what was above comes down in order.
TEST(FallingSettled, ClosingMovesOneCellPerFrame) {
    TestWell t;
    Grid g{};
    g[1][0] = 64;
    g[2][0] = 32;
    g[3][0] = 2;  // the falling tile takes it from (3,1)
    g[4][0] = 128;
    t.well.SetPosition(g, 3, 1, 2, 2);
    int row = 3, col = 1;
    ASSERT_TRUE(t.well.mergeLDR(row, col));
    // The first move is at once; the hole climbs one row per frame.
    EXPECT_EQ(t.well.At(3, 0), 32);
    EXPECT_EQ(t.well.At(2, 0), 0);
    EXPECT_EQ(t.well.At(1, 0), 64);
    t.well.Tick(0);
    EXPECT_EQ(t.well.At(2, 0), 0) << "frozen clock";
    t.well.Tick(1.f / 60);
    EXPECT_EQ(t.well.At(2, 0), 64);
    EXPECT_EQ(t.well.At(1, 0), 0);
    t.well.Tick(1.f / 60);
    EXPECT_EQ(t.well.ClosingCount(), 1) << "the routine ends after one more wait";
    t.well.Tick(1.f / 60);
    EXPECT_EQ(t.well.ClosingCount(), 0);
    EXPECT_EQ(t.well.At(4, 0), 128);
    EXPECT_EQ(t.well.At(3, 0), 32);
    EXPECT_EQ(t.well.At(2, 0), 64);
}

// A settled merge empties a cell in the falling tile's own column while the
// tile falls above it: the closing stops at the tile, leaving the gap under
// it, so the tile neither doubles nor merges with a copy of itself.
TEST(FallingSettled, ClosingStopsAtTheFallingTile) {
    TestWell t;
    Grid g{};
    g[2][2] = 16;
    g[4][2] = 2;
    t.well.SetPosition(g, 1, 2, 4, 1);  // the 4 falls in column 2, row 1
    const long long sum = t.TileSum();
    t.well.SortHeight(3, 2);  // (3,2) was just emptied
    EXPECT_EQ(t.well.At(3, 2), 16);
    t.Settle();
    EXPECT_EQ(t.well.At(2, 2), 0);
    EXPECT_EQ(t.well.At(1, 2), 4);
    EXPECT_EQ(t.well.isRow, 1);
    EXPECT_EQ(t.TileSum(), sum);
    t.well.onFramper();  // the 4 falls into the gap and rests on the 16
    EXPECT_EQ(t.well.At(2, 2), 4);
    t.well.onFramper();
    EXPECT_EQ(t.TileSum() - t.well.numberData, sum) << "only the new tile was added";
    EXPECT_EQ(t.score, 0);
    EXPECT_EQ(t.well.At(2, 2), 4);
    EXPECT_EQ(t.well.At(3, 2), 16);
}

// A settled merge beside the falling tile leaves it alone: the tile falls
// on and merges only by its own landing. (Taking it would empty its cell
// while it still falls, and the next step would bring it back.)
TEST(FallingSettled, SettledTilesDoNotTakeTheFallingTile) {
    TestWell t;
    Grid g{};
    g[1][1] = 4;
    g[3][1] = 4;
    g[4][1] = 2;
    t.well.SetPosition(g, 3, 2, 8, 3);  // an 8 in mid-air beside column 1
    const long long sum = t.TileSum();
    t.well.SortHeight(2, 1);  // (2,1) was just emptied: 4 meets 4, the 8 lands beside the tile
    t.Settle();
    EXPECT_EQ(t.well.At(3, 1), 8);
    EXPECT_EQ(t.well.At(3, 2), 8);
    EXPECT_EQ(t.score, 8);
    EXPECT_EQ(t.TileSum(), sum);
    t.well.onFramper();
    EXPECT_EQ(t.well.At(4, 2), 8);
    EXPECT_EQ(t.TileSum(), sum);
}

// Two landing merges in one fall step both take from the left column: the
// second empties its bottom cell while the first is still closing it. The
// column closes all the way; nothing is left floating.
TEST(FallingSettled, TwoMergesInOneStepCloseTheSameColumnFully) {
    TestWell t;
    Grid g{};
    g[2][1] = 4;
    g[3][1] = 8;
    g[4] = {0, 4, 2, 8, 4};
    t.well.SetPosition(g, 3, 2, 2, 1);
    t.well.onFramper();  // 2 on 2: a 4 in the bottom row
    t.Settle();
    ASSERT_EQ(t.well.At(4, 2), 4);
    t.well.onFramper();  // 4 takes the left 4 (an 8), then both 8s beside it
    t.Settle();
    Grid want{};
    want[4] = {0, 4, 24, 0, 4};
    Grid got = t.well.AllTiles();
    got[0][t.well.isColRandom] = 0;  // the marker
    EXPECT_EQ(Show(got), Show(want));
    EXPECT_EQ(t.score, 4 + 8 + 24);
}

// Random games, with random sideways moves and frame lengths: merges only
// join values, so the tiles always add up to what was spawned, and the
// falling tile's cell always holds its value.
TEST(FallingSettled, TilesAlwaysAddUpToWhatWasSpawned) {
    int merges = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TestWell t({}, seed);
        tovani::base::RandomRange moves(seed * 7919u);
        t.well.NewGame();
        int frames = 0;
        while (t.well.gameState == GameState2048::Playing && frames < 20000) {
            ++frames;
            const int r = moves.Range(0, 20);
            t.well.ismoving = r < 6;
            if (r < 3) t.well.Move(MoveDirection::Left);
            if (r >= 3 && r < 6) t.well.Move(MoveDirection::Right);
            t.well.Tick(moves.Range(0, 4) == 0 ? 0.1f : 1.f / 60);
            ASSERT_EQ(t.TileSum(), t.spawnedSum) << Show(t.well.AllTiles());
            if (t.well.gameState == GameState2048::Playing) {
                ASSERT_EQ(t.well.At(t.well.isRow, t.well.isCol), t.well.numberData)
                    << Show(t.well.AllTiles());
            }
        }
        EXPECT_EQ(t.well.gameState, GameState2048::GameOver);
        EXPECT_EQ(t.gameOvers, 1);
        merges += t.merges;
    }
    EXPECT_GT(merges, 40) << "the games merged";
}

}  // namespace
}  // namespace _2048FALLING::test
