/*
 * Tells whether a digit is free of conflicts in a cell's row, column or box, and converts a grid
 * to and from one line of text. Both conversions go through row and column, so the text runs row
 * by row however Digits orders its cells.
 */
#include "games/sudoku/rules/CellIndex.h"

namespace sudoku {

namespace {

bool NotIn(const Digits& grid, int number, int n, const CellList& cells) {
    for (int c : cells) {
        // Cell n itself is skipped, so a digit already placed there does not conflict with itself.
        if (c != n && grid[c] == number) return false;
    }
    return true;
}

}  // namespace

bool horizontal(const Digits& grid, int number, int n) {
    return NotIn(grid, number, n, RowCells(n));
}
bool vertical(const Digits& grid, int number, int n) {
    return NotIn(grid, number, n, ColumnCells(n));
}
bool box(const Digits& grid, int number, int n) {
    return NotIn(grid, number, n, BoxCells(n));
}

std::string ToLine(const Digits& grid) {
    std::string line(kCells, '.');
    for (int cell = 0; cell < kCells; ++cell) {
        const int d = grid[cell];
        if (d >= 1 && d <= 9) line[9 * RowOf(cell) + ColumnOf(cell)] = static_cast<char>('0' + d);
    }
    return line;
}

bool FromLine(std::string_view line, Digits& grid) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ' ||
                             line.back() == '\t')) {
        line.remove_suffix(1);
    }
    if (line.size() != kCells) return false;
    // Filled separately and copied only at the end, so a bad character leaves the caller's grid
    // unchanged.
    Digits read{};
    for (int i = 0; i < kCells; ++i) {
        const char ch = line[i];
        const int cell = CellAt(i / 9, i % 9);
        if (ch == '.' || ch == '0') {
            read[cell] = 0;
        } else if (ch >= '1' && ch <= '9') {
            read[cell] = static_cast<std::uint8_t>(ch - '0');
        } else {
            return false;
        }
    }
    grid = read;
    return true;
}

}  // namespace sudoku
