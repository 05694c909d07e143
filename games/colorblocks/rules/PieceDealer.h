// How a new piece of the bar is made: the shape (`Randompolyomino`) and the
// colour of each square, chosen so that no piece holds a group that would be
// cleared on its own.
#pragma once

#include <array>
#include <functional>

#include "base/RandomRange.h"
#include "games/colorblocks/rules/BlocksBoard.h"

namespace colorblocks {

using tovani::base::RandomSource;  // an int in [lo, hi)

struct DealSettings {
    int numberOfpolyominoType = 5;                       // size classes dealt, 1..5
    int numberOfpolyominoUnitStandNextToEachOthers = 3;  // smallest group cleared
    bool increaseNumberOfColorBaseOnPlayerScore = false;
    int numberOfStartColor = 2;
    int colorIncreasementStep = 20;
};

// Colour changes tried before the last colour is kept unchecked.
inline constexpr int kMaxColorChanges = 101;

// The table entry of a new piece: a size class k drawn uniformly from
// 0..numberOfpolyominoType-1 (clamped to 1..5), then a shape of that class
// (k 0: entry 18; 1: 19; 2: 20-21; 3: 22-28; 4: 0-17).
int RandompolyominoEntry(const RandomSource& random, int numberOfpolyominoType);
// The same as its five cell numbers.
std::array<int, 5> Randompolyomino(const RandomSource& random, int numberOfpolyominoType);

// Exclusive upper bound of the colours dealt: 5 with the fixed setting (four
// colours, never Blue); with growth, numberOfStartColor + score / step + 1
// clamped to numberOfStartColor + 1 .. 6. A step below 1 counts as 1.
int ColorUpperBound(const DealSettings& settings, int score);

// True when `square` (not yet part of `piece`) may keep its colour: the
// same-colour squares of `piece` edge-connected to it number fewer than
// minGroup - 1.
bool CheckpolyominoNew(const PieceSquares& piece, const PieceSquare& square, int minGroup);

// Makes the squares of `entry` in the order of the entry, each coloured by
// the rule above.
PieceSquares CreatePentoMino(int entry, const RandomSource& random, const DealSettings& settings,
                             int score);

}  // namespace colorblocks
