// Desktop play of the sudoku scene: a puzzle solved by the keys alone (arrows,
// digits, Backspace, Return to check and to start the next one), and clicks
// that select a square for typing, with clues protected as they are from drops.
#include "SudokuFixture.h"

namespace sudoku::test {
namespace {

using engine::KeyCode;

// Relies on the key codes for 0 to 9 being consecutive from Alpha0, so d must be 0 to 9; d = 7
// gives the code seven past Alpha0.
KeyCode DigitKey(int d) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + d);
}

// Moves the selection to `index` with arrow presses only.
void ArrowTo(SudokuGame& g, int index) {
    // With nothing selected (-1) there is no row or column to compare, so one arrow press first
    // makes a selection; the loop then walks from wherever it landed.
    if (g.game().selected() < 0) g.h.Key(KeyCode::RightArrow);
    // The longest walk on the 9x9 board is 8 rows plus 8 columns, 16 presses. The cap of 20 leaves
    // room for that and still ends the loop if the selection sticks.
    for (int guard = 0; guard < 20 && g.game().selected() != index; ++guard) {
        const int at = g.game().selected();
        // Rows are matched before columns: from cell 0 to cell 40 that is four presses down, then
        // four right.
        if (RowOf(at) < RowOf(index))
            g.h.Key(KeyCode::DownArrow);
        else if (RowOf(at) > RowOf(index))
            g.h.Key(KeyCode::UpArrow);
        else if (ColumnOf(at) < ColumnOf(index))
            g.h.Key(KeyCode::RightArrow);
        else
            g.h.Key(KeyCode::LeftArrow);
    }
    // A fatal assertion in a helper returns only from the helper, so the calling test carries on
    // after a failure here.
    ASSERT_EQ(g.game().selected(), index);
}

TEST(SudokuKeys, APuzzleSolvedByKeysAloneWinsAndReturnStartsTheNext) {
    SudokuGame g(11);
    g.Load();
    g.WaitForPlay();
    Sudoku& game = g.game();
    EXPECT_FALSE(g.h.IsActive("selection")) << "nothing is selected before a key or a click";

    // Only the first open cell goes through the wrong digit and the two erasing keys; the rest get
    // their solution directly.
    bool wrongFirst = true;
    for (int i : game.notClues) {
        ArrowTo(g, i);
        EXPECT_TRUE(g.h.IsActive("selection"));
        EXPECT_EQ(g.h.Find("selection")->parent(), g.Cell(i)) << "the frame sits on the square";
        if (wrongFirst) {
            // A wrong digit, then Backspace and Delete clear it.
            g.h.Key(DigitKey(g.WrongDigit(i)));
            EXPECT_EQ(g.CellText(i), std::to_string(g.WrongDigit(i)));
            g.h.Key(KeyCode::Backspace);
            EXPECT_EQ(g.CellText(i), "");
            EXPECT_EQ(game.session().Entry(i), 0);
            g.h.Key(DigitKey(1));
            g.h.Key(KeyCode::Delete);
            EXPECT_EQ(g.CellText(i), "");
            wrongFirst = false;
        }
        g.h.Key(DigitKey(game.cells[static_cast<size_t>(i)].solution));
        EXPECT_EQ(game.session().Entry(i), game.cells[static_cast<size_t>(i)].solution);
    }
    ASSERT_TRUE(game.session().AllRight());
    EXPECT_EQ(g.LastSound(), "click");

    g.h.Key(KeyCode::Return);  // CHECK
    // The verdict comes 6 seconds after the check, so 6.2 is just past it.
    g.h.StepSeconds(6.2);
    EXPECT_TRUE(g.h.IsActive("newGameWinPanel"));
    EXPECT_EQ(g.Wins(), 1);

    g.h.Key(KeyCode::Return);  // NEW PUZZLE
    // The restart replaces the Sudoku object, so the reference taken above is stale from here on
    // and g.game() is asked again.
    g.h.Step(2);
    g.WaitForPlay();
    EXPECT_EQ(g.Attempts(), 2);
    EXPECT_FALSE(g.h.IsActive("newGameWinPanel"));
    EXPECT_EQ(g.game().selected(), -1);
}

TEST(SudokuKeys, AClickSelectsAndTypingWritesAsADropDoes) {
    SudokuGame g(5);
    g.Load();
    g.WaitForPlay();
    Sudoku& game = g.game();
    const int empty = game.notClues.front();
    // The search has no upper bound; it ends because a puzzle with a single solution must have
    // clues.
    int clue = 0;
    while (!game.cells[static_cast<size_t>(clue)].clue) ++clue;

    struct Case {
        const char* name;
        int cell;
        KeyCode key;
        std::string shown;  // the square's text afterwards
    };
    const int right = game.cells[static_cast<size_t>(empty)].solution;
    const std::string clueText = std::to_string(game.cells[static_cast<size_t>(clue)].solution);
    // The cases share one board and run in order: the last expects an empty square because Delete
    // cleared it earlier. right % 9 + 1 is always a different digit from 1 to 9, so 4 becomes 5
    // and 9 becomes 1.
    const Case cases[] = {
        {"a digit on an empty square", empty, DigitKey(right), std::to_string(right)},
        {"another digit replaces it", empty, DigitKey(right % 9 + 1),
         std::to_string(right % 9 + 1)},
        {"Delete clears it", empty, KeyCode::Delete, ""},
        {"a clue keeps its digit", clue, DigitKey(clueText == "1" ? 2 : 1), clueText},
        {"Backspace leaves a clue alone", clue, KeyCode::Backspace, clueText},
        {"0 writes nothing", empty, DigitKey(0), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector2 p = g.CellCentre(c.cell);
        g.h.Tap(p.x, p.y);
        EXPECT_EQ(game.selected(), c.cell);
        EXPECT_EQ(g.h.Find("selection")->parent(), g.Cell(c.cell));
        g.h.Key(c.key);
        EXPECT_EQ(g.CellText(c.cell), c.shown);
        EXPECT_EQ(game.session().IsClue(c.cell), c.cell == clue);
    }

    // Keys wait under the new-game panel; once the answer shows there is nothing to select.
    g.h.Tap(g.CellCentre(empty).x, g.CellCentre(empty).y);
    ASSERT_TRUE(g.h.TapObject("newButton"));
    ASSERT_TRUE(g.h.IsActive("NewGamePanel"));
    g.h.Key(DigitKey(right));
    EXPECT_EQ(g.CellText(empty), "");
    ASSERT_TRUE(g.h.TapObject("CloseNewGamePanel"));
    ASSERT_TRUE(g.h.TapObject("showSolutionAnswers"));
    g.h.Step(2);
    EXPECT_EQ(game.selected(), -1);
    EXPECT_FALSE(g.h.IsActive("selection"));
    g.h.Key(KeyCode::RightArrow);
    EXPECT_EQ(game.selected(), -1);
}

}  // namespace
}  // namespace sudoku::test
