// Undo and redo of letter entry: typing, deleting, clearing a word and a
// frame of hardware keys, each taken back with the selection it came from.
#include <gtest/gtest.h>

#include "games/crossword/rules/CrosswordSession.h"
#include "tests/games/crossword_rules/Fixtures.h"

namespace crossword::test {
namespace {

using Step = CrosswordSession::Step;

// The session edits the puzzle it was opened on in place, so tests type through s and read the
// result straight from c. Positions are {row, column}, and row 1 has five open cells with no
// blocks.
struct CrosswordUndo : ::testing::Test {
    Crossword c = Make({"#ABC#", "DEFGH", "IJKLM", "NOPQR", "#STU#"});
    CrosswordSession s;
    void SetUp() override { s.Open(&c); }
    // Letters are stored in lower case with 0 for an empty cell, so a stored 'b' prints as 'B' and
    // an empty cell as '.'.
    std::string Row(int r) const {
        std::string out;
        for (const CrosswordCell& cell : c.cells[r])
            out += cell.isBlock        ? '#'
                   : cell.setCharacter ? char(cell.setCharacter - 'a' + 'A')
                                       : '.';
        return out;
    }
};

TEST_F(CrosswordUndo, EachKindOfEntryStepsBackWithItsSelection) {
    EXPECT_EQ(s.Undo(), Step::Nothing);  // nothing at the start
    s.SetSelectedCell({1, 0});
    s.SetCharacters("xy");
    s.DeleteCharacter();  // the cell at (1, 2) is empty: erases Y, selection back to (1, 1)
    s.SetCharacters("q");
    s.OnClearButtonClicked();
    struct Expect {
        const char* row1;
        Pos selected;
    };
    // Newest entry first: each pair is the row and selection just before that entry. Undoing the
    // clear gives XQ at (1, 2), undoing q gives X at (1, 1), and the two letters of "xy" go
    // together because one call is one entry.
    const Expect back[] = {
        {"XQ...", {1, 2}}, {"X....", {1, 1}}, {"XY...", {1, 2}}, {".....", {1, 0}}};
    for (const Expect& e : back) {
        ASSERT_EQ(s.Undo(), Step::Changed);
        EXPECT_EQ(Row(1), e.row1);
        ASSERT_TRUE(s.selectedCellPos());
        EXPECT_EQ(*s.selectedCellPos(), e.selected) << e.row1;
    }
    EXPECT_EQ(s.Undo(), Step::Nothing);
    // Rows after each entry, oldest first; the last is empty because it redoes the clear.
    const char* forward[] = {"XY...", "X....", "XQ...", "....."};
    for (const char* row : forward) {
        ASSERT_EQ(s.Redo(), Step::Changed);
        EXPECT_EQ(Row(1), row);
    }
    EXPECT_EQ(s.Redo(), Step::Nothing);
}

TEST_F(CrosswordUndo, MovesAloneAreNoEntryAndANewEntryClearsRedo) {
    s.SetSelectedCell({1, 0});
    // Two steps right put the selection on column 2, which is why B ends up in the third place.
    s.ApplyHardwareKeys({{HardwareKey::Kind::Right}, {HardwareKey::Kind::Right}});
    EXPECT_FALSE(s.CanUndo());
    s.SetCharacters("a");
    ASSERT_EQ(s.Undo(), Step::Changed);
    s.SetCharacters("b");
    EXPECT_EQ(s.Redo(), Step::Nothing);
    EXPECT_EQ(Row(1), "..B..");
}

TEST_F(CrosswordUndo, AFrameOfKeysIsOneEntry) {
    s.SetSelectedCell({1, 0});
    using K = HardwareKey::Kind;
    // Three keys in one call, so a single undo must empty the row rather than only bring back the
    // erased b.
    s.ApplyHardwareKeys({{K::Character, 'a'}, {K::Character, 'b'}, {K::Backspace}});
    const std::string after = Row(1);
    ASSERT_EQ(s.Undo(), Step::Changed);
    EXPECT_EQ(Row(1), ".....");
    ASSERT_EQ(s.Redo(), Step::Changed);
    EXPECT_EQ(Row(1), after);
}

TEST_F(CrosswordUndo, AWrongLetterTakenBackAndACompletedPuzzleIsFinal) {
    // Written directly into the cells, bypassing the session, so the fill leaves no entries to
    // undo.
    for (auto& row : c.cells)
        for (auto& cell : row) cell.setCharacter = cell.correctCharacter;
    // With only this U left to enter, one letter decides the puzzle: x is wrong and can be undone,
    // u completes it.
    c.cells[4][3].setCharacter = 0;
    c.showIncorrect = true;
    s.SetSelectedCell({4, 3});
    s.SetSelectedDirection(Direction::Across, true);
    s.SetCharacters("x");
    EXPECT_TRUE(s.IsIncorrect({4, 3}));
    ASSERT_EQ(s.Undo(), Step::Changed);
    EXPECT_EQ(c.cells[4][3].setCharacter, 0);
    EXPECT_EQ(*s.selectedCellPos(), (Pos{4, 3}));
    ASSERT_TRUE(s.SetCharacters("u"));
    ASSERT_TRUE(c.completed);
    // Completion closes the history, even for the letter typed just before.
    EXPECT_EQ(s.Undo(), Step::Nothing);
    EXPECT_EQ(c.cells[4][3].setCharacter, u'u');
}

TEST_F(CrosswordUndo, OpeningAnotherPuzzleForgetsTheHistory) {
    s.SetSelectedCell({1, 0});
    s.SetCharacters("a");
    // Same layout as the first puzzle, so a leftover entry would still fit this grid and show up
    // as a change.
    Crossword other = Make({"#ABC#", "DEFGH", "IJKLM", "NOPQR", "#STU#"});
    s.Open(&other);
    EXPECT_EQ(s.Undo(), Step::Nothing);
}

}  // namespace
}  // namespace crossword::test
