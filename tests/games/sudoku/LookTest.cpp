// The look of the sudoku scene, drawn offscreen: the board building under its covers, play
// with clues and the player's digits, a check with a wrong cell, the win panel, and the help
// panel with its enlarged picture. The pictures are written to <build>/sudoku_look/ so they
// can be looked at; the test checks the colours that matter at known places.
#include <filesystem>

#include "SudokuFixture.h"
#include "engine/backend/sdl/OffscreenCanvas.h"
#include "games/sudoku/scene/SudokuPalette.h"

namespace sudoku::test {
namespace {

namespace pal = sudoku::palette;

std::filesystem::path ShotDir() {
    std::filesystem::path dir = std::filesystem::path(TOVANI_BINARY_DIR) / "sudoku_look";
    std::filesystem::create_directories(dir);
    return dir;
}

// Close enough to a palette colour, allowing for blending at 8 bits.
void ExpectColour(engine::Color got, engine::Color want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 0.02f) << what;
    EXPECT_NEAR(got.g, want.g, 0.02f) << what;
    EXPECT_NEAR(got.b, want.b, 0.02f) << what;
}

class SudokuLook : public ::testing::Test {
  protected:
    // A point inside a cell away from its digit.
    engine::Color CellPixel(int cell) {
        const engine::Vector2 c = g.CellCentre(cell);
        return canvas.PixelAt(static_cast<int>(c.x) - 34, static_cast<int>(c.y) - 34);
    }
    void Shot(const std::string& name) {
        canvas.Render(g.h.engine());
        std::string error;
        EXPECT_TRUE(canvas.WritePng(ShotDir() / name, &error)) << error;
    }

    SudokuGame g{12};
    engine::sdl::OffscreenCanvas canvas;
};

TEST_F(SudokuLook, GenerationPlayCheckAndWin) {
    ASSERT_TRUE(canvas.ok());
    g.Load();
    g.h.StepSeconds(0.6);  // part of the board is built, under its covers
    Shot("1-generation.png");
    ExpectColour(CellPixel(0), pal::kCover, "a built cell is covered");

    g.WaitForPlay();
    Sudoku& game = g.game();
    const std::vector<int> open = game.notClues;
    for (size_t k = 0; k < open.size() / 2; ++k) g.Drop(game.cells[open[k]].solution, open[k]);
    Shot("2-play.png");
    int clue = 0;
    while (!game.session().IsClue(clue)) ++clue;
    ExpectColour(CellPixel(clue), pal::kClue, "a clue's background");
    ExpectColour(CellPixel(open.back()), pal::kEmpty, "an empty cell");

    // A wrong digit: red while the colour pass is on it.
    const int wrong = open[open.size() / 2];
    g.Drop(g.WrongDigit(wrong), wrong);
    game.showSolution();
    for (int frame = 0; frame < 6 * 60 && g.CellColor(wrong) != game.wrongColor; ++frame)
        g.h.Step();
    Shot("3-check.png");
    ExpectColour(CellPixel(wrong), pal::kWrong, "a wrong cell during the check");
    ExpectColour(CellPixel(open.front()), pal::kCorrect, "a right cell after the check flash");
    g.h.StepSeconds(6.5);

    // Everything right: the win panel with the counters.
    g.FillSolution();
    game.showSolution();
    g.h.StepSeconds(6.2);
    ASSERT_TRUE(g.h.IsActive("newGameWinPanel"));
    Shot("4-win.png");
}

TEST_F(SudokuLook, NewGamePanelHelpAndItsPicture) {
    ASSERT_TRUE(canvas.ok());
    g.Load(false);
    Shot("5-help.png");
    ASSERT_TRUE(g.h.TapObject("OpenZoomHelpImage"));
    Shot("6-help-zoom.png");
    ASSERT_TRUE(g.h.TapObject("CloseZoomHelpImage"));
    ASSERT_TRUE(g.h.TapObject("CloseSudokututorial"));
    g.WaitForPlay();
    ASSERT_TRUE(g.h.TapObject("newButton"));
    Shot("7-new-game.png");
    g.h.TapObject("CloseNewGamePanel");
    g.game().showSolutionAnswers();
    g.h.StepSeconds(2);
    Shot("8-solution.png");
}

// Every help page's last line of text keeps clear of the picture under it.
TEST_F(SudokuLook, HelpTextKeepsItsGapAboveThePictureOnEveryPage) {
    ASSERT_TRUE(canvas.ok());
    g.Load(false);
    g.h.Step(30);
    engine::GameObject* thumb = g.h.Find("OpenZoomHelpImage");
    ASSERT_NE(thumb, nullptr);
    const engine::Vector2 centre = g.h.CenterOf(thumb);
    const int pictureTop = static_cast<int>(centre.y - thumb->transform()->sizeDelta.y / 2);
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        canvas.Render(g.h.engine());
        // The lowest row of white text above the picture.
        int lastText = -1;
        for (int y = pictureTop - 1; y > pictureTop - 300 && lastText < 0; --y)
            for (int x = static_cast<int>(centre.x) - 380; x < centre.x + 380; ++x) {
                const engine::Color c = canvas.PixelAt(x, y);
                if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) {
                    lastText = y;
                    break;
                }
            }
        ASSERT_GE(lastText, 0) << "no text above the picture";
        EXPECT_GE(pictureTop - lastText, 40) << "the text runs into the picture";
        g.h.TapObject("NextPage");
        g.h.Step(3);
    }
}

}  // namespace
}  // namespace sudoku::test
