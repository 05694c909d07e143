// Shape and colour choice of a dealt piece.
#include "games/colorblocks/rules/PieceDealer.h"

#include <algorithm>
#include <cstdlib>

namespace colorblocks {

// Deals a piece in two independent steps: a size class and a shape within it give a table entry,
// then CreatePentoMino colours that entry's squares one at a time. Each square is checked only
// against the squares placed before it, so the order of the entry matters. All chance comes from
// the caller's RandomSource.
int RandompolyominoEntry(const RandomSource& random, int numberOfpolyominoType) {
    const int classes = std::clamp(numberOfpolyominoType, 1, 5);
    switch (random(0, classes)) {
        case 0:
            return 18;
        case 1:
            return 19;
        case 2:
            return random(20, 22);
        case 3:
            return random(22, 29);
        default:
            return random(0, 18);
    }
}

std::array<int, 5> Randompolyomino(const RandomSource& random, int numberOfpolyominoType) {
    return PentominoInfor::pentominoIndexList[static_cast<size_t>(
        RandompolyominoEntry(random, numberOfpolyominoType))];
}

int ColorUpperBound(const DealSettings& s, int score) {
    if (!s.increaseNumberOfColorBaseOnPlayerScore) return 5;
    const int start = std::clamp(s.numberOfStartColor, 1, kColorCount);
    const int step = std::max(1, s.colorIncreasementStep);
    const int grown = start + std::max(0, score) / step + 1;
    // With start 2, step 20 and score 45, grown is 2 + 2 + 1 = 5, so colours 1 to 4 are dealt. The
    // lower clamp keeps the range from ever being empty.
    return std::clamp(grown, start + 1, kColorCount + 1);
}

// With minGroup 3, one connected square of the same colour passes (1 < 2) and two fail. A minGroup
// of 1 or less fails for every colour.
bool CheckpolyominoNew(const PieceSquares& piece, const PieceSquare& square, int minGroup) {
    // Flood fill over the piece's squares from the new one; the new square
    // itself is not counted.
    std::vector<bool> reached(piece.size(), false);
    std::vector<CellIndex> stack{square.pentominoUnitIndex};
    int count = 0;
    while (!stack.empty()) {
        const CellIndex at = stack.back();
        stack.pop_back();
        for (size_t i = 0; i < piece.size(); ++i) {
            if (reached[i] || piece[i].pentominoUnitColor != square.pentominoUnitColor) continue;
            const CellIndex other = piece[i].pentominoUnitIndex;
            const int distance = std::abs(other.row - at.row) + std::abs(other.col - at.col);
            if (distance != 1) continue;
            // Marked when found, not when popped, so a square reachable from two sides is counted
            // once.
            reached[i] = true;
            ++count;
            stack.push_back(other);
        }
    }
    return count < minGroup - 1;
}

PieceSquares CreatePentoMino(int entry, const RandomSource& random, const DealSettings& settings,
                             int score) {
    PieceSquares piece;
    const int upper = ColorUpperBound(settings, score);
    const int last = upper - 1;  // highest colour dealt
    for (const CellIndex& index : PentominoInfor::Layout(entry)) {
        PieceSquare square{index, static_cast<pentominoColor>(random(1, upper))};
        for (int change = 0; change < kMaxColorChanges; ++change) {
            if (CheckpolyominoNew(piece, square,
                                  settings.numberOfpolyominoUnitStandNextToEachOthers)) {
                break;
            }
            const int color = static_cast<int>(square.pentominoUnitColor);
            // Steps through the colours in a ring: with last 4, colour 4 goes back to 1.
            square.pentominoUnitColor = static_cast<pentominoColor>(color < last ? color + 1 : 1);
        }
        piece.push_back(square);
    }
    return piece;
}

}  // namespace colorblocks
