// Undo and redo of the player's entries, and a saved puzzle read back.
#include <gtest/gtest.h>

#include "games/sudoku/rules/PuzzleSession.h"
#include "games/sudoku/rules/SudokuGenerator.h"

namespace sudoku {
namespace {

class SudokuUndo : public ::testing::Test {
  protected:
    void SetUp() override {
        SudokuGenerator gen(SeededSource(11), clueGenerator::simple, 40);
        gen.generate();
        gen.getClues();
        session = PuzzleSession(gen.solution(), gen.clueMask());
        // The first two open cells. They are different cells, so the tests can tell apart whose
        // entry a step took back.
        a = session.notClues()[0];
        b = session.notClues()[1];
    }
    PuzzleSession session;
    int a = 0, b = 0;
};

TEST_F(SudokuUndo, StepsBackAndForthThroughEntries) {
    EXPECT_EQ(session.Undo(), std::nullopt);  // nothing at the start
    ASSERT_TRUE(session.SetEntry(a, 3));
    ASSERT_TRUE(session.SetEntry(a, 5));  // a filled cell overwritten
    ASSERT_TRUE(session.SetEntry(b, 7));
    ASSERT_TRUE(session.SetEntry(a, 0));  // and cleared
    struct Step {
        bool undo;
        int cell;
        // The digits expected in both cells after the step, so a step that touches the wrong cell
        // is caught too.
        int aAfter, bAfter;
    };
    // The four entries leave a at 0 and b at 7. Undo takes them back newest first: a returns to 5,
    // b to 0, a to 3, a to 0. Redo then replays them oldest first and ends at 0 and 7 again.
    const Step steps[] = {
        {true, a, 5, 7},  {true, b, 5, 0},  {true, a, 3, 0},  {true, a, 0, 0},
        {false, a, 3, 0}, {false, a, 5, 0}, {false, b, 5, 7}, {false, a, 0, 7},
    };
    for (const Step& s : steps) {
        // Both calls return the cell they changed. An empty result never equals a cell index, so
        // running out of history early fails here.
        EXPECT_EQ(s.undo ? session.Undo() : session.Redo(), s.cell);
        EXPECT_EQ(session.Entry(a), s.aAfter);
        EXPECT_EQ(session.Entry(b), s.bAfter);
    }
    EXPECT_EQ(session.Redo(), std::nullopt);
}

TEST_F(SudokuUndo, ANewEntryClearsRedoAndASameDigitIsNoEntry) {
    session.SetEntry(a, 4);
    // If the repeated 4 were recorded, the undo below would land on 4 rather than 0 and a second
    // undo would remain.
    session.SetEntry(a, 4);
    ASSERT_EQ(session.Undo(), a);
    EXPECT_EQ(session.Entry(a), 0);
    EXPECT_FALSE(session.CanUndo());
    // The undone 4 is waiting for redo at this point; an entry in another cell must drop it too.
    session.SetEntry(b, 2);
    EXPECT_FALSE(session.CanRedo());
}

TEST_F(SudokuUndo, ClueCellsAndTheRevealAreOutOfReach) {
    int clue = 0;
    while (!session.IsClue(clue)) ++clue;
    EXPECT_FALSE(session.SetEntry(clue, 1));
    // A refused write must leave no history, or an undo would later act on a clue.
    EXPECT_FALSE(session.CanUndo());
    session.SetEntry(a, 1);
    session.Reveal();
    // The entry made before the reveal can no longer be undone, so the shown solution stays whole.
    EXPECT_EQ(session.Undo(), std::nullopt);
    EXPECT_EQ(session.Entry(a), session.Solution(a));
}

TEST_F(SudokuUndo, RestoreTakesOnlyAPuzzleThatCanExist) {
    Digits entries{};
    // Whether 9 is the right digit here does not matter: a wrong entry is a normal state of a
    // saved puzzle.
    entries[a] = 9;
    const Digits solution = session.SolutionDigits();
    const ClueMask clues = session.Clues();
    auto restored = PuzzleSession::Restore(solution, clues, entries);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->Entry(a), 9);
    EXPECT_EQ(restored->notClues(), session.notClues());
    // The entries come back without their history, so a restored puzzle starts with nothing to
    // undo.
    EXPECT_FALSE(restored->CanUndo());

    int clue = 0;
    while (!clues[clue]) ++clue;
    struct Case {
        const char* what;
        Digits solution;
        ClueMask clues;
        Digits entries;
    };
    // Takes the grid by value, so each case gets its own altered copy and the valid originals stay
    // intact.
    auto set = [](auto grid, int cell, auto v) {
        grid[cell] = v;
        return grid;
    };
    Digits swapped = solution;
    // Cells 0 and 1 both lie in row 0 of box 0, so that row and box still hold 1 to 9. Only
    // columns 0 and 1 give the swap away.
    std::swap(swapped[0], swapped[1]);  // two cells of a box: their rows or columns now repeat
    ClueMask none{};
    ClueMask all;
    all.fill(true);
    // Each case breaks one rule of an otherwise valid puzzle. The last uses empty entries, since
    // any digit would also be an entry on a clue.
    const Case cases[] = {
        {"a digit out of range", set(solution, 5, 10), clues, entries},
        {"an empty solution cell", set(solution, 5, 0), clues, entries},
        {"two digits swapped", swapped, clues, entries},
        {"an entry of 10", solution, clues, set(entries, a, 10)},
        {"an entry on a clue", solution, clues, set(entries, clue, 1)},
        {"no clues", solution, none, Digits{}},
        {"every cell a clue", solution, all, Digits{}},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(PuzzleSession::Restore(c.solution, c.clues, c.entries)) << c.what;
}

}  // namespace
}  // namespace sudoku
