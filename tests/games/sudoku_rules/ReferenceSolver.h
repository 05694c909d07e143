// A deliberately plain solver for checking the generator: a row-major board with "digit used"
// tables per row, column and box, backtracking on the cell with the fewest fitting digits.
// Shares no code with the rules library; it converts the box-by-box cell numbering with its
// own arithmetic.
#pragma once

#include <array>
#include <cstdint>

namespace sudoku_test {

class ReferenceSolver {
  public:
    // `cells` holds digits by cell index (9 * box + position), 0 = empty.
    explicit ReferenceSolver(const std::array<std::uint8_t, 81>& cells) {
        for (int i = 0; i < 81; ++i) {
            const int boxRow = i / 27, boxColumn = (i / 9) % 3, inner = i % 9;
            const int r = 3 * boxRow + inner / 3, c = 3 * boxColumn + inner % 3;
            const int d = cells[i];
            if (d == 0) continue;
            if (d > 9 || !Fits(r, c, d)) {
                clash_ = true;
                continue;
            }
            Set(r, c, d, true);
        }
    }

    // Solutions counted up to `limit`; 0 when the givens already clash.
    int Count(int limit) { return clash_ ? 0 : CountFrom(limit); }

    // True when every row, column and box of a full board holds 1..9 once.
    bool IsValidFullGrid() const {
        if (clash_) return false;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (board_[r][c] == 0) return false;
            }
        }
        return true;
    }

  private:
    static int BoxIndex(int r, int c) { return 3 * (r / 3) + c / 3; }

    bool Fits(int r, int c, int d) const {
        return !rowHas_[r][d] && !columnHas_[c][d] && !boxHas_[BoxIndex(r, c)][d];
    }

    void Set(int r, int c, int d, bool on) {
        board_[r][c] = on ? d : 0;
        rowHas_[r][d] = on;
        columnHas_[c][d] = on;
        boxHas_[BoxIndex(r, c)][d] = on;
    }

    int CountFrom(int limit) {
        int bestR = -1, bestC = -1, bestFits = 10;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (board_[r][c] != 0) continue;
                int fits = 0;
                for (int d = 1; d <= 9; ++d) fits += Fits(r, c, d) ? 1 : 0;
                if (fits == 0) return 0;
                if (fits < bestFits) {
                    bestR = r;
                    bestC = c;
                    bestFits = fits;
                }
            }
        }
        if (bestR < 0) return 1;
        int found = 0;
        for (int d = 1; d <= 9 && found < limit; ++d) {
            if (!Fits(bestR, bestC, d)) continue;
            Set(bestR, bestC, d, true);
            found += CountFrom(limit - found);
            Set(bestR, bestC, d, false);
        }
        return found;
    }

    int board_[9][9] = {};
    bool rowHas_[9][10] = {};
    bool columnHas_[9][10] = {};
    bool boxHas_[9][10] = {};
    bool clash_ = false;
};

}  // namespace sudoku_test
