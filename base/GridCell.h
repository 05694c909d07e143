// A cell of a rectangular board, by row and column, with the small
// questions every board game asks of it.
#pragma once

#include <array>
#include <compare>
#include <cstdlib>

namespace tovani::base {

struct GridCell {
    int row = 0;
    int col = 0;

    friend constexpr auto operator<=>(const GridCell&, const GridCell&) = default;
    constexpr GridCell operator+(GridCell d) const { return {row + d.row, col + d.col}; }

    constexpr bool Inside(int rows, int cols) const {
        return row >= 0 && col >= 0 && row < rows && col < cols;
    }
    // Row-major index on a board `cols` wide, and back.
    constexpr int Index(int cols) const { return row * cols + col; }
    static constexpr GridCell FromIndex(int index, int cols) {
        return {index / cols, index % cols};
    }

    // Touching sideways or corner to corner (not the same cell).
    constexpr bool Touches(GridCell o) const {
        const int dr = row - o.row, dc = col - o.col;
        return (dr != 0 || dc != 0) && dr >= -1 && dr <= 1 && dc >= -1 && dc <= 1;
    }
    // Sharing a side.
    constexpr bool SharesSide(GridCell o) const {
        return std::abs(row - o.row) + std::abs(col - o.col) == 1;
    }
};

// The four side steps and the eight king steps.
inline constexpr std::array<GridCell, 4> kSideSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
inline constexpr std::array<GridCell, 8> kKingSteps{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

}  // namespace tovani::base
