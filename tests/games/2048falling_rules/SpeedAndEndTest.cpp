// The fall speed against the score and the end of the game when the well is
// full.
#include <algorithm>
#include <cmath>

#include "WellFixture.h"

namespace _2048FALLING::test {
namespace {

TEST(FallingSpeed, StepTimeAroundItsThresholds) {
    struct Case {
        int score;
        int perLevel;
        float seconds;
    };
    const Case cases[] = {
        {0, 32, 0.6f},
        {31, 32, 0.6f},
        {32, 32, 0.59f},
        {63, 32, 0.59f},
        {64, 32, 0.58f},
        {959, 32, 0.31f},
        {960, 32, 0.3f},
        {961, 32, 0.3f},
        {100000, 32, 0.3f},
        {-50, 32, 0.6f},
        // A level size that is not positive counts as the default, never divides by zero.
        {959, 0, 0.31f},
        {960, -4, 0.3f},
        {100, 10, 0.5f},
    };
    for (const Case& c : cases) {
        FallTiming timing;
        timing.ScoreToDifficult = c.perLevel;
        EXPECT_NEAR(FallingTime(c.score, timing), c.seconds, 1e-5f)
            << "score " << c.score << ", per level " << c.perLevel;
    }
}

// The spawn reads the score: at 959 points a step lasts 0.31 s, at 960 0.3 s.
TEST(FallingSpeed, SpawnTakesTheStepTimeFromTheScore) {
    for (auto [score, frames] : {std::pair{959, 19}, std::pair{960, 18}}) {
        TestWell t;
        t.score = score;
        t.well.NewGame();
        int stepsAt = 0;
        for (int frame = 1; frame <= 30 && stepsAt == 0; ++frame) {
            t.well.Tick(1.f / 60);
            if (t.well.isRow == 1) stepsAt = frame;
        }
        EXPECT_NEAR(t.well.curFallingTime, score == 959 ? 0.31f : 0.3f, 1e-5f);
        EXPECT_EQ(stepsAt, frames) << "score " << score;
    }
}

// A tile that rests in the top row ends the game at once: the game's
// GameOver runs once, nothing more spawns and the score stops.
TEST(FallingEnd, FullWellEndsTheGame) {
    TestWell t;
    Grid g{};
    g[1] = {4, 16, 32, 16, 4};
    g[2] = {8, 4, 8, 4, 8};
    g[3] = {4, 8, 4, 8, 4};
    g[4] = {8, 4, 8, 4, 8};
    t.well.SetPosition(g, 0, 2, 2, 1);
    t.well.onFramper();
    EXPECT_EQ(t.well.gameState, GameState2048::GameOver);
    EXPECT_FALSE(t.well.canControl);
    EXPECT_EQ(t.gameOvers, 1);
    EXPECT_EQ(t.well.At(0, 2), 2) << "the last tile stays where it rested";
    const Grid last = t.well.AllTiles();
    for (int i = 0; i < 200; ++i) t.well.Tick(0.05f);
    t.well.ismoving = true;
    t.well.Move(MoveDirection::Left);
    t.well.MoveByKey(MoveDirection::Right);
    t.well.init();
    EXPECT_EQ(Show(t.well.AllTiles()), Show(last));
    EXPECT_EQ(t.gameOvers, 1);
    EXPECT_EQ(t.score, 0);
}

// The spawn cell taken without a possible merge also ends the game.
TEST(FallingEnd, TakenTopCellAtSpawnEndsTheGame) {
    TestWell t;
    Grid g{};
    g[0][2] = 8;
    g[1][2] = 16;
    t.well.SetPosition(g, 4, 0, 2, 1);  // the last tile rests at the floor of column 0
    t.well.isCol = 2;                   // ... but it fell in column 2
    t.well.numberData = 2;
    t.well.init();
    EXPECT_EQ(t.well.gameState, GameState2048::GameOver);
    EXPECT_EQ(t.gameOvers, 1);
}

// GameOver is not raised again when the game itself is no longer playing.
TEST(FallingEnd, EndAfterTheGameStoppedDoesNotRaiseGameOver) {
    TestWell t;
    Grid g{};
    g[1] = {2, 4, 8, 4, 2};
    t.well.SetPosition(g, 0, 2, 2, 1);
    t.playing = false;
    t.well.onFramper();
    EXPECT_EQ(t.well.gameState, GameState2048::GameOver);
    EXPECT_EQ(t.gameOvers, 0);
}

}  // namespace
}  // namespace _2048FALLING::test

namespace _2048FALLING::test {
namespace {

// A resting tile in the spawn cell is never overwritten by a new tile.
TEST(FallingEnd, TakenSpawnCellEndsTheGameWithoutOverwriting) {
    TestWell t;
    Grid g{};
    g[0][3] = 16;  // resting where the next tile would appear
    g[1][3] = 32;
    t.well.SetPosition(g, 4, 1, 2, 3);
    t.well.isCol = 1;
    t.well.init();
    EXPECT_EQ(t.well.gameState, GameState2048::GameOver);
    EXPECT_EQ(t.well.At(0, 3), 16);
    EXPECT_EQ(t.gameOvers, 1);
}

}  // namespace
}  // namespace _2048FALLING::test
