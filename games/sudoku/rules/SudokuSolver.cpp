#include "games/sudoku/rules/SudokuSolver.h"

namespace sudoku {

namespace {

constexpr std::uint16_t kAllDigits = 0x1FF;

struct Tables {
    // Each cell's 20 peers: the other cells of its row, column and box.
    std::array<std::array<std::uint8_t, 20>, kCells> peers{};
    // The 27 units: nine rows, nine columns, nine boxes.
    std::array<std::array<std::uint8_t, 9>, 27> units{};
    std::array<std::uint8_t, kCells> row{}, column{}, box{};
    // Candidates in a mask (a table: no popcount instruction is assumed).
    std::array<std::uint8_t, 512> count{};
    // Digit to bit; 0 (empty) to no bit.
    std::array<std::uint16_t, 10> bit{};
};

constexpr Tables MakeTables() {
    Tables t;
    for (int c = 0; c < kCells; ++c) {
        int n = 0;
        for (int o = 0; o < kCells; ++o) {
            if (o != c &&
                (RowOf(o) == RowOf(c) || ColumnOf(o) == ColumnOf(c) || BoxOf(o) == BoxOf(c))) {
                t.peers[c][n++] = static_cast<std::uint8_t>(o);
            }
        }
        t.row[c] = static_cast<std::uint8_t>(RowOf(c));
        t.column[c] = static_cast<std::uint8_t>(ColumnOf(c));
        t.box[c] = static_cast<std::uint8_t>(BoxOf(c));
    }
    for (int u = 0; u < 9; ++u) {
        const CellList row = RowCells(CellAt(u, 0));
        const CellList column = ColumnCells(CellAt(0, u));
        const CellList box = BoxCells(9 * u);
        for (int i = 0; i < 9; ++i) {
            t.units[u][i] = static_cast<std::uint8_t>(row[i]);
            t.units[9 + u][i] = static_cast<std::uint8_t>(column[i]);
            t.units[18 + u][i] = static_cast<std::uint8_t>(box[i]);
        }
    }
    for (int m = 0; m < 512; ++m) {
        int n = 0;
        for (int b = 0; b < 9; ++b) n += (m >> b) & 1;
        t.count[m] = static_cast<std::uint8_t>(n);
    }
    for (int d = 1; d <= 9; ++d) t.bit[d] = static_cast<std::uint16_t>(1u << (d - 1));
    return t;
}

constexpr Tables kTables = MakeTables();

using State = SudokuSolver::State;

// A cell is queued at most twice per flush (once single, once empty), and a slot past the top
// is written before each test, hence one spare slot.
using Pending = std::array<std::uint8_t, 2 * kCells + 1>;

// Fills the queued cells (each left with one candidate, or none: a contradiction) and every
// cell that becomes single on the way; false on a contradiction. A filled cell keeps no
// candidates, so striking a digit from all 20 peers needs no test per peer.
bool Flush(State& s, Pending& pending, int n) {
    while (n > 0) {
        const int c = pending[--n];
        if (s.value[c] != 0) continue;
        const std::uint16_t b = s.candidates[c];
        if (b == 0) return false;
        s.value[c] = static_cast<std::uint8_t>(__builtin_ctz(b) + 1);
        s.candidates[c] = 0;
        ++s.placed;
        for (const std::uint8_t p : kTables.peers[c]) {
            const std::uint16_t m = s.candidates[p];
            const std::uint16_t left = m & static_cast<std::uint16_t>(~b);
            s.candidates[p] = left;
            // Queue the peer when this left it single or empty; written without a branch,
            // which the processor could not predict.
            pending[n] = p;
            n += static_cast<int>(m != left) & static_cast<int>((left & (left - 1)) == 0);
        }
    }
    return true;
}

bool Place(State& s, int cell, std::uint16_t bit) {
    if (!(s.candidates[cell] & bit)) return false;
    Pending pending;
    s.candidates[cell] = bit;
    pending[0] = static_cast<std::uint8_t>(cell);
    return Flush(s, pending, 1);
}

// Fills every digit that has only one place left in some unit, until none is left; false on a
// contradiction (a digit with no place at all in some unit).
bool HiddenSingles(State& s) {
    bool progress = true;
    while (progress) {
        progress = false;
        for (const auto& unit : kTables.units) {
            std::uint16_t once = 0, twice = 0, done = 0;
            for (const std::uint8_t c : unit) {
                const std::uint16_t m = s.candidates[c];
                twice |= once & m;
                once |= m;
                done |= kTables.bit[s.value[c]];
            }
            if ((once | done) != kAllDigits) return false;
            std::uint16_t hidden = once & ~twice;
            while (hidden != 0) {
                const std::uint16_t bit = hidden & static_cast<std::uint16_t>(-hidden);
                hidden = static_cast<std::uint16_t>(hidden & ~bit);
                int where = -1;
                for (const std::uint8_t c : unit) {
                    if (s.candidates[c] & bit) where = c;
                }
                if (where < 0) {
                    // Taken by an earlier placement: fine if the digit was filled in here.
                    bool filled = false;
                    for (const std::uint8_t c : unit) filled |= kTables.bit[s.value[c]] == bit;
                    if (filled) continue;
                    return false;
                }
                if (!Place(s, where, bit)) return false;
                progress = true;
            }
        }
    }
    return true;
}

}  // namespace

void SudokuSolver::Search(State& s) {
    if (!HiddenSingles(s)) return;
    if (s.placed == kCells) {
        if (found_++ == 0) first_ = s.value;
        return;
    }
    // Branch on the empty cell with the fewest candidates (two is the fewest left by now).
    int best = -1, bestCount = 10;
    for (int c = 0; c < kCells; ++c) {
        const std::uint16_t m = s.candidates[c];
        if (m == 0) continue;
        const int count = kTables.count[m];
        if (count < bestCount) {
            best = c;
            bestCount = count;
            if (count == 2) break;
        }
    }
    for (std::uint16_t m = s.candidates[best]; m != 0;
         m = static_cast<std::uint16_t>(m & (m - 1))) {
        State next = s;
        if (Place(next, best, m & static_cast<std::uint16_t>(-m))) Search(next);
        if (found_ >= limit_) return;
    }
}

int SudokuSolver::CountSolutions(const Digits& givens, int limit) {
    limit_ = limit < 1 ? 1 : limit;
    found_ = 0;
    std::array<std::uint16_t, 9> rows{}, columns{}, boxes{};
    State s;
    s.placed = 0;
    for (int c = 0; c < kCells; ++c) {
        const int d = givens[c];
        if (d > 9) return 0;
        s.value[c] = static_cast<std::uint8_t>(d);
        if (d == 0) continue;
        const std::uint16_t bit = kTables.bit[d];
        const int r = kTables.row[c], k = kTables.column[c], b = kTables.box[c];
        if ((rows[r] | columns[k] | boxes[b]) & bit) return 0;
        rows[r] |= bit;
        columns[k] |= bit;
        boxes[b] |= bit;
        ++s.placed;
    }
    Pending pending;
    int n = 0;
    for (int c = 0; c < kCells; ++c) {
        if (s.value[c] != 0) {
            s.candidates[c] = 0;
            continue;
        }
        const std::uint16_t m = kAllDigits & ~(rows[kTables.row[c]] | columns[kTables.column[c]] |
                                               boxes[kTables.box[c]]);
        s.candidates[c] = m;
        if ((m & (m - 1)) == 0) pending[n++] = static_cast<std::uint8_t>(c);
    }
    if (!Flush(s, pending, n)) return 0;
    Search(s);
    return found_;
}

bool SudokuSolver::Solve(const Digits& givens, Digits& solution) {
    if (CountSolutions(givens, 1) == 0) return false;
    solution = first_;
    return true;
}

}  // namespace sudoku
