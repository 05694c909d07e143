// Decoding of the piece table and the quarter-turn offsets.
#include "games/colorblocks/rules/PentominoInfor.h"

namespace colorblocks {

// Turns a table entry into (row, column) squares and rotates such squares about layout cell (0,
// 0).
std::vector<CellIndex> PentominoInfor::Layout(int entry) {
    if (entry < 0 || entry >= kEntryCount) entry = 18;
    std::vector<CellIndex> squares;
    squares.reserve(5);
    for (int n : pentominoIndexList[static_cast<std::size_t>(entry)]) {
        // Skips the zero padding: {1, 2, 0, 0, 0} gives just (0, 0) and (0, 1).
        if (n >= 1 && n <= kLayoutSide * kLayoutSide) squares.push_back(CellOf(n));
    }
    return squares;
}

CellIndex TurnOffset(CellIndex s, int turn) {
    // The remainder of a negative number is negative in C++, so 4 is added: turn -1 becomes 3.
    switch (((turn % 4) + 4) % 4) {
        case 1:
            return {-s.col, s.row};
        case 2:
            return {-s.row, -s.col};
        case 3:
            return {s.col, -s.row};
        default:
            return s;
    }
}

}  // namespace colorblocks
