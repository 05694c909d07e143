// Whole puzzles on the sudoku scene: played by dragging tiles to a win that comes with the
// verdict 6 seconds after the check; checks with an empty or a wrong cell; repeated checks
// and a reveal followed by a check, which must not add wins.
#include "SudokuFixture.h"

namespace sudoku::test {
namespace {

constexpr const char* kWinRestart = "PanelCanvas/newGameWinPanel/Card/restart";

TEST(SudokuGame, WholePuzzlePlayedByDraggingWinsAtTheVerdict) {
    SudokuGame g(11);
    g.Load();
    g.WaitForPlay();
    Sudoku& game = g.game();
    ASSERT_EQ(game.solutionCount, 1);
    ASSERT_FALSE(game.notClues.empty());
    EXPECT_LE(kCells - static_cast<int>(game.notClues.size()), kDefaultMaxClues);

    g.FillSolution();
    for (int i : game.notClues) {
        SCOPED_TRACE("cell " + std::to_string(i));
        EXPECT_EQ(g.CellText(i), std::to_string(game.cells[static_cast<size_t>(i)].solution));
        EXPECT_EQ(game.session().Entry(i), game.cells[static_cast<size_t>(i)].solution);
    }
    ASSERT_TRUE(game.session().AllRight());
    EXPECT_EQ(g.LastSound(), "click");

    ASSERT_TRUE(g.h.TapObject("showSolution"));
    g.h.StepSeconds(5.8);
    EXPECT_FALSE(g.h.IsActive("newGameWinPanel"));
    EXPECT_EQ(g.Wins(), 0);
    // With "isSudokuCheckLabelOn" 0 the right cells keep their highlight.
    for (int i : game.notClues) EXPECT_EQ(g.CellColor(i), game.correctColor) << "cell " << i;

    g.h.StepSeconds(0.4);
    EXPECT_TRUE(g.h.IsActive("newGameWinPanel"));
    EXPECT_TRUE(g.h.IsActive("SudokuScores"));
    EXPECT_EQ(g.LastSound(), "win");
    EXPECT_EQ(g.Wins(), 1);
    EXPECT_EQ(g.h.prefs().GetFloat("SudokuPercentScore", -1), 100.f);
    EXPECT_EQ(g.h.TextOf("SudokuAttemptScore"), "1");
    EXPECT_EQ(g.h.TextOf("SudokuWinScore"), "1");
    EXPECT_EQ(g.h.TextOf("SudokuPercentScore"), "100%");

    // The next puzzle: a new attempt; its win is counted once more.
    ASSERT_TRUE(g.h.TapObject(kWinRestart));
    g.h.Step(2);
    g.WaitForPlay();
    EXPECT_EQ(g.Attempts(), 2);
    EXPECT_EQ(g.h.TextOf("SudokuPercentScore"), "50%");
    g.FillSolution();
    ASSERT_TRUE(g.h.TapObject("showSolution"));
    g.h.StepSeconds(6.2);
    EXPECT_EQ(g.Wins(), 2);
    EXPECT_EQ(g.h.TextOf("SudokuPercentScore"), "100%");
}

// One cell left empty, or holding a wrong digit: the pass shows it red, no win is counted.
TEST(SudokuGame, CheckWithAnEmptyOrWrongCellCountsNoWin) {
    for (bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty cell" : "wrong digit");
        SudokuGame g(empty ? 5 : 6);
        g.Load();
        g.WaitForPlay();
        Sudoku& game = g.game();
        const int odd = game.notClues.back();
        g.FillSolution(odd);
        if (!empty) g.Drop(g.WrongDigit(odd), odd);
        EXPECT_EQ(g.CellText(odd), empty ? "" : std::to_string(g.WrongDigit(odd)));

        ASSERT_TRUE(g.h.TapObject("showSolution"));
        bool shownWrong = false;
        for (int frame = 0; frame < 6 * 60 + 12; ++frame) {
            shownWrong = shownWrong || g.CellColor(odd) == game.wrongColor;
            g.h.Step();
        }
        EXPECT_TRUE(shownWrong);
        EXPECT_FALSE(game.GameisOver);
        EXPECT_EQ(g.CellColor(odd), game.emptyColor);  // the flash is over
        EXPECT_FALSE(g.h.IsActive("newGameWinPanel"));
        EXPECT_EQ(g.Wins(), 0);
        EXPECT_NE(g.LastSound(), "win");
        EXPECT_EQ(g.h.prefs().GetFloat("SudokuPercentScore", -1), 0.f);
    }
}

// Checks repeated before and after the verdict, and a reveal followed by a check, add no wins.
TEST(SudokuGame, RepeatedChecksAndRevealThenCheckDoNotInflateWins) {
    SudokuGame g(21);
    g.Load();
    g.WaitForPlay();
    Sudoku& game = g.game();
    const uint64_t firstId = game.GetInstanceID();
    g.FillSolution();
    game.showSolution();
    g.h.StepSeconds(1);
    game.showSolution();
    g.h.StepSeconds(5.2);  // the first verdict
    EXPECT_EQ(g.Wins(), 1);
    game.showSolution();
    g.h.StepSeconds(7);  // the second and third
    EXPECT_EQ(g.Wins(), 1);
    EXPECT_EQ(g.h.prefs().GetFloat("SudokuPercentScore", -1), 100.f);

    // A fresh puzzle, half filled, then revealed and checked.
    ASSERT_TRUE(g.h.TapObject(kWinRestart));
    g.h.Step(2);
    g.WaitForPlay();
    Sudoku& next = g.game();
    ASSERT_NE(next.GetInstanceID(), firstId);
    const std::vector<int> open = next.notClues;
    const size_t half = open.size() / 2;
    for (size_t k = 0; k < half; ++k) g.Drop(next.cells[open[k]].solution, open[k]);
    g.Drop(g.WrongDigit(open[half]), open[half]);

    ASSERT_TRUE(g.h.TapObject("showSolutionAnswers"));
    g.h.StepSeconds(2);
    EXPECT_TRUE(g.h.IsActive("SolutionGamePanel"));
    for (size_t k = 0; k < open.size(); ++k) {
        const int i = open[k];
        SCOPED_TRACE("cell " + std::to_string(i));
        EXPECT_EQ(g.CellText(i), std::to_string(next.cells[static_cast<size_t>(i)].solution));
        EXPECT_EQ(g.CellColor(i), k < half ? next.correctColor : next.wrongColor);
    }
    next.showSolution();
    g.h.StepSeconds(6.5);
    EXPECT_FALSE(g.h.IsActive("newGameWinPanel"));
    EXPECT_EQ(g.Wins(), 1);
    EXPECT_EQ(g.Attempts(), 2);
    EXPECT_EQ(g.h.prefs().GetFloat("SudokuPercentScore", -1), 50.f);
}

TEST(SudokuGame, ARightCheckFollowedBySolutionBeforeTheVerdictStillCountsTheWin) {
    SudokuGame g(21);
    g.Load();
    g.WaitForPlay();
    g.FillSolution();
    g.game().showSolution();
    g.h.StepSeconds(1);
    ASSERT_TRUE(g.h.TapObject("showSolutionAnswers"));  // inside the 6-second verdict
    g.h.StepSeconds(6);
    EXPECT_EQ(g.Wins(), 1);
    EXPECT_EQ(g.h.prefs().GetFloat("SudokuPercentScore", -1), 100.f);
}

TEST(SudokuGame, StoredCountersAreClampedOnRead) {
    struct Case {
        int attempts, wins;  // stored before the scene starts
        const char* played;
        const char* won;
        const char* percent;
    };
    const Case cases[] = {
        {3, 9, "4", "4", "100%"},   // more wins than plays
        {3, -4, "4", "0", "0%"},    // negative wins
        {-7, 2, "1", "1", "100%"},  // negative plays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.attempts) + "/" + std::to_string(c.wins));
        SudokuGame g(5);
        g.h.prefs().SetInt("SudokuAttemptScore", c.attempts);
        g.h.prefs().SetInt("SudokuWinScore", c.wins);
        g.Load();
        g.h.Step(2);
        EXPECT_EQ(g.h.TextOf("SudokuAttemptScore"), c.played);
        EXPECT_EQ(g.h.TextOf("SudokuWinScore"), c.won);
        EXPECT_EQ(g.h.TextOf("SudokuPercentScore"), c.percent);
    }
}

}  // namespace
}  // namespace sudoku::test
