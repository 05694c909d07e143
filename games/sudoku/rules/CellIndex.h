// Cell numbering of the 9 x 9 board and the digit-grid types the sudoku rules share.
//
// Cells are numbered box by box: index = 9 * b + p, where b = 3 * R + C is the box (box row R,
// box column C) and p = 3 * r + c the position inside it. The cell sits on board row 3R + r,
// column 3C + c. The index is also the cell object's name in the scene.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sudoku {

inline constexpr int kCells = 81;
inline constexpr int kNone = 10;  // getNumber's "no digit fits"

// Digits by cell index; 0 = empty.
using Digits = std::array<std::uint8_t, kCells>;
// True where the cell is a clue (given to the player).
using ClueMask = std::array<bool, kCells>;
using CellList = std::array<int, 9>;

constexpr int BoxOf(int cell) {
    return cell / 9;
}
constexpr int PositionOf(int cell) {
    return cell % 9;
}
constexpr int RowOf(int cell) {
    return 3 * (BoxOf(cell) / 3) + PositionOf(cell) / 3;
}
constexpr int ColumnOf(int cell) {
    return 3 * (BoxOf(cell) % 3) + PositionOf(cell) % 3;
}
constexpr int CellAt(int row, int column) {
    return 9 * (3 * (row / 3) + column / 3) + 3 * (row % 3) + column % 3;
}

// The nine cells of `cell`'s row, left to right (the cell itself included).
constexpr CellList RowCells(int cell) {
    const int f = 27 * (BoxOf(cell) / 3) + 3 * (PositionOf(cell) / 3);
    return {f, f + 1, f + 2, f + 9, f + 10, f + 11, f + 18, f + 19, f + 20};
}
// The nine cells of `cell`'s column, top to bottom.
constexpr CellList ColumnCells(int cell) {
    const int t = 9 * (BoxOf(cell) % 3) + PositionOf(cell) % 3;
    return {t, t + 3, t + 6, t + 27, t + 30, t + 33, t + 54, t + 57, t + 60};
}
// The nine cells of `cell`'s box, in index order.
constexpr CellList BoxCells(int cell) {
    const int s = 9 * BoxOf(cell);
    return {s, s + 1, s + 2, s + 3, s + 4, s + 5, s + 6, s + 7, s + 8};
}

// True when `number` does not occur in `grid` in cell n's row / column / box, cell n skipped.
bool horizontal(const Digits& grid, int number, int n);
bool vertical(const Digits& grid, int number, int n);
bool box(const Digits& grid, int number, int n);

// 81 characters in reading order (row by row), '.' for empty: the usual one-line format.
std::string ToLine(const Digits& grid);
// Reads the one-line format ('.' or '0' empty, '1'..'9' digits); false when the text is not
// exactly 81 such characters (trailing whitespace allowed). `grid` is untouched on failure.
bool FromLine(std::string_view line, Digits& grid);

}  // namespace sudoku
