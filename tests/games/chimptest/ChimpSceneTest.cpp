/*
 * Plays the chimp test scene on the headless harness as a player would, with taps, keys and
 * stepped time, and compares the screen with the rules object and the stored preferences. Stored
 * values are set before Load, because the scene picks them up as it loads. A progressive trial
 * then runs PressStart, TapNumber from 1 upward, and a wait of about three seconds for the next
 * deal. The fixed mode begins with its own button and hides the numbers by itself after about a
 * second.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "tests/games/chimptest/ChimpFixture.h"

namespace chimp::test {
namespace {

using engine::KeyCode;

TEST_F(ChimpFixture, AProgressiveTrialWonByTapsLeadsToSixNumbers) {
    Load();
    EXPECT_EQ(ActiveTiles(), 5);
    EXPECT_EQ(Text("ButtonHighScore"), "5") << "the best reads 5 when nothing is stored";
    std::set<std::string> places;
    for (int n = 1; n <= 5; ++n) {
        ASSERT_NE(Tile(n), nullptr) << n;
        EXPECT_TRUE(NumberVisible(n)) << "numbers show while studied";
        const engine::Vector2 p = Tile(n)->transform()->anchoredPosition;
        // The position becomes text so that the set can order it. Two tiles on one cell would give
        // equal text and leave fewer than five entries.
        places.insert(std::to_string(p.x) + "," + std::to_string(p.y));
    }
    EXPECT_EQ(places.size(), 5u) << "no two tiles on one cell";
    TapNumber(1);
    EXPECT_EQ(game().game().currentValue(), 1) << "taps wait for START";

    PressStart();
    EXPECT_FALSE(Shown("MasterStart"));
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(NumberVisible(n)) << "hidden once started";
    for (int n = 1; n <= 4; ++n) {
        TapNumber(n);
        EXPECT_TRUE(NumberVisible(n));
        // A tap on n makes n + 1 the next number due, so after 4 this reads 5. The static copy has
        // to keep step with the game's own value.
        EXPECT_EQ(Common::currentValue, n + 1);
    }
    TapNumber(2);  // already tapped: nothing
    EXPECT_FALSE(game().game().gameOver());
    TapNumber(5);
    EXPECT_EQ(Text("ButtonScore"), "5");
    EXPECT_TRUE(game().waitingNext());
    // The next trial is dealt about three seconds after a win, and the extra tenth is the margin
    // for it.
    h.StepSeconds(3.1);
    EXPECT_EQ(ActiveTiles(), 6);
    // The first trial allows 20 seconds and the win adds 6, which makes 26.
    EXPECT_FLOAT_EQ(game().game().waitTime(), 26);
    EXPECT_TRUE(Shown("MasterStart"));

    PressStart();
    for (int n = 1; n <= 6; ++n) TapNumber(n);
    EXPECT_EQ(Text("ButtonScore"), "6");
    EXPECT_EQ(Text("ButtonHighScore"), "6");
    EXPECT_EQ(h.prefs().GetInt(keys::kHighScore), 6);
    // The fallback of -1 is no possible best, so getting it back shows that the key was not
    // written.
    EXPECT_EQ(h.prefs().GetInt("HighScore", -1), -1) << "Classic 2048's key is not touched";
}

TEST_F(ChimpFixture, WinningSeventeenShowsTheMultiplierAndKeepsSeventeen) {
    Load();
    // Thirteen wins in a row: those at 5 to 16 each add a tile, and the one at 17 raises the
    // multiplier instead.
    for (int level = 5; level <= 17; ++level) {
        ASSERT_EQ(ActiveTiles(), level);
        PressStart();
        for (int n = 1; n <= level; ++n) TapNumber(n);
        h.StepSeconds(3.1);
    }
    EXPECT_EQ(Text("ButtonScore"), "17");
    EXPECT_EQ(Text("multiplyText"), "x1");
    EXPECT_EQ(Text("highMultiplyText"), "x1");
    EXPECT_EQ(h.prefs().GetInt(keys::kMultiply), 1);
    EXPECT_EQ(h.prefs().GetInt(keys::kHighScore), 17);
    EXPECT_EQ(ActiveTiles(), 17) << "the next trial stays at 17";
    // Replay keeps the bests and the earned time, and starts again at 5.
    ASSERT_TRUE(h.TapObject("Pause_Click"));
    h.Step(2);
    EXPECT_FALSE(Shown("pausePanel")) << "no pause before the numbers hide";
    PressStart();
    // Number 1 is due, so tapping 2 first is the shortest way to lose and reach the panel with the
    // replay button.
    TapNumber(2);
    h.StepSeconds(1.1);
    ASSERT_TRUE(h.TapObject("GameUI/gameOverPanel/Card/Replay_Click"));
    h.Step(2);
    EXPECT_EQ(ActiveTiles(), 5);
    EXPECT_EQ(Text("multiplyText"), "");
    EXPECT_EQ(Text("highMultiplyText"), "x1");
    // The twelve wins from 5 to 16 earned 6 seconds each, so 20 + 72 = 92. The win at 17 adds
    // nothing, and the replay does not take the time back.
    EXPECT_FLOAT_EQ(game().game().waitTime(), 20 + 12 * 6);
}

TEST_F(ChimpFixture, AWrongTapShowsEveryNumberAndTheGameOverPanel) {
    Load();
    PressStart();
    TapNumber(1);
    TapNumber(3);
    EXPECT_TRUE(game().game().gameOver());
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(NumberVisible(n)) << n;
    EXPECT_FALSE(Shown("gameOverPanel")) << "the revealed board shows first";
    // The panel follows the wrong tap by about a second; a shorter wait here would still find it
    // hidden.
    h.StepSeconds(1.05);
    EXPECT_TRUE(Shown("gameOverPanel"));
    // Taps behind the panel do nothing; PLAY AGAIN deals five new numbers.
    TapNumber(2);
    EXPECT_TRUE(game().game().gameOver());
    ASSERT_TRUE(h.TapObject("GameUI/gameOverPanel/Card/Replay_Click"));
    h.Step(2);
    EXPECT_FALSE(Shown("gameOverPanel"));
    EXPECT_FALSE(game().game().gameOver());
    EXPECT_EQ(ActiveTiles(), 5);
    EXPECT_EQ(Common::currentValue, 1);
}

TEST_F(ChimpFixture, RunningOutOfTimeEndsTheTrialWithTheNumbersHidden) {
    Load();
    PressStart();
    TapNumber(1);
    h.StepSeconds(19.5);
    EXPECT_FALSE(game().game().gameOver());
    // About half a second of the 20 is left, so the bar stands near 0.5 / 20 = 0.025.
    EXPECT_LT(game().timeBar->fillAmount, 0.1f);
    h.StepSeconds(1.0);
    EXPECT_TRUE(game().game().gameOver());
    h.StepSeconds(1.05);
    EXPECT_TRUE(Shown("gameOverPanel"));
    EXPECT_EQ(Text("GameUI/gameOverPanel/Card/Note"), "Time is up.");
    // Number 1 shows because it was tapped. Unlike a wrong tap, a time-out does not reveal the
    // rest.
    EXPECT_TRUE(NumberVisible(1));
    for (int n = 2; n <= 5; ++n) EXPECT_FALSE(NumberVisible(n)) << n;
}

// Starts from 7 attempts and 1 win. The attempt is counted when the numbers hide, not when the
// button is pressed, and the win when the fifth number is tapped: 2 / 8 gives 25%.
TEST_F(ChimpFixture, TheFixedModeShowsFiveForASecondAndKeepsItsCounters) {
    h.prefs().SetInt(keys::kIsLumenEasy, 1);
    h.prefs().SetInt(keys::kAttempts, 7);
    h.prefs().SetInt(keys::kWins, 1);
    Load();
    EXPECT_TRUE(Shown("classicScoreUI"));
    EXPECT_FALSE(Shown("easyScoreUI"));
    EXPECT_TRUE(Shown("ClassicStartButton"));
    EXPECT_EQ(ActiveTiles(), 0);
    ASSERT_TRUE(h.TapObject("ClassicStartButton"));
    h.Step(2);
    EXPECT_EQ(ActiveTiles(), 5);
    EXPECT_TRUE(NumberVisible(1));
    TapNumber(1);
    EXPECT_EQ(game().game().currentValue(), 1) << "no taps while the numbers are studied";
    h.StepSeconds(1.05);
    EXPECT_EQ(Text("attemptsText"), "8");
    EXPECT_EQ(h.prefs().GetInt(keys::kAttempts), 8);
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(NumberVisible(n));
    for (int n = 1; n <= 5; ++n) TapNumber(n);
    EXPECT_EQ(Text("winsText"), "2");
    EXPECT_EQ(Text("averageText"), "25%");
    EXPECT_FLOAT_EQ(h.prefs().GetFloat(keys::kAverage), 25);

    // The next trial is five numbers again; losing it lowers the share.
    h.StepSeconds(3.1);
    EXPECT_EQ(ActiveTiles(), 5);
    // This trial was dealt without the start button, so only the second of study has to pass
    // before the tiles take taps.
    h.StepSeconds(1.05);
    EXPECT_EQ(Text("attemptsText"), "9");
    TapNumber(4);
    EXPECT_TRUE(game().game().gameOver());
    // The loss adds an attempt and no win: 2 / 9 is 22.2, shown as 22%.
    EXPECT_EQ(Text("averageText"), "22%");
    EXPECT_EQ(h.prefs().GetInt(keys::kWins), 2);
}

// Classic 2048 keeps its best under "HighScore"; whatever it holds, even a
// value that could be a chimp score, the chimp test starts from 5 and leaves
// its own key absent until a trial is won.
TEST_F(ChimpFixture, ClassicTwoThousandFortyEightsBestIsNeverTakenAsTheChimpBest) {
    for (int classicBest : {5, 12, 17, 2048}) {
        SCOPED_TRACE(classicBest);
        h.prefs().SetInt("HighScore", classicBest);
        Load();
        EXPECT_EQ(Text("ButtonHighScore"), "5");
        // The 5 on screen is a default made up while reading. Loading must not write it back, or a
        // best would be stored that nobody has won.
        EXPECT_FALSE(h.prefs().HasKey(keys::kHighScore));
        EXPECT_EQ(h.prefs().GetInt("HighScore"), classicBest);
    }
}

TEST_F(ChimpFixture, TheModeChoiceIsStored) {
    h.prefs().SetInt(keys::kHighScore, 12);
    Load();
    EXPECT_EQ(Text("ButtonHighScore"), "12");
    ASSERT_TRUE(h.TapObject("FixedMode"));
    h.Step(2);
    // The key holds 1 for the fixed mode and 0 for the progressive one.
    EXPECT_EQ(h.prefs().GetInt(keys::kIsLumenEasy), 1);
    EXPECT_TRUE(game().isLumenEasy());
    // Switched before the numbers hid: the fixed mode's screen at once.
    EXPECT_TRUE(Shown("classicScoreUI"));
    EXPECT_TRUE(Shown("ClassicStartButton"));
    EXPECT_EQ(ActiveTiles(), 0);
    ASSERT_TRUE(h.TapObject("ProgressiveMode"));
    h.Step(2);
    EXPECT_EQ(h.prefs().GetInt(keys::kIsLumenEasy), 0);
    EXPECT_TRUE(Shown("MasterStart"));
    EXPECT_EQ(ActiveTiles(), 5);
    // Switched while a trial is tapped: that trial finishes as it began.
    PressStart();
    // From here on the stored choice and the running trial differ: the old score panel and the
    // timer stay until the trial is won.
    ASSERT_TRUE(h.TapObject("FixedMode"));
    h.Step(2);
    EXPECT_TRUE(game().game().timerRunning());
    EXPECT_TRUE(Shown("easyScoreUI"));
    for (int n = 1; n <= 5; ++n) TapNumber(n);
    h.StepSeconds(3.1);
    EXPECT_TRUE(Shown("classicScoreUI")) << "the next trial follows the new mode";
    // Five tiles are already dealt, whereas the switch before a start left an empty board and a
    // button to press.
    EXPECT_EQ(ActiveTiles(), 5);
}

// Each bad value has its own fallback: a mode of 7 reads as progressive, a best of 900 drops to
// 17, and a negative multiplier leaves its label empty.
TEST_F(ChimpFixture, DamagedStoredValuesAreClampedOnScreen) {
    h.prefs().SetInt(keys::kIsLumenEasy, 7);
    h.prefs().SetInt(keys::kHighScore, 900);
    h.prefs().SetInt(keys::kMultiply, -4);
    Load();
    EXPECT_FALSE(game().isLumenEasy());
    EXPECT_EQ(Text("ButtonHighScore"), "17");
    EXPECT_EQ(Text("highMultiplyText"), "");
    EXPECT_EQ(ActiveTiles(), 5);
}

TEST_F(ChimpFixture, PauseHoldsTheBarAndIgnoresTaps) {
    Load();
    PressStart();
    ASSERT_TRUE(h.TapObject("Pause_Click"));
    h.Step(2);
    EXPECT_TRUE(Shown("pausePanel"));
    const float fill = game().timeBar->fillAmount;
    // Longer than the whole 20-second allowance, so a clock that ran on under the pause would end
    // the game here.
    h.StepSeconds(25);
    EXPECT_FALSE(game().game().gameOver());
    EXPECT_FLOAT_EQ(game().timeBar->fillAmount, fill);
    h.Key(KeyCode::P);
    h.Step(2);
    EXPECT_FALSE(Shown("pausePanel"));
    TapNumber(1);
    EXPECT_EQ(game().game().currentValue(), 2);
}

TEST_F(ChimpFixture, HelpOnFirstLaunchHoldsTheGameUntilClosed) {
    Load(/*helpSeen=*/false);
    ASSERT_TRUE(Shown("helperScreen"));
    // The same key is pressed twice in this test, so the open help screen is the only thing that
    // can explain the different outcomes.
    h.Key(KeyCode::Space);
    h.Step(2);
    EXPECT_FALSE(game().game().timerRunning()) << "the help holds the trial";
    ASSERT_TRUE(h.TapObject("closeHelperScreenBTN"));
    h.Step(2);
    h.Key(KeyCode::Space);
    h.Step(2);
    EXPECT_TRUE(game().game().timerRunning()) << "Space starts the trial";
}

// A board that waits for the player lets the screen rest; the trial's time
// bar, once it drains, keeps it awake.
TEST_F(ChimpFixture, ABoardWaitingForThePlayerRestsAndTheTimeBarDoesNot) {
    Load();
    // Gives the tiles' entrance time to finish, since an animation still running would ask for
    // frames too.
    h.StepSeconds(2.0);
    EXPECT_GT(h.engine().SecondsUntilNeeded(), 60.0) << "before the start";
    PressStart();
    TapNumber(1);
    h.Step(2);
    // Zero means that the next frame is wanted at once, which the moving bar needs.
    EXPECT_EQ(h.engine().SecondsUntilNeeded(), 0.0) << "while the time bar drains";
}

}  // namespace
}  // namespace chimp::test
