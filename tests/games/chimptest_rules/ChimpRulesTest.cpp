/*
 * Checks the chimp test's rules with no scene: the grid, the deal, the rounding, the reading of
 * the stored best, and the game that ties them together. ChimpGame takes the mode, then the stored
 * best, best multiplier, attempts and wins. A trial runs DealNext, StartTapping, then Tap for each
 * number, with CountAttempt called separately in the fixed mode. The random sources have fixed
 * seeds, so a failing deal comes back on the next run.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/chimptest/rules/ChimpRules.h"

namespace chimp {
namespace {

using tovani::base::RandomRange;

// A cell splits into cell % 7 for the column and cell / 7 for the row, with cells 60 units apart
// around the centre. Cell 30 is column 2, row 4, so x = -180 + 2 * 60 = -60 and y = 240 - 4 * 60 =
// 0.
TEST(ChimpGrid, CellsMapToSevenColumnsAndTheirPositions) {
    struct Case {
        int cell, column, row;
        float x, y;
    };
    const Case cases[] = {
        {1, 1, 0, -120, 240}, {6, 6, 0, 180, 240},   {7, 0, 1, -180, 180},
        {30, 2, 4, -60, 0},   {62, 6, 8, 180, -240},
    };
    for (const Case& c : cases) {
        const GridPos g = CellToGrid(c.cell);
        const LocalPos p = CellPosition(c.cell);
        EXPECT_EQ(g.col, c.column) << c.cell;
        EXPECT_EQ(g.row, c.row) << c.cell;
        EXPECT_FLOAT_EQ(p.x, c.x) << c.cell;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.cell;
    }
}

TEST(ChimpDeal, NeverPutsTwoTilesOnOneCellNorUsesCellZeroOrSixtyThree) {
    RandomRange rng(3);
    std::set<int> cellsSeen;
    for (int level : {1, 5, 9, 17, 17, 17}) {
        for (int round = 0; round < 300; ++round) {
            const Deal d = DealTrial(level, rng);
            ASSERT_EQ(d.numbers.size(), static_cast<std::size_t>(level));
            const std::set<int> cells(d.cells.begin(), d.cells.end());
            const std::set<int> numbers(d.numbers.begin(), d.numbers.end());
            // A set drops duplicates, so equal sizes mean that no cell was dealt twice. For the
            // numbers, distinct values with a lowest of 1 and a highest of the level, as many as
            // the level, can only be 1 to level.
            EXPECT_EQ(cells.size(), d.cells.size()) << "two tiles on one cell";
            EXPECT_EQ(numbers.size(), d.numbers.size());
            EXPECT_EQ(*numbers.begin(), 1);
            EXPECT_EQ(*numbers.rbegin(), level);
            EXPECT_GE(*cells.begin(), 1);
            EXPECT_LE(*cells.rbegin(), 62);
            cellsSeen.insert(cells.begin(), cells.end());
        }
    }
    // With the bounds checked above, 62 different cells must be exactly 1 to 62.
    EXPECT_EQ(cellsSeen.size(), 62u) << "every cell of the grid is used at some point";
}

TEST(ChimpDeal, TheLastDrawOfAListTakesItsOnlyEntryAndOutOfRangeLevelsAreClamped) {
    RandomRange rng(1);
    std::vector<int> one{42};
    EXPECT_EQ(DrawFrom(one, rng), 42);
    EXPECT_TRUE(one.empty());
    EXPECT_EQ(DrawFrom(one, rng), 0);  // empty: a safe 0, no crash
    // Levels are held to 1 to 17: 0 and -4 both deal a single tile, and 40 deals seventeen.
    EXPECT_EQ(DealTrial(0, rng).numbers.size(), 1u);
    EXPECT_EQ(DealTrial(-4, rng).numbers.size(), 1u);
    EXPECT_EQ(DealTrial(40, rng).numbers.size(), 17u);
}

// A half goes to the even neighbour, so 12.5 falls to 12 while 37.5 rises to 38. The share has to
// be exact before it is rounded: 59 of 200 is 29.5 and gives 30, but a quotient slightly under the
// half would give 29.
TEST(ChimpScores, PercentageRoundsHalvesToEven) {
    struct Case {
        int wins, attempts;
        float percent;
    };
    const Case cases[] = {
        {1, 8, 12},  // 12.5 -> 12
        {3, 8, 38},  // 37.5 -> 38
        {1, 3, 33},    {2, 3, 67}, {5, 5, 100},
        {0, 4, 0},     {0, 0, 0},  // nothing attempted: no division by zero
        {1, 200, 0},               // 0.5 -> 0
        {3, 200, 2},               // 1.5 -> 2
        {59, 200, 30},             // a true 29.5, a hair below it in single precision
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Percentage(c.wins, c.attempts), c.percent) << c.wins << "/" << c.attempts;
}

// The best lies between 5, the first trial's size, and 17, the largest trial. Without a key the
// value is not used and 5 is returned.
TEST(ChimpScores, TheBestIsReadFromItsOwnKeyClamped) {
    struct Case {
        bool hasKey;
        int value;
        int expect;
    };
    const Case cases[] = {
        {false, 0, 5},                                 // nothing stored yet
        {true, 9, 9},   {true, 17, 17}, {true, 0, 5},  // 0 reads as 5
        {true, 99, 17},                                // damaged values are clamped
        {true, -3, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredHighScore(c.hasKey, c.value), c.expect) << c.hasKey << " " << c.value;
}

// Taps every number of the current deal in order.
void TapAll(ChimpGame& g) {
    // The level is read again on each pass, and a progressive win raises it. After the winning tap
    // on 5 the level is 6, so the loop also taps 6; that tap is ignored because the game takes
    // none until the next start.
    for (int n = 1; n <= g.level(); ++n) g.Tap(n);
}

TEST(ChimpGame, TapsInOrderWinAndAWrongTapEndsTheGame) {
    RandomRange rng(5);
    ChimpGame g(Mode::Progressive, 5, 0, 0, 0);
    g.DealNext(rng);
    EXPECT_EQ(g.Tap(1).result, TapResult::Ignored) << "taps wait for the start";
    EXPECT_TRUE(g.NumberShown(5));
    g.StartTapping();
    EXPECT_FALSE(g.NumberShown(1));
    EXPECT_EQ(g.Tap(1).result, TapResult::Correct);
    EXPECT_EQ(g.Tap(1).result, TapResult::Ignored) << "a tapped tile again does nothing";
    EXPECT_TRUE(g.NumberShown(1));
    EXPECT_FALSE(g.NumberShown(2));
    EXPECT_EQ(g.Tap(2).result, TapResult::Correct);
    EXPECT_EQ(g.Tap(4).result, TapResult::Wrong);
    EXPECT_TRUE(g.gameOver());
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(g.NumberShown(n)) << "all numbers show at the end";
    EXPECT_EQ(g.Tap(3).result, TapResult::Ignored) << "nothing after the game is over";
}

TEST(ChimpGame, AProgressiveWinAddsANumberAndSixSeconds) {
    RandomRange rng(5);
    ChimpGame g(Mode::Progressive, 5, 0, 0, 0);
    g.DealNext(rng);
    g.StartTapping();
    for (int n = 1; n < 5; ++n) EXPECT_EQ(g.Tap(n).result, TapResult::Correct);
    const TapOutcome won = g.Tap(5);
    EXPECT_EQ(won.result, TapResult::TrialWon);
    // The best is raised only by a larger score; equalling it does not count.
    EXPECT_FALSE(won.bestRaised) << "5 does not beat a best of 5";
    EXPECT_EQ(g.level(), 6);
    EXPECT_FLOAT_EQ(g.waitTime(), 26);
    // The win already resets the next number due, before another trial is dealt.
    EXPECT_EQ(g.currentValue(), 1);
    EXPECT_FALSE(g.acceptsTaps());
    EXPECT_EQ(g.DealNext(rng).numbers.size(), 6u);
    g.StartTapping();
    TapAll(g);
    EXPECT_EQ(g.score(), 6);
    EXPECT_EQ(g.highScore(), 6);
}

// The stored best multiplier is 1, so the first win at 17 only equals it and raises nothing. The
// second and third reach 2 and 3 and each set a new best.
TEST(ChimpGame, SeventeenWonKeepsSeventeenAndRaisesTheMultiplier) {
    RandomRange rng(8);
    ChimpGame g(Mode::Progressive, 17, 1, 0, 0);
    for (int level = 5; level < 17; ++level) {
        g.DealNext(rng);
        g.StartTapping();
        TapAll(g);
    }
    ASSERT_EQ(g.level(), 17);
    const float time = g.waitTime();
    EXPECT_FLOAT_EQ(time, 20 + 12 * 6);
    struct Step {
        int multiply;
        bool bestRaised;
    };
    for (const Step s : {Step{1, false}, Step{2, true}, Step{3, true}}) {
        g.DealNext(rng);
        g.StartTapping();
        for (int n = 1; n < 17; ++n) g.Tap(n);
        const TapOutcome out = g.Tap(17);
        EXPECT_EQ(out.result, TapResult::TrialWon);
        EXPECT_EQ(g.scoreMultiply(), s.multiply);
        EXPECT_EQ(out.bestMultiplyRaised, s.bestRaised);
        EXPECT_EQ(g.level(), 17);
        EXPECT_FLOAT_EQ(g.waitTime(), time) << "the allowance stays at 17";
    }
    EXPECT_EQ(g.highMultiply(), 3);
}

TEST(ChimpGame, TheFixedModeAlwaysDealsFiveAndCountsWins) {
    RandomRange rng(2);
    ChimpGame g(Mode::Fixed, 5, 0, 7, 3);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(g.DealNext(rng).numbers.size(), 5u);
        // The game does not count attempts by itself; the caller does so once per trial, before
        // the tapping starts.
        g.CountAttempt();
        g.StartTapping();
        TapOutcome last;
        for (int n = 1; n <= 5; ++n) last = g.Tap(n);
        EXPECT_TRUE(last.winCounted);
        EXPECT_EQ(g.level(), 5);
    }
    EXPECT_EQ(g.attempts(), 10);
    EXPECT_EQ(g.wins(), 6);
    EXPECT_FLOAT_EQ(g.percentage(), 60);
    // Counted from the 20 seconds that the progressive tests begin with, 29 is 3 more for each of
    // the three wins, half of what a progressive win earns.
    EXPECT_FLOAT_EQ(g.waitTime(), 29);
    // A loss counts the attempt only.
    g.DealNext(rng);
    g.CountAttempt();
    g.StartTapping();
    g.Tap(2);
    EXPECT_EQ(g.wins(), 6);
    EXPECT_FLOAT_EQ(g.percentage(), 55);  // 6 / 11 = 54.5
}

// The mode is fixed for a trial when it is dealt. SetMode in the middle leaves this win
// progressive, so the level rises to 6, and the new mode first shows in the next deal.
TEST(ChimpGame, ATrialIsScoredInTheModeItWasDealtIn) {
    RandomRange rng(9);
    ChimpGame g(Mode::Progressive, 5, 0, 0, 0);
    g.DealNext(rng);
    g.StartTapping();
    g.SetMode(Mode::Fixed);  // switched while tapping
    TapOutcome last;
    for (int n = 1; n <= 5; ++n) last = g.Tap(n);
    EXPECT_FALSE(last.winCounted) << "no fixed-mode win without its attempt";
    EXPECT_EQ(g.wins(), 0);
    EXPECT_EQ(g.level(), 6);
    EXPECT_EQ(g.DealNext(rng).numbers.size(), 5u) << "the next trial is a fixed one";
}

TEST(ChimpGame, TimeRunsOutHiddenAndPauseHoldsTheBar) {
    RandomRange rng(4);
    ChimpGame g(Mode::Progressive, 5, 0, 0, 0);
    g.DealNext(rng);
    // Far more than the 20 seconds allowed, so a clock running during the study would end the
    // trial on this call.
    EXPECT_FALSE(g.Tick(100)) << "no clock while studying";
    g.StartTapping();
    g.Tap(1);
    g.Pause();
    EXPECT_EQ(g.Tap(2).result, TapResult::Ignored);
    EXPECT_FALSE(g.Tick(100)) << "the bar holds while paused";
    g.Resume();
    EXPECT_FALSE(g.Tick(10));
    // Ten of the 20 seconds are used, so the bar is half full; neither refused tick of 100 has
    // taken anything from it.
    EXPECT_NEAR(g.timeFill(), 0.5f, 1e-5);
    // Tick returns true on the call that uses up the time, here 10 + 10.01 against 20.
    EXPECT_TRUE(g.Tick(10.01f));
    EXPECT_TRUE(g.gameOver());
    EXPECT_TRUE(g.NumberShown(1));
    EXPECT_FALSE(g.NumberShown(2)) << "numbers stay hidden after a time-out";
}

TEST(ChimpGame, ReplayStartsAtFiveButKeepsTheEarnedTime) {
    RandomRange rng(6);
    ChimpGame g(Mode::Progressive, 5, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        g.DealNext(rng);
        g.StartTapping();
        TapAll(g);
    }
    g.DealNext(rng);
    g.StartTapping();
    // Number 1 is due, so this is a wrong tap; it ends the game and leaves the three earlier wins
    // counted.
    g.Tap(3);
    ASSERT_TRUE(g.gameOver());
    g.Replay();
    EXPECT_FALSE(g.gameOver());
    EXPECT_EQ(g.level(), 5);
    EXPECT_EQ(g.score(), 5);
    EXPECT_EQ(g.highScore(), 7);
    // Wins at 5, 6 and 7 earned 3 * 6 seconds, so 20 + 18 = 38 carries over, as does the best of
    // 7, while level and score return to 5.
    EXPECT_FLOAT_EQ(g.waitTime(), 38);
}

// Wins are limited by the attempts after those are clamped: -5 attempts become 0, so the 9 stored
// wins become 0 as well. With 4 attempts the same 9 become 4, which keeps the percentage at 100 or
// below.
TEST(ChimpGame, DamagedStoredValuesAreClamped) {
    ChimpGame g(Mode::Fixed, 400, -2, -5, 9);
    EXPECT_EQ(g.highScore(), 17);
    EXPECT_EQ(g.highMultiply(), 0);
    EXPECT_EQ(g.attempts(), 0);
    EXPECT_EQ(g.wins(), 0);
    ChimpGame h(Mode::Fixed, 5, 0, 4, 9);
    EXPECT_EQ(h.wins(), 4) << "never more wins than attempts";
}

}  // namespace
}  // namespace chimp
