// The rules of Lights, with no engine types: a square board of lamps; a
// press switches a lamp and the lamps beside it (not corner to corner); the
// board is solved when every lamp is off. Boards are made by pressing random
// lamps of a dark board, so every board can be solved.
#pragma once

#include <vector>

#include "base/GridCell.h"
#include "base/RandomRange.h"

namespace lights {

using tovani::base::GridCell;

class LightsBoard {
  public:
    explicit LightsBoard(int size = 3);

    int size() const { return size_; }
    bool IsOn(GridCell c) const;
    int LitCount() const;
    bool IsSolved() const { return LitCount() == 0; }
    int moves() const { return moves_; }

    // Switches `c` and its side neighbours and counts a move. A press outside
    // the board does nothing and returns false.
    bool Press(GridCell c);

    // A fresh board: `presses` random presses of a dark board (at least one
    // lamp left on), with the move count back at 0.
    void Scramble(tovani::base::RandomRange& rng, int presses);

  private:
    void Flip(GridCell c);
    int size_;
    std::vector<bool> on_;
    int moves_ = 0;
};

}  // namespace lights
