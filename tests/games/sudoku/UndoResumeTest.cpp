// Sudoku's undo and redo keys and the puzzle in progress kept across a visit
// to the start menu, with damaged resume files set aside.
#include "engine/ui/EventSystem.h"
#include <filesystem>

#include "SudokuFixture.h"
#include "engine/services/DataDir.h"
#include "kit/ResumeFile.h"

namespace sudoku::test {
namespace {

using engine::KeyCode;

// Needs the KeyCode values from Alpha0 on to be consecutive, and d to be a single digit from 0 to
// 9.
KeyCode DigitKey(int d) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + d);
}

// Adds one for each name that contains the mark, since find returns npos only when the mark is
// absent. Subfolders are not searched.
int DamagedFiles(const std::filesystem::path& dir) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        n += e.path().filename().string().find(".damaged-") != std::string::npos;
    return n;
}

// Undo and redo each have two bindings, a plain key and a Ctrl chord, and the test alternates
// between them. The history is 3 then 5 in the first open cell and 7 in the second, so undo has to
// cross from one cell to the other.
TEST(SudokuUndo, KeysStepThroughEntriesAndSelectTheSquare) {
    SudokuGame g(5);
    g.Load();
    g.WaitForPlay();
    Sudoku& game = g.game();
    const int a = game.notClues[0], b = game.notClues[1];
    game.Select(a);
    g.h.Key(DigitKey(3));
    g.h.Key(DigitKey(5));
    game.Select(b);
    g.h.Key(DigitKey(7));

    g.h.Key(KeyCode::U);
    EXPECT_EQ(g.CellText(b), "");
    g.h.Chord(KeyCode::Z, engine::kModCtrl);
    EXPECT_EQ(g.CellText(a), "3");
    EXPECT_EQ(game.selected(), a) << "the undone square is selected";
    g.h.Key(KeyCode::R);
    EXPECT_EQ(g.CellText(a), "5");
    g.h.Chord(KeyCode::Y, engine::kModCtrl);
    EXPECT_EQ(g.CellText(b), "7");
    EXPECT_EQ(game.selected(), b);
    g.h.Key(KeyCode::U);
    g.h.Key(DigitKey(9));  // a new entry: nothing left to redo
    g.h.Chord(KeyCode::Z, engine::kModCtrl | engine::kModShift);
    // The 9 shows two things: redo did not bring back the 7, and the chord with Shift was not
    // taken for a plain undo, which would have emptied the cell.
    EXPECT_EQ(g.CellText(b), "9");
    EXPECT_EQ(game.session().Entry(a), 5);
}

TEST(SudokuResume, LeftWithEscapeContinuedAndSolved) {
    SudokuGame g(5);
    g.Load();
    g.WaitForPlay();
    // Both are copies, because leaving the scene discards the Sudoku object they are read from.
    // For the same reason game() is called again after the reload.
    const Digits solution = g.game().session().SolutionDigits();
    const std::vector<int> open = g.game().notClues;
    g.game().Select(open[0]);
    // One wrong and one right entry, so the restored board must hold what was typed, not just
    // correct digits. WrongDigit gives 5 for a solution of 4, and 1 for 9.
    g.h.Key(DigitKey(g.WrongDigit(open[0])));
    g.game().Select(open[1]);
    g.h.Key(DigitKey(solution[static_cast<size_t>(open[1])]));
    g.h.Key(KeyCode::Escape);
    g.h.Step(2);
    ASSERT_EQ(g.h.SceneName(), "CS_StartMenu");

    ASSERT_TRUE(g.h.Load(kScene));
    ASSERT_TRUE(g.h.IsActive("confirmPanel"));
    EXPECT_EQ(g.h.TextOf("ConfirmYes"), "CONTINUE");
    g.h.Key(KeyCode::Return);
    g.WaitForPlay();
    Sudoku& game = g.game();
    EXPECT_EQ(g.Attempts(), 1) << "a continued puzzle is the same attempt";
    EXPECT_EQ(game.session().SolutionDigits(), solution);
    EXPECT_EQ(game.notClues, open);
    EXPECT_EQ(g.CellText(open[0]), std::to_string(g.WrongDigit(open[0])));
    EXPECT_EQ(g.CellText(open[1]), std::to_string(solution[static_cast<size_t>(open[1])]));

    // Overwrites the restored wrong digit and types the restored right one a second time, so an
    // equal digit must stay in place for the win to come.
    for (int i : open) {
        game.Select(i);
        g.h.Key(DigitKey(solution[static_cast<size_t>(i)]));
    }
    g.h.Key(KeyCode::Return);  // CHECK
    g.h.StepSeconds(6.2);
    EXPECT_EQ(g.Wins(), 1);
    EXPECT_FALSE(engine::DataDir::Exists(tovani::kit::resume::kSudoku));
}

TEST(SudokuResume, NewGameOnTheQuestionMakesAFreshPuzzle) {
    SudokuGame g(5);
    g.Load();
    g.WaitForPlay();
    const Digits first = g.game().session().SolutionDigits();
    g.game().Select(g.game().notClues[0]);
    g.h.Key(DigitKey(1));
    // Loaded straight over the running game with no Escape first, so keeping the puzzle must not
    // depend on the back key.
    ASSERT_TRUE(g.h.Load(kScene));
    // By keys: the first arrow shows the focus ring on CONTINUE, the second
    // moves it to NEW GAME, Return presses it.
    g.h.Key(KeyCode::DownArrow);
    g.h.Key(KeyCode::DownArrow);
    const engine::GameObject* focused = engine::EventSystem::current()->currentSelectedGameObject();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->name, "ConfirmNo");
    // The focus ring shows now, so the panel's own ring steps aside.
    EXPECT_FALSE(g.h.IsActive("ConfirmYesFocus"));
    g.h.Key(KeyCode::Return);
    EXPECT_FALSE(g.h.IsActive("confirmPanel"));
    g.WaitForPlay();
    EXPECT_EQ(g.Attempts(), 2);
    EXPECT_NE(g.game().session().SolutionDigits(), first);
    // With the file gone, the declined puzzle cannot be offered at the next start.
    EXPECT_FALSE(engine::DataDir::Exists(tovani::kit::resume::kSudoku));
}

TEST(SudokuResume, DamagedFilesAreSetAside) {
    // A valid grid: row r, column c holds (3r + r/3 + c) mod 9 + 1.
    std::vector<int> grid(kCells), clues(kCells, 0), entries(kCells, 0);
    // Rows in a band shift by 3 and each band by 1 more: row 0 starts with 1, row 1 with 4, row 3
    // with 2. No row, column or box repeats a digit.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            grid[static_cast<size_t>(CellAt(r, c))] = (3 * r + r / 3 + c) % 9 + 1;
    // Clues sit on the even cells 0 to 58. The cases below rely on cell 0 being a clue and cell 1
    // being open.
    for (int i = 0; i < 30; ++i) clues[static_cast<size_t>(i * 2)] = 1;
    auto file = [&](std::vector<int> s, std::vector<int> cl, std::vector<int> e) {
        return engine::WriteJson(
            engine::Json{{"version", 1}, {"solution", s}, {"clues", cl}, {"entries", e}});
    };
    // Takes the vector by value, so each case damages its own copy and the base vectors stay
    // valid.
    auto with = [](std::vector<int> v, size_t i, int x) {
        v[i] = x;
        return v;
    };
    std::vector<int> shortGrid(grid.begin(), grid.end() - 1);
    std::vector<int> swapped = grid;
    // Row 0 becomes 2, 1, 3 and so on. Its row and box still hold every digit once, so only a
    // column check finds the fault: column 0 now has 2 in rows 0 and 3.
    std::swap(swapped[0], swapped[1]);
    const std::string valid = file(grid, clues, entries);
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"80 cells", file(shortGrid, clues, entries)},
        {"a digit of 10", file(with(grid, 4, 10), clues, entries)},
        {"a clue mark of 2", file(grid, with(clues, 1, 2), entries)},
        {"an entry on a clue", file(grid, clues, with(entries, 0, 4))},
        {"not a sudoku grid", file(swapped, clues, entries)},
        {"a huge file", std::string(tovani::kit::resume::kMaxBytes + 1, '[')},
    };
    {
        // The valid file is taken, so the cases above fail for their own fault.
        SudokuGame g(2);
        // Written before Load, because the scene looks for the file as it starts.
        ASSERT_TRUE(engine::DataDir::WriteText(tovani::kit::resume::kSudoku, valid));
        g.Load();
        EXPECT_TRUE(g.h.IsActive("confirmPanel"));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SudokuGame g(2);
        ASSERT_TRUE(engine::DataDir::WriteText(tovani::kit::resume::kSudoku, c.text));
        g.Load();
        EXPECT_FALSE(g.h.IsActive("confirmPanel"));
        g.WaitForPlay();
        // Exactly one: the bad file is kept under a new name rather than deleted, and each fixture
        // begins without the files of earlier cases.
        EXPECT_EQ(DamagedFiles(g.h.dataDir()), 1);
        EXPECT_TRUE(g.h.log().Contains("holds no valid game"));
    }
}

}  // namespace
}  // namespace sudoku::test
