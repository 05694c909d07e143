#include <gtest/gtest.h>

#include "games/crossword/rules/CrosswordSession.h"
#include "tests/games/crossword_rules/Fixtures.h"

namespace crossword::test {
namespace {

// A 5 x 5 grid with the corners blocked:
//   # A B C #      1 across ABC (row 0), 4 across DEFGH (row 1) ...
//   D E F G H
//   I J K L M
//   N O P Q R
//   # S T U #
const std::vector<std::string> kFive = {"#ABC#", "DEFGH", "IJKLM", "NOPQR", "#STU#"};

struct SessionTest : ::testing::Test {
    Crossword c = Make(kSmall);
    CrosswordSession s;
    void SetUp() override { s.Open(&c); }
    void Fill(const Crossword& from) {
        for (auto& row : c.cells)
            for (auto& cell : row) cell.setCharacter = from.at(cell.thisPos).correctCharacter;
    }
    std::string Letters() const {
        std::string out;
        for (auto& row : c.cells)
            for (auto& cell : row)
                out += cell.isBlock ? '#' : cell.setCharacter ? char(cell.setCharacter) : '.';
        return out;
    }
};

TEST_F(SessionTest, ACellInOneWordOnlyTurnsTheDirectionTowardsThatWord) {
    struct Case {
        Pos cell;
        Direction before, after;
    } cases[] = {
        {{0, 1}, Direction::Down, Direction::Across},  // down word is one cell
        {{1, 0}, Direction::Across, Direction::Down},  // across word is one cell
        {{0, 0}, Direction::Down, Direction::Down},    // in two words: stays
        {{0, 0}, Direction::Across, Direction::Across},
    };
    for (const Case& k : cases) {
        s.Open(&c);
        s.SetSelectedDirection(k.before, false);
        s.SetSelectedCell(k.cell);
        EXPECT_EQ(s.selectedDirection(), k.after) << k.cell.rowIndex << "," << k.cell.colIndex;
    }
    // Pressing the selected cell again changes nothing.
    s.SetSelectedCell({0, 0});
    EXPECT_EQ(s.selectedDirection(), Direction::Across);

    // A cell alone in both directions ends Down.
    Crossword lone = Make({"###", "#A#", "###"});
    s.Open(&lone);
    s.SetSelectedCell({1, 1});
    EXPECT_EQ(s.selectedDirection(), Direction::Down);
    // A block cannot be selected.
    s.Open(&c);
    s.SetSelectedCell({1, 1});
    EXPECT_FALSE(s.selectedCellPos());
}

TEST_F(SessionTest, TheSwitchButtonUndoesASwitchOntoAOneCellWord) {
    s.SetSelectedCell({0, 1});  // CAT only
    s.OnSwitchDirectionsButtonClicked();
    EXPECT_EQ(s.selectedDirection(), Direction::Across);
    s.SetSelectedCell({0, 0});
    s.OnSwitchDirectionsButtonClicked();
    EXPECT_EQ(s.selectedDirection(), Direction::Down);
    EXPECT_TRUE(s.IsHighlighted({2, 0}));
    EXPECT_FALSE(s.IsHighlighted({0, 1}));
    EXPECT_EQ(s.SelectedClueText(), "Clue 1D");
    EXPECT_TRUE(s.IsClueRowHighlighted(1, false));
    EXPECT_FALSE(s.IsClueRowHighlighted(1, true));
    // Without a selection the button only flips the direction.
    s.DeselectSelectedCell();
    s.OnSwitchDirectionsButtonClicked();
    EXPECT_EQ(s.selectedDirection(), Direction::Across);
    EXPECT_EQ(s.SelectedClueText(), "");
}

TEST_F(SessionTest, TheArrowsWalkOneChainOfCluesWithoutWrapping) {
    // Chain: 1A, 3A, 1D, 2D.
    struct Step {
        const char* arrow;
        int startNumber;
        Direction direction;
    } steps[] = {
        {"right", 3, Direction::Across}, {"right", 1, Direction::Down},
        {"right", 2, Direction::Down},   {"right", 2, Direction::Down},  // last: stays
        {"left", 1, Direction::Down},    {"left", 3, Direction::Across},
        {"left", 1, Direction::Across},  {"left", 1, Direction::Across},  // first: stays
        {"up", 1, Direction::Across},                                     // not an arrow
    };
    s.OnClueSelected(1, true);
    for (const Step& step : steps) {
        s.OnSelectedClueArrowClicked(step.arrow);
        EXPECT_EQ(c.at(s.HighlightStart()).number, step.startNumber) << step.arrow;
        EXPECT_EQ(s.selectedDirection(), step.direction) << step.arrow;
    }
    // No selection: nothing.
    s.DeselectSelectedCell();
    s.OnSelectedClueArrowClicked("right");
    EXPECT_FALSE(s.selectedCellPos());
    // A clue number that no cell carries does nothing.
    s.OnClueSelected(99, true);
    EXPECT_FALSE(s.selectedCellPos());
}

TEST_F(SessionTest, TypingFillsTheWordAndOverwritesItsLastCell) {
    Crossword five = Make(kFive);
    s.Open(&five);
    struct Case {
        Pos from;
        const char* typed;
        const char* row1;  // row 1 afterwards
        Pos selectedAfter;
    } cases[] = {
        {{1, 3}, "ab", "...AB", {1, 4}},
        {{1, 3}, "abc", "...AC", {1, 4}},
        {{1, 0}, "Xy", "XY.AC", {1, 2}},
        {{1, 2}, "1-?", "XY.AC", {1, 2}},  // not letters: ignored
    };
    for (const Case& k : cases) {
        s.SetSelectedCell(k.from);
        s.SetCharacters(k.typed);
        std::string row;
        for (const CrosswordCell& cell : five.cells[1])
            row += cell.setCharacter ? char(cell.setCharacter - 'a' + 'A') : '.';
        EXPECT_EQ(row, k.row1) << k.typed;
        EXPECT_EQ(*s.selectedCellPos(), k.selectedAfter) << k.typed;
    }
    // Down words step by rows.
    s.SetSelectedCell({0, 1});
    s.SetSelectedDirection(Direction::Down, true);
    s.SetCharacters("pq");
    EXPECT_EQ(five.cells[0][1].setCharacter, u'p');
    EXPECT_EQ(five.cells[1][1].setCharacter, u'q');
    EXPECT_EQ(*s.selectedCellPos(), (Pos{2, 1}));
}

TEST_F(SessionTest, BackspaceErasesInPlaceOrTheCellBefore) {
    s.SetSelectedCell({0, 0});
    s.SetCharacters("ca");
    ASSERT_EQ(*s.selectedCellPos(), (Pos{0, 2}));
    s.DeleteCharacter();  // (0,2) empty: back to (0,1) and erase it
    EXPECT_EQ(*s.selectedCellPos(), (Pos{0, 1}));
    EXPECT_EQ(Letters(), "c...#....");
    s.SetCharacters("a");  // at (0,1), moves to (0,2)
    s.SetCharacters("z");  // fills (0,2)
    s.DeleteCharacter();   // filled: erased in place, stays
    EXPECT_EQ(*s.selectedCellPos(), (Pos{0, 2}));
    EXPECT_EQ(Letters(), "ca..#....");
    s.DeleteCharacter();
    s.DeleteCharacter();
    s.DeleteCharacter();  // at the first cell, empty: stays and erases it
    EXPECT_EQ(*s.selectedCellPos(), (Pos{0, 0}));
    EXPECT_EQ(Letters(), "....#....");
    // Clear empties the highlighted word only, and the selection stays.
    s.SetCharacters("cat");
    s.SetSelectedCell({2, 2});  // TOW down
    s.SetSelectedDirection(Direction::Down, true);
    s.SetCharacters("o");
    s.OnClearButtonClicked();
    EXPECT_EQ(Letters(), "ca..#....");
    EXPECT_TRUE(s.selectedCellPos());
}

TEST_F(SessionTest, TheCheckColoursWrongLettersUntilTheNextEntryOrToggle) {
    s.SetSelectedCell({0, 0});
    s.SetCharacters("cox");               // o and x are wrong
    EXPECT_FALSE(s.IsIncorrect({0, 1}));  // check off: nothing flagged
    s.OnShowIncorrectButtonClicked();
    EXPECT_TRUE(c.showIncorrect);
    EXPECT_FALSE(s.IsIncorrect({0, 0}));
    EXPECT_TRUE(s.IsIncorrect({0, 1}));
    EXPECT_TRUE(s.IsIncorrect({0, 2}));
    EXPECT_TRUE(s.IsIncorrect({2, 2}));  // empty cells count as wrong
    s.DeleteCharacter();                 // erases (0,2); its flag stays
    EXPECT_TRUE(s.IsIncorrect({0, 2}));
    s.SetCharacters("t");  // a right letter clears it
    EXPECT_FALSE(s.IsIncorrect({0, 2}));
    s.OnShowIncorrectButtonClicked();
    EXPECT_FALSE(s.IsIncorrect({0, 1}));
}

TEST_F(SessionTest, CompleteOnlyWhenEveryLetterIsRight) {
    Crossword solution = Make(kSmall);
    Fill(solution);
    c.cells[2][2].setCharacter = u'x';
    EXPECT_FALSE(s.IsBoardComplete());
    s.SetSelectedCell({2, 2});
    s.SetSelectedDirection(Direction::Across, true);
    EXPECT_FALSE(s.SetCharacters("q"));
    EXPECT_FALSE(c.completed);
    s.SetSelectedCell({2, 2});
    EXPECT_TRUE(s.SetCharacters("W"));  // upper case counts
    EXPECT_TRUE(c.completed);
    EXPECT_FALSE(s.selectedCellPos());
    // Only blocks: complete.
    Crossword blocks = Make({"###", "###", "###"});
    s.Open(&blocks);
    EXPECT_TRUE(s.IsBoardComplete());
}

TEST_F(SessionTest, HardwareArrowsMoveAlongOrTurnAndLettersGoInTogether) {
    using K = HardwareKey::Kind;
    s.SetSelectedCell({0, 0});
    s.ApplyHardwareKeys({{K::Right, 0}});
    EXPECT_EQ(*s.selectedCellPos(), (Pos{0, 1}));
    s.SetSelectedCell({0, 0});
    s.ApplyHardwareKeys({{K::Down, 0}});  // across: turns, does not move
    EXPECT_EQ(s.selectedDirection(), Direction::Down);
    EXPECT_EQ(*s.selectedCellPos(), (Pos{0, 0}));
    s.ApplyHardwareKeys({{K::Down, 0}, {K::Down, 0}, {K::Up, 0}});
    EXPECT_EQ(*s.selectedCellPos(), (Pos{1, 0}));
    s.ApplyHardwareKeys({{K::Left, 0}});                // down: turns to across without moving
    EXPECT_EQ(s.selectedDirection(), Direction::Down);  // (1,0) across is one cell: undone
    s.SetSelectedCell({0, 0});
    s.ApplyHardwareKeys({{K::Left, 0}});
    EXPECT_EQ(s.selectedDirection(), Direction::Across);
    EXPECT_EQ(*s.selectedCellPos(), (Pos{0, 0}));
    s.ApplyHardwareKeys(
        {{K::Character, 'c'}, {K::Other, 0}, {K::Character, '5'}, {K::Character, 'A'}});
    EXPECT_EQ(Letters(), "ca..#....");
    s.ApplyHardwareKeys({{K::Backspace, 0}});
    EXPECT_EQ(Letters(), "c...#....");
}

}  // namespace
}  // namespace crossword::test
