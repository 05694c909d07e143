// The piece table of Color Blocks: every one-sided polyomino of one to five
// squares, each as five cell numbers of a 5 x 5 layout (1..25 row by row,
// 0 = no square), and the helpers that turn an entry into squares.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "base/GridCell.h"

namespace colorblocks {

// (row, column) of a square in a piece layout or of a cell on the board.
// Row 0 is the top row.
using CellIndex = tovani::base::GridCell;

struct PentominoInfor {
    static constexpr int kEntryCount = 29;
    static constexpr int kLayoutSide = 5;

    // 18 pentominoes (0-17), the monomino (18), the domino (19), the two
    // trominoes (20, 21) and the seven tetrominoes (22-28).
    static constexpr std::array<std::array<int, 5>, kEntryCount> pentominoIndexList = {{
        {1, 6, 11, 16, 21}, {2, 3, 6, 7, 12},  {1, 2, 7, 8, 12},  {2, 7, 12, 16, 17},
        {1, 6, 11, 16, 17}, {1, 2, 6, 7, 12},  {1, 2, 6, 7, 11},  {2, 7, 11, 12, 16},
        {1, 6, 11, 12, 17}, {1, 2, 3, 7, 12},  {1, 3, 6, 7, 8},   {3, 8, 11, 12, 13},
        {3, 7, 8, 11, 12},  {2, 6, 7, 8, 12},  {2, 6, 7, 12, 17}, {1, 6, 7, 11, 16},
        {2, 3, 7, 11, 12},  {1, 2, 7, 12, 13}, {1, 0, 0, 0, 0},   {1, 2, 0, 0, 0},
        {1, 2, 3, 0, 0},    {1, 6, 7, 0, 0},   {1, 6, 11, 16, 0}, {1, 2, 6, 7, 0},
        {1, 2, 6, 11, 0},   {2, 6, 7, 11, 0},  {1, 2, 7, 12, 0},  {1, 6, 7, 12, 0},
        {2, 6, 7, 8, 0},
    }};

    // Cell number n (1..25) lies in row (n - 1) / 5 and column (n - 1) % 5.
    static constexpr CellIndex CellOf(int n) { return {(n - 1) / 5, (n - 1) % 5}; }

    // The squares of entry `entry` in the order of the entry. An entry outside
    // the table gives the single square of entry 18, so a bad index never
    // makes an empty piece.
    static std::vector<CellIndex> Layout(int entry);
};

// The offset of a square at layout index `square` after `turn` quarter turns
// counter-clockwise on screen: (r, c) for 0, (-c, r) for 1, (-r, -c) for 2 and
// (c, -r) for 3. Any turn is taken modulo 4.
CellIndex TurnOffset(CellIndex square, int turn);

}  // namespace colorblocks
