// Whole games of falling 2048 through the real scene: the start screen, a
// game played to its end with the score and the stored best, the game-over
// screen, pause, restart, and leaving and coming back.
#include "FallingFixture.h"

namespace _2048FALLING::test {
namespace {

using engine::KeyCode;
using engine::Time;

TEST_F(FallingFixture, CellsAreSortedInNaturalOrderRowByRow) {
    Load();
    // The cell number is row * 5 + column + 1, so [1][4] is Cell10. Sorted as plain text, Cell10
    // to Cell13 would follow Cell1 and [0][4] would hold Cell13.
    EXPECT_EQ(board().AllTiles[0][0]->name(), "Cell1");
    EXPECT_EQ(board().AllTiles[0][4]->name(), "Cell5");
    EXPECT_EQ(board().AllTiles[1][4]->name(), "Cell10");
    EXPECT_EQ(board().AllTiles[4][4]->name(), "Cell25");
    ASSERT_EQ(board().EmplyTiles.size(), 5u);
    EXPECT_EQ(board().EmplyTiles[2]->name(), "Cell3");
    // Column 0 is drawn at the right, so the tile follows the finger.
    EXPECT_GT(h.CenterOf(h.Find("Cell1")).x, h.CenterOf(h.Find("Cell5")).x);
    // Cell21 is row 4, column 0. Screen y grows with the row, so a falling tile moves towards
    // larger y.
    EXPECT_LT(h.CenterOf(h.Find("Cell1")).y, h.CenterOf(h.Find("Cell21")).y);
}

TEST_F(FallingFixture, StartScreenHoldsTheFirstTileUntilPlay) {
    Load();
    EXPECT_EQ(state(), GameState2048::Prepare);
    for (const char* name : {"StartGame", "title", "gameOverOverlay", "menuButtons", "header"})
        EXPECT_TRUE(Shown(name)) << name;
    for (const char* name : {"RestartGame", "whiteCurtain", "pausePanel", "scorePanel",
                             "gameOverTitle", "characterSelectionScreen"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Shown(0, 2), 2);
    EXPECT_EQ(well().At(0, well().isColRandom), kMarker);
    // Three seconds would be five fall steps of 0.6 s; the tile stays in row 0 because the time
    // scale is 0.
    h.StepSeconds(3);
    EXPECT_EQ(well().isRow, 0) << "the first tile waits at the top";
    // Keys and drags on the start screen move nothing.
    h.Key(KeyCode::LeftArrow);
    // 440 pixels to the left are more than two column widths of 184, so this drag would move the
    // tile if the start screen let it through.
    h.Drag(540, 900, 100, 900, 0.3);
    EXPECT_EQ(well().isCol, 2);

    ASSERT_TRUE(h.TapObject("StartGame"));
    h.Step(2);
    EXPECT_EQ(state(), GameState2048::Playing);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(Shown("whiteCurtain"));
    h.StepSeconds(0.4);
    EXPECT_FALSE(Shown("whiteCurtain"));
    EXPECT_TRUE(Shown("scorePanel"));
    EXPECT_FALSE(Shown("gameOverOverlay"));
    EXPECT_FALSE(Shown("StartGame"));
    // With the 0.4 s above, more than one 0.6 s step has passed since the tap, so the tile must
    // have left row 0.
    h.StepSeconds(0.7);
    EXPECT_GE(well().isRow, 1) << "falling";
    ExpectCellsShowWell();
}

TEST_F(FallingFixture, PlayedToGameOverWithTheBestScoreKept) {
    constexpr int kOldBest = 40;
    // The old best has to be stored before Load, because the scene shows it as soon as it is up.
    h.prefs().SetInt(keys::kHighScore, kOldBest);
    Load();
    EXPECT_EQ(h.TextOf("bestScoreText"), std::to_string(kOldBest));
    Play();
    int frames = 0;
    bool beaten = false;
    // The cap of 18000 frames, ten minutes at 30 fps, turns a game that never ends into a failed
    // state check below instead of a hang.
    while (state() == GameState2048::Playing && frames < 30 * 600) {
        // One key every 41 frames, alternating: left at frame 3, right at 44, left again at 85.
        // This spreads the tiles over the columns.
        if (frames % 41 == 3) h.Key(frames % 82 < 41 ? KeyCode::LeftArrow : KeyCode::RightArrow);
        h.Step();
        ++frames;
        const int s = score().Score();
        ASSERT_EQ(h.TextOf("scoreText"), std::to_string(s));
        // The best is stored during the game, not at its end: with a score of 28 it stays 40, with
        // 52 it is 52 in the same frame. The default of -1 makes a missing key fail.
        ASSERT_EQ(h.prefs().GetInt(keys::kHighScore, -1), std::max(kOldBest, s));
        // Whether this game passes 40 is recorded, not assumed. A score of exactly 40 is no new
        // best.
        beaten = beaten || s > kOldBest;
    }
    ASSERT_EQ(state(), GameState2048::GameOver);
    EXPECT_EQ(well().gameState, GameState2048::GameOver);
    EXPECT_GT(score().Score(), 0);
    EXPECT_EQ(Count("gameOver"), 1);
    EXPECT_GT(Count("audioClipScore"), 0);
    EXPECT_GT(Count("audioClipCol"), 0);
    ExpectCellsShowWell();
    // A tile rests in the top row.
    bool topTaken = false;
    // Only values above 0 are tiles; an empty cell is 0.
    for (int c = 0; c < maxCol; ++c) topTaken = topTaken || well().At(0, c) > 0;
    EXPECT_TRUE(topTaken);

    EXPECT_FALSE(Shown("RestartGame")) << "the game-over screen comes a second later";
    h.StepSeconds(1.1);
    for (const char* name :
         {"gameOverOverlay", "gameOverTitle", "RestartGame", "menuButtons", "scorePanel", "header"})
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_FALSE(Shown("title"));
    EXPECT_FALSE(Shown("StartGame"));
    EXPECT_EQ(h.TextOf("finalScoreText"), std::to_string(score().Score()));
    EXPECT_EQ(Shown("newBestMarker"), beaten);
    EXPECT_EQ(score().HasNewHighScore(), beaten);

    // Nothing changes any more: keys, drags, pause, time.
    const Grid last = well().AllTiles();
    const int finalScore = score().Score();
    h.Key(KeyCode::LeftArrow);
    h.Key(KeyCode::P);
    h.Drag(300, 900, 900, 900, 0.3);
    h.StepSeconds(3);
    EXPECT_EQ(well().AllTiles(), last);
    EXPECT_EQ(score().Score(), finalScore);
    // P has no effect once the game is over, so no pause panel may cover the final screen.
    EXPECT_FALSE(Shown("pausePanel"));
    EXPECT_EQ(Count("gameOver"), 1);

    // Play again: a new game at once, the best kept.
    const int best = score().HighScore();
    ASSERT_TRUE(h.TapObject("RestartGame"));
    // Eight frames are enough for the reload but less than one fall step, so the new tile is still
    // in row 0 for the last check.
    h.Step(8);
    EXPECT_EQ(state(), GameState2048::Playing);
    EXPECT_FALSE(Shown("gameOverOverlay"));
    EXPECT_EQ(score().Score(), 0);
    EXPECT_EQ(score().HighScore(), best);
    EXPECT_EQ(h.TextOf("bestScoreText"), std::to_string(best));
    EXPECT_EQ(well().At(0, 2), 2);
}

TEST_F(FallingFixture, PauseStopsEverythingAndRestartSkipsTheStartScreen) {
    Load();
    Play();
    // 1.3 s holds two fall steps, so the pause catches the tile in mid-fall.
    h.StepSeconds(1.3);
    ASSERT_TRUE(h.TapObject("pauseFalling"));
    h.Step();
    EXPECT_TRUE(Shown("pausePanel"));
    EXPECT_EQ(Time::timeScale(), 0);
    const Grid paused = well().AllTiles();
    const int row = well().isRow;
    h.Key(KeyCode::LeftArrow);
    h.Drag(300, 900, 900, 900, 0.3);
    h.StepSeconds(3);
    EXPECT_EQ(well().AllTiles(), paused);
    EXPECT_EQ(well().isRow, row);
    // Pausing stops the clock and shows a panel; the game state itself stays Playing.
    EXPECT_EQ(state(), GameState2048::Playing);

    ASSERT_TRUE(h.TapObject("unpauseFalling"));
    // Again time for two steps, so the grid must differ from the paused one if the clock runs.
    h.StepSeconds(1.3);
    EXPECT_FALSE(Shown("pausePanel"));
    EXPECT_NE(well().AllTiles(), paused);

    // P pauses too; restart from the pause panel reloads the game at once.
    h.Key(KeyCode::P);
    h.Step();
    ASSERT_TRUE(Shown("pausePanel"));
    // The full path names the button on the pause card; the game-over screen has a RestartGame of
    // its own.
    ASSERT_TRUE(h.TapObject("mainCanvas/pausePanel/Card/RestartGame"));
    h.Step(8);
    // The flag is static and outlives the scene, so the reloaded scene has to clear it after
    // reading it.
    EXPECT_FALSE(GameManager2048::isRestart) << "the new scene took the flag";
    EXPECT_EQ(state(), GameState2048::Playing);
    EXPECT_FALSE(Shown("StartGame"));
    EXPECT_FALSE(Shown("pausePanel"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(score().Score(), 0);
    EXPECT_EQ(well().At(0, 2), 2);
    // 0.7 s plus the eight frames above is more than one step of 0.6 s and less than two, hence
    // exactly row 1.
    h.StepSeconds(0.7);
    EXPECT_EQ(well().isRow, 1) << "the first tile falls at once";
}

// The start screen shows the best score kept, once there is one; the game
// screen shows it in its own box instead.
TEST_F(FallingFixture, TheStartScreenShowsTheBestScore) {
    struct Case {
        int stored;  // -1: never stored
        const char* shown;
    };
    for (const Case& c : {Case{-1, ""}, Case{0, ""}, Case{364, "BEST 364"}, Case{12, "BEST 12"}}) {
        SCOPED_TRACE(c.stored);
        UIManager2048::wasShowStartUI = false;
        if (c.stored >= 0) h.prefs().SetInt(keys::kHighScore, c.stored);
        Load();
        ASSERT_TRUE(Shown("StartGame"));
        EXPECT_EQ(h.TextOf("startBestText"), c.shown);
        EXPECT_TRUE(Shown("startBestText"));
        Play();
        EXPECT_FALSE(Shown("startBestText"));
        h.prefs().DeleteKey(keys::kHighScore);
    }
    // A best set in a game shows on the next visit's start screen.
    UIManager2048::wasShowStartUI = false;
    Load();
    Play();
    ASSERT_TRUE(PlayToTheEnd());
    const int best = score().HighScore();
    ASSERT_GT(best, 0);
    h.Key(KeyCode::Escape);
    h.Step(2);
    Load();
    EXPECT_EQ(h.TextOf("startBestText"), "BEST " + std::to_string(best));
}

TEST_F(FallingFixture, LeavingShowsTheStartScreenOnTheNextVisit) {
    for (const char* leave : {"Escape", "HomeBTNGameReset"}) {
        SCOPED_TRACE(leave);
        // This static flag carries over from the pass before, so it is reset to let each way of
        // leaving start alike.
        UIManager2048::wasShowStartUI = false;
        Load();
        EXPECT_TRUE(UIManager2048::wasShowStartUI);
        if (std::string(leave) == "Escape") {
            Play();
            // Escape is tried in a running game, the home button from the start screen, so leaving
            // is covered in both states.
            h.Key(KeyCode::Escape);
        } else {
            ASSERT_TRUE(h.TapObject("mainCanvas/menuButtons/HomeBTNGameReset"));
        }
        h.Step(2);
        EXPECT_EQ(h.SceneName(), "CS_StartMenu");
        // Leaving must clear the flag; the Load below relies on that to show the start screen
        // again.
        EXPECT_FALSE(UIManager2048::wasShowStartUI);
        Load();
        EXPECT_TRUE(Shown("StartGame"));
        EXPECT_EQ(state(), GameState2048::Prepare);
    }
}

// Steering: the arrow keys move the tile the way they point on screen; a
// drag moves it one column per column width and stops at the walls.
TEST_F(FallingFixture, KeysAndDragsSteerTheTile) {
    Load();
    Play();
    // Looks the cell up anew on each call, since both the row and the column of the tile change
    // between calls.
    const auto tileX = [&] {
        return h.CenterOf(board().AllTiles[well().isRow][well().isCol]->gameObject()).x;
    };
    const float x0 = tileX();
    h.Key(KeyCode::LeftArrow);
    // 100 pixels is over half a column width of 184, so the check needs a real column move but not
    // the exact layout.
    EXPECT_LT(tileX(), x0 - 100);
    h.Key(KeyCode::RightArrow);
    h.Key(KeyCode::RightArrow);
    // One key left and two right leave the tile one column to the right of its start: column 2,
    // then 3, 2 and 1.
    EXPECT_GT(tileX(), x0 + 100);
    const int col = well().isCol;
    // Three columns towards the left edge in one steady drag.
    h.Drag(800, 1000, 800 - 3.2f * 184, 1000, 1.0);
    // 3.2 column widths give three columns, the extra 0.2 making sure the third one is reached.
    // From column 1 that is column 4, at the left wall.
    EXPECT_EQ(well().isCol, std::min(col + 3, 4));
    // 800 pixels are about 4.3 column widths, enough to cross all the way from column 4 to column
    // 0.
    h.Drag(200, 1000, 1000, 1000, 1.0);
    EXPECT_EQ(well().isCol, 0);
    ExpectCellsShowWell();
}

}  // namespace
}  // namespace _2048FALLING::test
