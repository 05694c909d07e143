// Classic 2048's undo and redo keys, the new-game key's question, and the
// game in progress kept across a visit to the start menu.
#include <filesystem>

#include "engine/services/DataDir.h"
#include "kit/ConfirmPanel.h"
#include "kit/ResumeFile.h"
#include "tests/games/2048classic/Game2048CFixture.h"

namespace classic2048::test {
namespace {

using engine::KeyCode;

// Right turns row 0 into a 4 at the wall (2 + 2, score 4) and slides the 4 of row 1 beneath it;
// the 8 stays in its corner. Down then merges those two 4s in the last column, wherever the new
// tile landed, so both moves are sure to change the board.
constexpr Grid kStart = {{{2, 2, 0, 0}, {0, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 8}}};

// The same panel asks about a new game and about continuing a saved one, so the tests tell the two
// apart by the text of ConfirmYes.
bool PanelUp(Game2048C& g) {
    return g.h.IsActive("confirmPanel");
}

// Each comparison adds 0 or 1. Only the folder itself is searched, not its subfolders.
int DamagedFiles(const std::filesystem::path& dir) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        n += e.path().filename().string().find(".damaged-") != std::string::npos;
    return n;
}

// Shown grids are stored after each move because the new tiles are random: undo and redo must
// bring back the very same tiles, not just the same slide.
TEST(Undo2048C, EveryUndoAndRedoKeyStepsThroughTheMoves) {
    Game2048C g;
    g.Load();
    g.gm().SetBoard(kStart);
    g.Key(MoveDirection::Right);
    const Grid afterRight = g.Shown();
    const int scoreAfterRight = g.Score();
    ASSERT_EQ(scoreAfterRight, 4);
    g.Key(MoveDirection::Down);
    const Grid afterDown = g.Shown();

    g.h.Key(KeyCode::U);
    EXPECT_EQ(g.Shown(), afterRight);
    g.h.Chord(KeyCode::Z, engine::kModCtrl);
    EXPECT_EQ(g.Shown(), kStart);
    EXPECT_EQ(g.Score(), 0);
    // SetBoard's grid is the oldest step, so a further undo leaves it as it is.
    g.h.Key(KeyCode::U);  // nothing before the start
    EXPECT_EQ(g.Shown(), kStart);
    g.ExpectCellsShowBoard();

    g.h.Chord(KeyCode::Z, engine::kModCtrl | engine::kModShift);
    EXPECT_EQ(g.Shown(), afterRight);
    EXPECT_EQ(g.Score(), scoreAfterRight);
    g.h.Chord(KeyCode::Y, engine::kModCtrl);
    EXPECT_EQ(g.Shown(), afterDown);
    g.h.Key(KeyCode::U);
    g.h.Key(KeyCode::R);
    EXPECT_EQ(g.Shown(), afterDown);
    // A new move forgets the redo.
    g.h.Key(KeyCode::U);
    // Two 4s stand at the right wall with room beside them, so Left is sure to be a real move and
    // R has nothing to bring back.
    g.Key(MoveDirection::Left);
    const Grid afterLeft = g.Shown();
    g.h.Key(KeyCode::R);
    EXPECT_EQ(g.Shown(), afterLeft);
}

TEST(Undo2048C, UndoingTheLosingMoveClosesTheEndPanel) {
    Game2048C g;
    g.Load();
    g.gm().SetBoard({{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {0, 4, 2, 8}}});
    // Left changes only row 3, to 4 2 8 and one empty cell, where the new tile must land. A 2
    // there leaves no equal neighbours and loses; a 4 pairs with the 4 above it, so that move is
    // undone and tried again, at most eight times.
    for (int i = 0; i < 8 && g.gm().state != GameState2048C::GameOver; ++i) {
        g.Key(MoveDirection::Left);
        // The undo is skipped once the game is lost, as it would take back the very state the test
        // needs.
        if (g.gm().state != GameState2048C::GameOver) g.h.Key(KeyCode::U);
    }
    ASSERT_EQ(g.gm().state, GameState2048C::GameOver) << "the new tile never lost the game";
    ASSERT_TRUE(g.h.IsActive("gameOverPanel"));
    g.h.Key(KeyCode::U);
    EXPECT_FALSE(g.h.IsActive("gameOverPanel"));
    EXPECT_EQ(g.gm().state, GameState2048C::Playing);
    g.ExpectCellsShowBoard();
}

TEST(NewGame2048C, TheKeyAsksOnlyWhenMovesWouldBeLost) {
    Game2048C g;
    g.Load();
    // No move yet: N starts afresh at once.
    g.h.Key(KeyCode::N);
    EXPECT_FALSE(PanelUp(g));
    g.h.StepSeconds(0.7);
    g.Listen();

    g.gm().SetBoard(kStart);
    g.Key(MoveDirection::Right);
    const Grid played = g.Shown();
    g.h.Key(KeyCode::F2);
    ASSERT_TRUE(PanelUp(g));
    EXPECT_EQ(g.h.TextOf("ConfirmYes"), "NEW GAME");
    // The board takes no move under the question; Backspace keeps playing.
    g.Key(MoveDirection::Left);
    // The row ends hold tiles with gaps to their left, so a Left that got through would show here.
    EXPECT_EQ(g.Shown(), played);
    g.h.Key(KeyCode::Backspace);
    EXPECT_FALSE(PanelUp(g));
    EXPECT_EQ(g.Shown(), played);

    g.h.Key(KeyCode::N);
    ASSERT_TRUE(PanelUp(g));
    g.h.Key(KeyCode::Return);
    // Right may find the tiles already packed, but Down would surely merge the two 4s of the last
    // column. The unchanged board therefore proves that input is refused until the new board
    // comes.
    g.Key(MoveDirection::Right);  // in the moment before the new board: no move, nothing kept
    g.Key(MoveDirection::Down);
    EXPECT_EQ(g.Shown(), played);
    EXPECT_FALSE(engine::DataDir::Exists(tovani::kit::resume::k2048Classic));
    g.h.StepSeconds(0.7);
    EXPECT_EQ(g.gm().board().Score(), 0);
    EXPECT_FALSE(PanelUp(g));
    // Checked again after the wait: a new game without a move leaves nothing to continue.
    EXPECT_FALSE(engine::DataDir::Exists(tovani::kit::resume::k2048Classic));
}

TEST(Resume2048C, LeftWithEscapeAndContinuedToTheEnd) {
    Game2048C g;
    g.Load();
    g.gm().SetBoard(kStart);
    g.Key(MoveDirection::Right);
    g.Key(MoveDirection::Down);
    // The score is 12 here: 4 from Right and 8 from Down. The whole state is compared later, not
    // just the grid.
    const BoardState played = g.gm().board().State();
    g.h.Key(KeyCode::Escape);
    g.h.Step(2);
    ASSERT_EQ(g.h.SceneName(), "CS_StartMenu");

    ASSERT_TRUE(g.h.Load(kScene2048Classic));
    ASSERT_TRUE(PanelUp(g));
    EXPECT_EQ(g.h.TextOf("ConfirmYes"), "CONTINUE");
    EXPECT_EQ(g.gm().board().State(), played);  // shown beneath the question
    g.h.Key(KeyCode::Return);
    EXPECT_FALSE(PanelUp(g));
    EXPECT_EQ(g.gm().board().State(), played);
    EXPECT_EQ(g.Score(), played.score);
    g.ExpectCellsShowBoard();

    // Play on to a loss: nothing is left to continue.
    g.gm().SetBoard({{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {0, 4, 2, 8}}});
    // The same retry as in UndoingTheLosingMoveClosesTheEndPanel: only a new 2 in the last cell
    // loses.
    for (int i = 0; i < 8 && g.gm().state != GameState2048C::GameOver; ++i) {
        g.Key(MoveDirection::Left);
        if (g.gm().state != GameState2048C::GameOver) g.h.Key(KeyCode::U);
    }
    ASSERT_EQ(g.gm().state, GameState2048C::GameOver);
    EXPECT_FALSE(engine::DataDir::Exists(tovani::kit::resume::k2048Classic));
    // With the file gone, loading the scene again asks nothing.
    ASSERT_TRUE(g.h.Load(kScene2048Classic));
    EXPECT_FALSE(PanelUp(g));
}

TEST(Resume2048C, NewGameOnTheQuestionForgetsTheSavedGame) {
    Game2048C g;
    g.Load();
    g.gm().SetBoard(kStart);
    g.Key(MoveDirection::Right);
    // The scene is loaded again without Escape, so the game must be kept without a visit to the
    // menu.
    ASSERT_TRUE(g.h.Load(kScene2048Classic));
    ASSERT_TRUE(g.h.TapObject("ConfirmNo"));
    EXPECT_EQ(g.gm().board().Score(), 0);
    int tiles = 0;
    for (int r = 0; r < kDefaultSize; ++r)
        for (int c = 0; c < kDefaultSize; ++c) tiles += g.gm().board().At(r, c) != 0;
    EXPECT_EQ(tiles, 2);
    g.ExpectCellsShowBoard();
    EXPECT_FALSE(engine::DataDir::Exists(tovani::kit::resume::k2048Classic));
}

TEST(Resume2048C, DamagedFilesAreSetAsideAndANewGameStarts) {
    // Sixteen valid cells, so a case using this grid fails because of another field, or because
    // its size asks for 25 or 9 cells instead.
    const std::string grid16 = "[2,2,0,0,0,4,0,0,0,0,0,0,0,0,0,8]";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"truncated", R"({"version":1,"moves":2,"score":4,"grid":[2,2,0)"},
        {"not an object", "[1,2,3]"},
        {"fifteen cells",
         R"({"version":1,"moves":2,"score":4,"grid":[2,2,0,0,0,4,0,0,0,0,0,0,0,0,8]})"},
        {"seventeen cells",
         R"({"version":1,"moves":2,"score":4,"grid":[2,2,0,0,0,4,0,0,0,0,0,0,0,0,0,8,2]})"},
        {"a tile of 3",
         R"({"version":1,"moves":2,"score":4,"grid":[3,2,0,0,0,4,0,0,0,0,0,0,0,0,0,8]})"},
        {"a huge tile",
         R"({"version":1,"moves":2,"score":4,"grid":[99999999999,2,0,0,0,4,0,0,0,0,0,0,0,0,0,8]})"},
        {"a negative score", R"({"version":1,"moves":2,"score":-4,"grid":)" + grid16 + "}"},
        {"no moves", R"({"version":1,"moves":0,"score":4,"grid":)" + grid16 + "}"},
        {"a text score", R"({"version":1,"moves":2,"score":"4","grid":)" + grid16 + "}"},
        {"another version", R"({"version":7,"moves":2,"score":4,"grid":)" + grid16 + "}"},
        {"an empty board",
         R"({"version":1,"moves":2,"score":4,"grid":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})"},
        {"a huge file", std::string(tovani::kit::resume::kMaxBytes + 10, ' ') + "{}"},
        {"a size of 7", R"({"version":1,"size":7,"moves":2,"score":4,"grid":)" + grid16 + "}"},
        {"a size in words",
         R"({"version":1,"size":"5","moves":2,"score":4,"grid":)" + grid16 + "}"},
        {"a 5 x 5 size with 16 cells",
         R"({"version":1,"size":5,"moves":2,"score":4,"grid":)" + grid16 + "}"},
        {"a 3 x 3 size with 16 cells",
         R"({"version":1,"size":3,"moves":2,"score":4,"grid":)" + grid16 + "}"},
    };
    // Each case gets its own game, and the count of one damaged file below relies on a data folder
    // that starts without any.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game2048C g;
        // The file must be in place before Load, which is when it is read.
        ASSERT_TRUE(engine::DataDir::WriteText(tovani::kit::resume::k2048Classic, c.text));
        g.Load();
        EXPECT_FALSE(PanelUp(g));
        EXPECT_EQ(g.gm().board().Score(), 0);
        EXPECT_EQ(g.gm().state, GameState2048C::Playing);
        // The old name is free again and one renamed file remains: the damaged text is kept, but
        // the next load won't meet it.
        EXPECT_FALSE(engine::DataDir::Exists(tovani::kit::resume::k2048Classic));
        EXPECT_EQ(DamagedFiles(g.h.dataDir()), 1);
        EXPECT_TRUE(g.h.log().Contains("holds no valid game"));
    }
}

}  // namespace
}  // namespace classic2048::test
