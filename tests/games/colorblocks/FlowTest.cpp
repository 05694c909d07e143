// The game flow of Color Blocks through the scene: pause, restart, the end
// test and the game-over sequence, the best score, the help panel and the
// back key.
#include "BlocksFixture.h"
#include "engine/core/Time.h"
#include "kit/PrefKeys.h"

namespace colorblocks::test {
namespace {

using C = pentominoColor;

// Fills the board's colours so that only the cells in `free` are free, in a
// pattern without same-colour neighbours (nothing clears).
void FillBoardExcept(GameManagerBlocks& gm, const std::vector<CellIndex>& free) {
    for (int r = 0; r < gm.board.Rows(); ++r) {
        for (int c = 0; c < gm.board.Columns(); ++c) {
            gm.board.Set({r, c}, static_cast<C>((r + c) % 2 + 1));
        }
    }
    for (CellIndex cell : free) gm.board.Free(cell);
}

TEST_F(BlocksFixture, PauseFreezesTheBoardAndIgnoresThePointerUntilResumed) {
    Play();
    PentominoHolder* piece = SetPiece(0, 18, {C::Green});
    ASSERT_TRUE(h.TapObject("pauseBtn"));
    h.Step(2);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::Paused);
    EXPECT_TRUE(Shown("pauseDialog"));
    EXPECT_FALSE(Shown("pentominoBar"));
    // A drag over the board while paused does nothing.
    DragTo(piece, 0, {5, 5});
    EXPECT_EQ(gm().board.OccupiedCount(), 0);
    EXPECT_EQ(Piece(0), piece);
    ASSERT_TRUE(h.TapObject("ClosePauseDialog"));
    h.Step(2);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::Playing);
    EXPECT_FALSE(Shown("pauseDialog"));
    EXPECT_EQ(gm().gridUnitList.size(), 100u);  // the same board, not a new one
    EXPECT_EQ(Piece(0), piece);
    DragTo(piece, 0, {5, 5});
    EXPECT_EQ(gm().board.ColorAt({5, 5}), C::Green);
}

TEST_F(BlocksFixture, RestartReloadsAndStartsTheNewGameAtOnceKeepingTheBest) {
    Play();
    h.prefs().SetInt(keys::kHighScore, 2);
    score().Reset();
    Occupy({0, 0}, C::Red);
    Occupy({0, 1}, C::Red);
    Occupy({0, 2}, C::Red);
    ASSERT_EQ(score().Score(), 3);
    EXPECT_EQ(h.prefs().GetInt(keys::kHighScore, 0), 3);  // stored the moment it was beaten
    ASSERT_TRUE(h.TapObject("pauseBtn"));
    h.Step(1);
    ASSERT_TRUE(h.TapObject("RestartGame"));
    h.StepSeconds(0.4);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::Playing);
    EXPECT_FALSE(Shown("title"));
    EXPECT_FALSE(Shown("playBtn"));
    EXPECT_TRUE(Shown("pauseBtn"));
    EXPECT_EQ(score().Score(), 0);
    EXPECT_EQ(score().HighScore(), 3);
    EXPECT_EQ(h.TextOf("bestScore"), "3");
    EXPECT_EQ(gm().board.OccupiedCount(), 0);
    EXPECT_EQ(bar().PieceCount(), 3);
    EXPECT_FALSE(GameManagerBlocks::isRestart);
}

TEST_F(BlocksFixture, LeavingDuringTheRestartWaitDoesNotSkipTheNextStartScreen) {
    Play();
    ASSERT_TRUE(h.TapObject("pauseBtn"));
    h.Step(1);
    ASSERT_TRUE(h.TapObject("RestartGame"));
    h.Key(engine::KeyCode::Escape);
    h.Step(2);
    ASSERT_EQ(h.SceneName(), "CS_StartMenu");
    ASSERT_TRUE(h.Load(kSceneName));
    h.Step(2);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::Prepare);
    EXPECT_TRUE(Shown("playBtn"));
}

TEST_F(BlocksFixture, NoPieceFittingAnywhereEndsTheGameWithNoticeThenResult) {
    Play();
    // One free domino slot, vertical; the bar holds one horizontal domino
    // and two I pentominoes: only the domino fits, and only turned.
    FillBoardExcept(gm(), {{4, 4}, {5, 4}});
    SetPiece(0, 19, {C::Red, C::Green});
    SetPiece(1, 0, {C::Red, C::Green, C::Red, C::Green, C::Red});
    SetPiece(2, 0, {C::Red, C::Green, C::Red, C::Green, C::Red});
    gm().OnBarHasBeenRefilled();
    h.StepSeconds(2.5);
    EXPECT_FALSE(gm().NoMoreMovesGO);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::Playing)
        << "a piece that fits turned keeps the game";

    gm().board.Set({5, 4}, C::Blue);  // now not even the domino fits
    gm().OnBarHasBeenRefilled();
    h.StepSeconds(0.6);
    EXPECT_TRUE(gm().NoMoreMovesGO);
    EXPECT_TRUE(Shown("NoMoreMovesBlockUI"));
    h.StepSeconds(1.5);
    EXPECT_FALSE(Shown("NoMoreMovesBlockUI"));
    EXPECT_EQ(gm().gameState(), GameStateBlocks::GameOver);
    EXPECT_EQ(Count("game_over"), 1);
    EXPECT_FALSE(Shown("gameOverTitle"));  // the result comes 1 s later
    h.StepSeconds(1.1);
    EXPECT_TRUE(Shown("gameOverTitle"));
    EXPECT_TRUE(Shown("restartBtn"));
    EXPECT_TRUE(Shown("score"));
    EXPECT_FALSE(Shown("newBestScore"));
    EXPECT_FALSE(Shown("pauseBtn"));
    EXPECT_TRUE(gm().gridUnitList.empty());  // the board is gone, every piece with it
    EXPECT_EQ(bar().PieceCount(), 0);
    h.Step(1);
    EXPECT_EQ(gm().gridRoot->childCount(), 0);
    EXPECT_EQ(gm().pieceRoot->childCount(), 0);
}

TEST_F(BlocksFixture, SeveralPendingEndTestsStartTheGameOverOnlyOnce) {
    Play();
    FillBoardExcept(gm(), {});
    int gameOvers = 0;
    gm().GameStateChanged.AddListener([&](GameStateBlocks now, GameStateBlocks) {
        gameOvers += now == GameStateBlocks::GameOver;
    });
    gm().OnBarHasBeenRefilled();
    h.Step(3);
    gm().OnBarHasBeenRefilled();
    gm().ClearPentomino();  // a placement's own end test
    h.StepSeconds(1.0);
    gm().OnBarHasBeenRefilled();  // one more that comes due during the notice
    h.StepSeconds(4);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(Count("game_over"), 1);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::GameOver);
}

TEST_F(BlocksFixture, AnEndTestDueDuringPauseWaitsForTheGameToGoOn) {
    Play();
    FillBoardExcept(gm(), {});
    gm().OnBarHasBeenRefilled();
    ASSERT_TRUE(h.TapObject("pauseBtn"));
    h.StepSeconds(3);
    EXPECT_FALSE(gm().NoMoreMovesGO);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::Paused);
    ASSERT_TRUE(h.TapObject("ClosePauseDialog"));
    h.StepSeconds(0.2);
    EXPECT_TRUE(gm().NoMoreMovesGO);
    h.StepSeconds(3);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::GameOver);
}

TEST_F(BlocksFixture, EndGameFromThePauseDialogShowsTheResultWithTheNewBest) {
    Play();
    Occupy({2, 2}, C::Blue);
    Occupy({2, 3}, C::Blue);
    Occupy({2, 4}, C::Blue);
    ASSERT_TRUE(score().HasNewHighScore());
    ASSERT_TRUE(h.TapObject("pauseBtn"));
    h.Step(1);
    ASSERT_TRUE(h.TapObject("BackToMainMenu"));
    h.Step(1);
    EXPECT_FALSE(Shown("pauseDialog"));
    EXPECT_FALSE(Shown("pauseBtn"));
    EXPECT_TRUE(Shown("NoMoreMovesBlockUI"));
    h.StepSeconds(2.7);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::GameOver);
    EXPECT_TRUE(Shown("gameOverTitle"));
    EXPECT_TRUE(Shown("newBestScore"));
    EXPECT_EQ(h.TextOf("score"), "3");
    EXPECT_EQ(h.prefs().GetInt(keys::kHighScore, 0), 3);
    // Input after the end does nothing harmful.
    h.Tap(540, 900);
    h.Key(engine::KeyCode::R);
    h.Step(5);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::GameOver);
    ASSERT_TRUE(h.TapObject("restartBtn"));
    h.StepSeconds(0.4);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::Playing);
    EXPECT_EQ(score().Score(), 0);
}

TEST_F(BlocksFixture, ACorruptStoredBestReadsAsZero) {
    h.prefs().SetInt(keys::kHighScore, -40);
    Load();
    EXPECT_EQ(score().HighScore(), 0);
    EXPECT_EQ(h.TextOf("bestScore"), "0");
}

TEST_F(BlocksFixture, TheHelpButtonOpensTheHelpAgain) {
    Load();
    EXPECT_FALSE(Shown("BlocksTutorial"));
    ASSERT_TRUE(h.TapObject("OpenSlidingtutorial"));
    h.Step(1);
    EXPECT_TRUE(Shown("BlocksTutorial"));
}

// The scene asks for 30 frames a second; the start menu gets its own rate back.
TEST_F(BlocksFixture, LeavingEndsTheFrameRateRequest) {
    Play();
    ASSERT_EQ(engine::Application::targetFrameRate(), 30);
    h.Key(engine::KeyCode::Escape);
    h.Step(2);
    ASSERT_EQ(h.SceneName(), "CS_StartMenu");
    EXPECT_NE(engine::Application::targetFrameRate(), 30);
}

}  // namespace
}  // namespace colorblocks::test
