// Classic 2048 on every board size: the size buttons, each size's own best
// score, undo and redo, and the game in progress continued at its size.
#include <string>

#include "engine/services/DataDir.h"
#include "games/2048classic/rules/Sizes.h"
#include "kit/ResumeFile.h"
#include "tests/games/2048classic/Game2048CFixture.h"

namespace classic2048::test {
namespace {

using engine::KeyCode;

bool PanelUp(Game2048C& g) {
    return g.h.IsActive("confirmPanel");
}

// Two 64s in the top left corner of an n x n board: Left merges them for 128.
Grid TwoSixtyFours(int n) {
    Grid grid(n);
    grid[0][0] = 64;
    grid[0][1] = 64;
    grid[n - 1][n - 1] = 2;
    return grid;
}

std::string Cell(int r, int c) {
    return "Cell_" + std::to_string(r) + "_" + std::to_string(c);
}

TEST(Sizes2048C, EachSizeShowsItsOwnBestKeepsItAndResumesAtItsSize) {
    for (const BoardSize& size : kBoardSizes) {
        const int n = size.size;
        SCOPED_TRACE(std::string(size.name));
        Game2048C g;
        // Every size has a best of its own already: 10 x its side.
        for (const BoardSize& other : kBoardSizes)
            g.h.prefs().SetInt(std::string(other.bestKey), 10 * other.size);
        g.h.prefs().SetInt(kBoardSizeKey, n);
        g.Load();
        ASSERT_EQ(g.gm().size, n);
        ASSERT_EQ(g.gm().board().Size(), n);
        EXPECT_NE(g.h.Find(Cell(n - 1, n - 1)), nullptr);
        EXPECT_EQ(g.h.Find(Cell(n, 0)), nullptr);
        EXPECT_EQ(g.h.Find(Cell(0, n)), nullptr);
        EXPECT_EQ(g.h.TextOf("HighScoreText"), std::to_string(10 * n));
        g.ExpectCellsShowBoard();

        g.gm().SetBoard(TwoSixtyFours(n));
        g.Key(MoveDirection::Left);
        EXPECT_EQ(g.Score(), 128);
        EXPECT_EQ(g.h.TextOf("HighScoreText"), "128");
        for (const BoardSize& other : kBoardSizes)
            EXPECT_EQ(g.h.prefs().GetInt(std::string(other.bestKey)),
                      other.size == n ? 128 : 10 * other.size)
                << other.bestKey;
        const BoardState played = g.gm().board().State();

        // Leave and come back, with the chosen size changed behind the
        // game's back: the game continues at its own size.
        g.h.Key(KeyCode::Escape);
        g.h.Step(2);
        g.h.prefs().SetInt(kBoardSizeKey, n == 6 ? 3 : 6);
        ASSERT_TRUE(g.h.Load(kScene2048Classic));
        ASSERT_TRUE(PanelUp(g));
        ASSERT_EQ(g.gm().size, n);
        g.h.Key(KeyCode::Return);  // CONTINUE
        EXPECT_EQ(g.gm().board().State(), played);
        EXPECT_EQ(g.h.TextOf("HighScoreText"), "128");
        EXPECT_EQ(g.h.TextOf("ScoreText"), "128");
        g.ExpectCellsShowBoard();

        // A new game stays at the size continued and keeps its best.
        g.h.Key(KeyCode::N);
        ASSERT_TRUE(PanelUp(g));
        g.h.Key(KeyCode::Return);
        g.h.StepSeconds(0.7);
        EXPECT_EQ(g.gm().size, n);
        EXPECT_EQ(g.gm().board().Score(), 0);
        EXPECT_EQ(g.h.TextOf("HighScoreText"), "128");
        EXPECT_EQ(g.h.prefs().GetInt(kBoardSizeKey), n);
    }
}

TEST(Sizes2048C, EverySizeFillsTheBoardWithEqualSquaresAndItsNumbersFit) {
    for (const BoardSize& size : kBoardSizes) {
        const int n = size.size;
        SCOPED_TRACE(std::string(size.name));
        Game2048C g;
        g.h.prefs().SetInt(kBoardSizeKey, n);
        g.Load();
        g.h.Step();
        const engine::Rect first = g.Cell(0, 0)->transform()->WorldRect();
        const engine::Rect last = g.Cell(n - 1, n - 1)->transform()->WorldRect();
        const engine::Rect board = g.h.Find("Board")->transform()->WorldRect();
        // Padded by 24 on every side, the gaps between cells alike.
        EXPECT_NEAR(first.x, board.x + 24, 0.5);
        EXPECT_NEAR(last.x + last.width, board.x + board.width - 24, 0.5);
        EXPECT_NEAR(last.y, board.y + 24, 0.5);
        EXPECT_NEAR(first.width, first.height, 0.01);
        const float step = (last.x - first.x) / static_cast<float>(n - 1);
        EXPECT_GT(step - first.width, 10);
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                const engine::Rect rect = g.Cell(r, c)->transform()->WorldRect();
                EXPECT_NEAR(rect.x, first.x + step * static_cast<float>(c), 0.01);
                EXPECT_NEAR(rect.y, first.y - step * static_cast<float>(r), 0.01);
                EXPECT_NEAR(rect.width, first.width, 0.01);
            }
        }
        // The longest numbers a game reaches stay inside their tile and readable.
        Tile2048C* tile = g.Cell(n - 1, 0);
        for (int value : {2, 128, 1024, 2048}) {
            tile->SetNumber(value);
            g.h.Step();
            const int font = tile->TileText->fontSize;
            EXPECT_GE(font, 40) << value;
            EXPECT_LT(0.6f * static_cast<float>(font * std::to_string(value).size()),
                      tile->TileImage->transform()->rect().width - 12)
                << value;
        }
    }
}

TEST(Sizes2048C, UndoAndRedoWorkOnEverySize) {
    for (const BoardSize& size : kBoardSizes) {
        const int n = size.size;
        SCOPED_TRACE(std::string(size.name));
        Game2048C g;
        g.h.prefs().SetInt(kBoardSizeKey, n);
        g.Load();
        const Grid start = TwoSixtyFours(n);
        g.gm().SetBoard(start);
        g.Key(MoveDirection::Left);
        const Grid afterLeft = g.Shown();
        EXPECT_TRUE(IsSlidPlusOneTile(Slid(start, MoveDirection::Left), afterLeft));
        g.Key(MoveDirection::Down);
        const Grid afterDown = g.Shown();

        g.h.Key(KeyCode::U);
        EXPECT_EQ(g.Shown(), afterLeft);
        g.h.Key(KeyCode::U);
        EXPECT_EQ(g.Shown(), start);
        EXPECT_EQ(g.Score(), 0);
        g.h.Key(KeyCode::R);
        g.h.Key(KeyCode::R);
        EXPECT_EQ(g.Shown(), afterDown);
        EXPECT_EQ(g.Score(), 128);
        g.ExpectCellsShowBoard();
    }
}

TEST(Sizes2048C, TheSizeButtonsStartANewGameAskingWhenMovesWouldBeLost) {
    Game2048C g;
    g.Load();
    ASSERT_EQ(g.gm().size, kDefaultSize);
    EXPECT_FALSE(g.h.prefs().HasKey(kBoardSizeKey));

    // No move yet: the new size comes at once.
    ASSERT_TRUE(g.h.TapObject("Size5x5"));
    EXPECT_FALSE(PanelUp(g));
    g.h.StepSeconds(0.7);
    ASSERT_EQ(g.gm().size, 5);
    EXPECT_EQ(g.h.prefs().GetInt(kBoardSizeKey), 5);

    // With a move made the player is asked; keeping the game keeps the size.
    g.gm().SetBoard(TwoSixtyFours(5));
    g.Key(MoveDirection::Left);
    const Grid played = g.Shown();
    ASSERT_TRUE(g.h.TapObject("Size3x3"));
    ASSERT_TRUE(PanelUp(g));
    EXPECT_EQ(g.h.TextOf("ConfirmYes"), "NEW GAME");
    ASSERT_TRUE(g.h.TapObject("ConfirmNo"));
    g.h.StepSeconds(0.7);
    EXPECT_EQ(g.gm().size, 5);
    EXPECT_EQ(g.Shown(), played);
    EXPECT_EQ(g.h.prefs().GetInt(kBoardSizeKey), 5);

    ASSERT_TRUE(g.h.TapObject("Size3x3"));
    ASSERT_TRUE(g.h.TapObject("ConfirmYes"));
    g.h.StepSeconds(0.7);
    EXPECT_EQ(g.gm().size, 3);
    EXPECT_EQ(g.h.prefs().GetInt(kBoardSizeKey), 3);
    EXPECT_FALSE(engine::DataDir::Exists(tovani::kit::resume::k2048Classic));
    g.ExpectCellsShowBoard();

    // The keys 3 to 6 choose as the buttons do; other digits do nothing.
    g.h.Key(KeyCode::Alpha7);
    g.h.Key(KeyCode::Alpha2);
    g.h.StepSeconds(0.7);
    EXPECT_EQ(g.gm().size, 3);
    g.h.Key(KeyCode::Alpha6);
    g.h.StepSeconds(0.7);
    EXPECT_EQ(g.gm().size, 6);
    g.gm().SetBoard(TwoSixtyFours(6));
    g.Key(MoveDirection::Left);
    g.h.Key(KeyCode::Alpha4);
    ASSERT_TRUE(PanelUp(g));
    g.h.Key(KeyCode::Return);
    g.h.StepSeconds(0.7);
    EXPECT_EQ(g.gm().size, 4);
    EXPECT_EQ(g.h.prefs().GetInt(kBoardSizeKey), 4);
}

TEST(Sizes2048C, AResumeFileWithoutASizeIsA4x4Game) {
    Game2048C g;
    g.h.prefs().SetInt(kBoardSizeKey, 6);
    ASSERT_TRUE(engine::DataDir::WriteText(
        tovani::kit::resume::k2048Classic,
        R"({"version":1,"moves":2,"score":4,"grid":[2,2,0,0,0,4,0,0,0,0,0,0,0,0,0,8]})"));
    g.Load();
    ASSERT_TRUE(PanelUp(g));
    g.h.Key(KeyCode::Return);
    ASSERT_EQ(g.gm().size, 4);
    EXPECT_EQ(g.gm().board().State().grid,
              (Grid{{2, 2, 0, 0}, {0, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 8}}));
    EXPECT_EQ(g.Score(), 4);
    // The next new game keeps the size of the game continued.
    EXPECT_EQ(g.h.prefs().GetInt(kBoardSizeKey), 4);
    g.Key(MoveDirection::Left);
    auto saved = tovani::kit::ReadResume(tovani::kit::resume::k2048Classic);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["size"], 4);
    EXPECT_EQ((*saved)["grid"].size(), 16u);
}

}  // namespace
}  // namespace classic2048::test
