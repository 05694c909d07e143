// Fast exact solver for the 9 x 9 grid. Each cell keeps a bit mask of its candidate digits;
// placing a digit strikes it from the cell's 20 peers, and cells or units left with a single
// choice are filled at once (naked and hidden singles). When nothing more follows, the search
// branches on the empty cell with the fewest candidates, and stops once enough solutions are
// found. Every call starts from the givens alone, so no digit of an earlier search leaks into
// the next one, and a count allocates nothing (the search state lives on the stack).
#pragma once

#include <array>
#include <cstdint>

#include "games/sudoku/rules/CellIndex.h"

namespace sudoku {

class SudokuSolver {
  public:
    // Solutions of `givens` (0 = empty), counted up to `limit` (values below 1 count as 1).
    // Givens that break a rule, or digits outside 0..9, have no solution.
    int CountSolutions(const Digits& givens, int limit = 2);
    // Writes the first solution found into `solution`; false (and `solution` untouched) when
    // there is none.
    bool Solve(const Digits& givens, Digits& solution);

    // The search state: candidates per cell and the digits placed so far.
    struct State {
        std::array<std::uint16_t, kCells> candidates;
        Digits value;
        int placed;
    };

  private:
    void Search(State& s);

    Digits first_{};
    int found_ = 0;
    int limit_ = 2;
};

}  // namespace sudoku
