// Cell numbering (box by box), the row, column and box lists, and the one-line text format.
#include <gtest/gtest.h>

#include "games/sudoku/rules/CellIndex.h"

namespace sudoku {
namespace {

// Pins the mapping between a cell number, 9 * box + position, and its row and column, then the
// lists and peer tests that rest on it. Fixed cases come first and whole-board sweeps follow, so a
// formula that happens to suit the centre is still caught elsewhere. The text format is the
// exception to box numbering: its characters run row by row, so conversion passes through CellAt.
// The tests share no state.
TEST(SudokuCells, RowColumnAndBoxOfCells) {
    struct Case {
        int cell, box, position, row, column;
    };
    const Case cases[] = {
        {40, 4, 4, 4, 4},  // the centre
        {0, 0, 0, 0, 0},   // top-left corner
        {20, 2, 2, 0, 8},  // top-right corner
        {60, 6, 6, 8, 0},  // bottom-left corner
        {80, 8, 8, 8, 8},  // bottom-right corner
        {5, 0, 5, 1, 2},  {33, 3, 6, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(BoxOf(c.cell), c.box);
        EXPECT_EQ(PositionOf(c.cell), c.position);
        EXPECT_EQ(RowOf(c.cell), c.row);
        EXPECT_EQ(ColumnOf(c.cell), c.column);
        EXPECT_EQ(CellAt(c.row, c.column), c.cell);
    }
}

// The tally is indexed row by row while the loop runs box by box. With 81 cells and 81 slots, a
// count of one in each slot means no two cells share a square and none is left out.
TEST(SudokuCells, NumberingCoversTheBoardOnce) {
    std::array<int, kCells> seen{};
    for (int cell = 0; cell < kCells; ++cell) {
        ASSERT_EQ(CellAt(RowOf(cell), ColumnOf(cell)), cell);
        ++seen[9 * RowOf(cell) + ColumnOf(cell)];
    }
    for (int n : seen) EXPECT_EQ(n, 1);
}

// Cell 40 is row 4, column 4, so its row list takes the middle rows of boxes 3, 4 and 5: 30 to 32,
// 39 to 41, 48 to 50.
TEST(SudokuCells, UnitListsOfTheCentreAndACorner) {
    EXPECT_EQ(RowCells(40), (CellList{30, 31, 32, 39, 40, 41, 48, 49, 50}));
    EXPECT_EQ(ColumnCells(40), (CellList{10, 13, 16, 37, 40, 43, 64, 67, 70}));
    EXPECT_EQ(BoxCells(40), (CellList{36, 37, 38, 39, 40, 41, 42, 43, 44}));
    EXPECT_EQ(RowCells(80), (CellList{60, 61, 62, 69, 70, 71, 78, 79, 80}));
    EXPECT_EQ(ColumnCells(80), (CellList{20, 23, 26, 47, 50, 53, 74, 77, 80}));
    // Every cell of a list lies on the cell's row (column, box), from left to right (top down).
    for (int cell = 0; cell < kCells; ++cell) {
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(RowOf(RowCells(cell)[k]), RowOf(cell));
            EXPECT_EQ(ColumnOf(RowCells(cell)[k]), k);
            EXPECT_EQ(ColumnOf(ColumnCells(cell)[k]), ColumnOf(cell));
            EXPECT_EQ(RowOf(ColumnCells(cell)[k]), k);
        }
    }
}

// The peer tests return true when the digit is still free for the cell in that one unit. Each
// planted digit shares a single unit with cell 40, so a test that looked at the wrong unit would
// give the opposite answer.
TEST(SudokuCells, PeerTestsSkipTheCellItself) {
    Digits grid{};
    grid[40] = 7;
    grid[32] = 3;                          // row 4
    grid[13] = 5;                          // column 4
    grid[44] = 9;                          // box 4
    EXPECT_TRUE(horizontal(grid, 7, 40));  // only the cell itself holds 7
    EXPECT_FALSE(horizontal(grid, 3, 40));
    EXPECT_TRUE(horizontal(grid, 5, 40));
    EXPECT_FALSE(vertical(grid, 5, 40));
    EXPECT_TRUE(vertical(grid, 3, 40));
    EXPECT_FALSE(box(grid, 9, 40));
    EXPECT_TRUE(box(grid, 5, 40));
}

TEST(SudokuCells, OneLineTextRoundTripsAndRejectsBadLines) {
    Digits grid{};
    grid[CellAt(0, 0)] = 5;
    grid[CellAt(0, 8)] = 1;
    grid[CellAt(8, 0)] = 9;
    const std::string line = ToLine(grid);
    ASSERT_EQ(line.size(), 81u);
    EXPECT_EQ(line[0], '5');
    EXPECT_EQ(line[8], '1');
    // Row 8, column 0 is cell 60 in box numbering but character 9 * 8 + 0 = 72 in the line.
    EXPECT_EQ(line[72], '9');
    Digits back{};
    // A trailing carriage return and newline are accepted, while an extra digit, as in the bad
    // lines below, is not.
    ASSERT_TRUE(FromLine(line + "\r\n", back));
    EXPECT_EQ(back, grid);

    const std::string bad[] = {"", line.substr(1), line + "1", line.substr(0, 80) + "x"};
    for (const std::string& text : bad) {
        Digits untouched = grid;
        EXPECT_FALSE(FromLine(text, untouched)) << text;
        EXPECT_EQ(untouched, grid);
    }
}

}  // namespace
}  // namespace sudoku
