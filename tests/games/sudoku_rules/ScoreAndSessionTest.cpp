// Win percentage rounding and the win accounting of one puzzle in play.
#include <gtest/gtest.h>

#include "games/sudoku/rules/PuzzleSession.h"
#include "games/sudoku/rules/SudokuGenerator.h"

namespace sudoku {
namespace {

// Halves go to the even neighbour: 12.5 and 62.5 go down, 37.5 and 87.5 go up. Having both kinds
// in the table makes rounding half up (13 for 1 of 8) fail as well as cutting off (37 for 3 of 8).
// Zero attempts must give 0 instead of dividing by zero, and negative counts give 0 too.
TEST(SudokuPercentScore, RoundsToNearestWithHalvesToEven) {
    struct Case {
        int wins, attempts, percent;
    };
    const Case cases[] = {
        {3, 4, 75},  {1, 8, 12},               // 12.5 -> 12
        {3, 8, 38},                            // 37.5 -> 38
        {5, 8, 62},                            // 62.5 -> 62
        {7, 8, 88},                            // 87.5 -> 88
        {1, 3, 33},  {2, 3, 67}, {1, 200, 0},  // 0.5 -> 0
        {3, 200, 2},                           // 1.5 -> 2
        {0, 0, 0},   {0, 5, 0},  {5, 5, 100},
        {9, 4, 100},  // a damaged store cannot push it past 100
        {-2, 4, 0},  {1, -4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PercentScore(c.wins, c.attempts), c.percent) << c.wins << " of " << c.attempts;
    }
}

class SudokuSession : public ::testing::Test {
  protected:
    void SetUp() override {
        SudokuGenerator gen(SeededSource(7), clueGenerator::simple, 40);
        gen.generate();
        gen.getClues();
        fresh = PuzzleSession(gen.solution(), gen.clueMask());
        // A copy, so a test can return to the unplayed puzzle through fresh without generating it
        // again.
        session = fresh;
        // The tests call front() and back() on this list, which is undefined on an empty vector. A
        // fatal failure in SetUp() keeps the test body from running.
        ASSERT_FALSE(session.notClues().empty());
    }
    void FillAllRight() {
        // Writes the right digit into each open cell and leaves the clues alone. The assertion
        // inside returns from this helper only, not from the calling test.
        for (int cell : session.notClues())
            ASSERT_TRUE(session.SetEntry(cell, session.Solution(cell)));
    }
    // Gives a digit that is in range yet never the right one: 4 becomes 5, and 9 wraps to 1.
    int WrongDigit(int cell) const { return session.Solution(cell) % 9 + 1; }

    PuzzleSession fresh;
    PuzzleSession session;
};

TEST_F(SudokuSession, ACheckThatIsNotAllRightCountsNoWin) {
    const int first = session.notClues().front();
    const int last = session.notClues().back();
    struct Case {
        const char* name;
        int digitAtLast;  // -1: leave the right digit
        int digitAtFirst;
    };
    // Each row starts from a board that is all right and then spoils the last open cell, the third
    // row the first one as well. 0 clears a cell.
    const Case cases[] = {{"one empty cell", 0, -1},
                          {"one wrong digit", WrongDigit(last), -1},
                          {"nothing filled in", 0, 0}};
    for (const Case& c : cases) {
        // Starting again from fresh keeps the entries of one case out of the next.
        session = fresh;
        FillAllRight();
        if (c.digitAtLast >= 0) session.SetEntry(last, c.digitAtLast);
        if (c.digitAtFirst >= 0) session.SetEntry(first, c.digitAtFirst);
        EXPECT_FALSE(session.AllRight()) << c.name;
        EXPECT_FALSE(session.RecordWin()) << c.name;
        EXPECT_FALSE(session.won()) << c.name;
    }
}

TEST_F(SudokuSession, CheckPassListsEveryNonClueCellInIndexOrder) {
    FillAllRight();
    // Two different open cells, one to hold a wrong digit and one to be emptied.
    const int wrong = session.notClues()[1];
    const int empty = session.notClues()[2];
    session.SetEntry(wrong, WrongDigit(wrong));
    session.SetEntry(empty, 0);
    const std::vector<CellCheck> pass = session.CheckCells();
    ASSERT_EQ(pass.size(), session.notClues().size());
    for (size_t i = 0; i < pass.size(); ++i) {
        EXPECT_EQ(pass[i].cell, session.notClues()[i]);
        if (i > 0) {
            // Strictly less, so a cell listed twice fails as well as a cell out of order.
            EXPECT_LT(pass[i - 1].cell, pass[i].cell);
        }
        // An empty cell is reported as not right, just like a wrong digit.
        EXPECT_EQ(pass[i].right, pass[i].cell != wrong && pass[i].cell != empty);
    }
    // The wrong digit still counts as filled, so only the cleared cell is left.
    EXPECT_EQ(session.EmptyCount(), 1);
}

TEST_F(SudokuSession, APuzzleCountsOneWinAtMost) {
    FillAllRight();
    EXPECT_TRUE(session.RecordWin());
    EXPECT_TRUE(session.won());
    EXPECT_FALSE(session.RecordWin());  // checking again counts nothing more
    // Breaking and mending a cell does not make it a new puzzle.
    const int cell = session.notClues().front();
    session.SetEntry(cell, WrongDigit(cell));
    // The board is all right again here, so the refusal below can come only from the win already
    // recorded.
    session.SetEntry(cell, session.Solution(cell));
    EXPECT_FALSE(session.RecordWin());
}

TEST(SudokuSessionWithoutPuzzle, CountsNoWin) {
    PuzzleSession none;  // the scene's session while the puzzle is still being generated
    EXPECT_FALSE(none.RecordWin());
    EXPECT_FALSE(none.won());
}

TEST_F(SudokuSession, NoWinAfterTheSolutionWasRevealed) {
    // This cell comes first in notClues(), and the reveal pass uses the same order, so its verdict
    // is reveal.front().
    const int cell = session.notClues().front();
    session.SetEntry(cell, WrongDigit(cell));
    const std::vector<CellCheck> reveal = session.Reveal();
    ASSERT_EQ(reveal.size(), session.notClues().size());
    EXPECT_FALSE(reveal.front().right);  // verdict taken before the solution is written
    EXPECT_TRUE(session.revealed());
    EXPECT_TRUE(session.AllRight());    // the board now shows the solution...
    EXPECT_FALSE(session.RecordWin());  // ...which is not the player's win
    EXPECT_FALSE(session.won());
}

TEST_F(SudokuSession, EntriesOnlyGoIntoNonClueCells) {
    // Finds the first clue. The loop ends because the generated puzzle has clues.
    int clue = 0;
    while (!session.IsClue(clue)) ++clue;
    const int open = session.notClues().front();
    EXPECT_FALSE(session.SetEntry(clue, WrongDigit(clue)));
    // Entry() on a clue gives the solution's digit, and the refused write has not changed it.
    EXPECT_EQ(session.Entry(clue), session.Solution(clue));
    // 10 lies just past the digits, and -1 and 81 lie just outside the cells 0 to 80; each must be
    // refused.
    EXPECT_FALSE(session.SetEntry(open, 10));
    EXPECT_FALSE(session.SetEntry(-1, 1));
    EXPECT_FALSE(session.SetEntry(81, 1));
    EXPECT_TRUE(session.SetEntry(open, 3));
    EXPECT_TRUE(session.SetEntry(open, 4));  // a filled cell is replaced
    EXPECT_EQ(session.Entry(open), 4);
    // 0 is a valid entry that clears the cell, so it is accepted like a digit.
    EXPECT_TRUE(session.SetEntry(open, 0));
    EXPECT_EQ(session.Entry(open), 0);
}

}  // namespace
}  // namespace sudoku
