/*
 * Plays the Lights scene on the headless harness through taps and keys, then checks the panels and
 * texts on screen, the board and the stored prefs. Each test loads the scene through Load(), which
 * marks the help as seen unless told otherwise, because an open help panel holds the board. Tests
 * that play to a win take their presses from Solution(), which searches on copies of the board and
 * leaves the real one alone. Input is followed by h.Step(), so the scene has run before its state
 * is read.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/games/template/LightsFixture.h"

namespace lights::test {
namespace {

using engine::KeyCode;

TEST_F(LightsFixture, ABoardSolvedByTapsShowsTheWinAndKeepsTheBest) {
    Load();
    EXPECT_FALSE(Shown("winPanel"));
    const std::vector<int> presses = Solution();
    // An empty list would mean a board dealt already solved, with no tap to bring up the win.
    ASSERT_FALSE(presses.empty());
    for (int i : presses) {
        // Lamp names carry row and column: index 5 is Lamp1_2.
        ASSERT_TRUE(h.TapObject("Lamp" + std::to_string(i / 3) + "_" + std::to_string(i % 3)));
        h.Step(2);
    }
    EXPECT_TRUE(Shown("winPanel"));
    EXPECT_EQ(Text("winMoves"), std::to_string(presses.size()));
    EXPECT_EQ(h.prefs().GetInt(keys::kBestMoves), static_cast<int>(presses.size()));
    EXPECT_EQ(h.prefs().GetInt(keys::kSolved), 1);

    // Taps behind the win panel do nothing; PLAY AGAIN deals a new board.
    h.Tap(120, 1400);  // a lamp, beside the card
    h.Step(2);
    EXPECT_EQ(game().board().moves(), static_cast<int>(presses.size()));
    ASSERT_TRUE(h.TapObject("GameUI/winPanel/Card/RestartGame"));
    h.Step(2);
    EXPECT_FALSE(Shown("winPanel"));
    EXPECT_FALSE(game().board().IsSolved());
    EXPECT_EQ(Text("movesText"), "0");
}

TEST_F(LightsFixture, TheKeyboardAlonePlaysABoardToTheEnd) {
    Load();
    // Solution() runs once, before the first press, so the list does not change while the board
    // does.
    for (int i : Solution()) {
        // The cursor walks to the row first and then to the column, with a step after each key so
        // that the next check reads its new position.
        GridCell target = GridCell::FromIndex(i, 3);
        while (game().cursorCell().row < target.row) h.Key(KeyCode::DownArrow), h.Step();
        while (game().cursorCell().row > target.row) h.Key(KeyCode::UpArrow), h.Step();
        while (game().cursorCell().col < target.col) h.Key(KeyCode::RightArrow), h.Step();
        while (game().cursorCell().col > target.col) h.Key(KeyCode::LeftArrow), h.Step();
        h.Key(KeyCode::Space);
        h.Step(2);
    }
    EXPECT_TRUE(game().board().IsSolved());
    EXPECT_TRUE(Shown("winPanel"));
}

TEST_F(LightsFixture, AWorseSolutionKeepsTheStoredBest) {
    // Stored before loading. A dealt board needs at least one press, so no win can get below 1.
    h.prefs().SetInt(keys::kBestMoves, 1);
    Load();
    for (int i : Solution()) {
        h.TapObject("Lamp" + std::to_string(i / 3) + "_" + std::to_string(i % 3));
        h.Step(2);
    }
    ASSERT_TRUE(Shown("winPanel"));
    EXPECT_EQ(h.prefs().GetInt(keys::kBestMoves), 1);
    EXPECT_EQ(Text("bestText"), "1");
}

TEST_F(LightsFixture, HelpOnFirstLaunchHoldsTheBoardUntilClosed) {
    Load(/*tutorialSeen=*/false);
    ASSERT_TRUE(Shown("Lightstutorial"));
    // The result of this tap is not asserted, since the help panel covers the board; what matters
    // is that no move is counted.
    h.TapObject("Lamp1_1");
    h.Step(2);
    EXPECT_EQ(game().board().moves(), 0);
    ASSERT_TRUE(h.TapObject("CloseLightstutorial"));
    h.Step(2);
    EXPECT_FALSE(Shown("Lightstutorial"));
    EXPECT_EQ(h.prefs().GetInt(kTutorialInfo.key), 1);
    h.TapObject("Lamp1_1");
    h.Step(2);
    EXPECT_EQ(game().board().moves(), 1);
}

// Escape back to the start menu is checked for every game by the contract
// suite (tests/games/contract).
TEST_F(LightsFixture, PauseStopsTheBoard) {
    Load();
    ASSERT_TRUE(h.TapObject("OpenPauseDialog"));
    h.Step(2);
    EXPECT_TRUE(Shown("pausePanel"));
    h.Key(KeyCode::Space);
    h.Step(2);
    EXPECT_EQ(game().board().moves(), 0);
    ASSERT_TRUE(h.TapObject("ClosePauseDialog"));
    h.Step(2);
    EXPECT_FALSE(Shown("pausePanel"));
    // The count must reach 1, not 2: the Space pressed during the pause is dropped, not kept for
    // later.
    h.Key(KeyCode::Space);
    h.Step(2);
    EXPECT_EQ(game().board().moves(), 1);
}

}  // namespace
}  // namespace lights::test
