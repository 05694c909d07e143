/*
 * Builds a full grid by random greedy filling, then repeatedly strips clues from it while the
 * solver still finds a single solution. Step is the unit of work: it runs one removal round,
 * remembers the best result so far and moves to a new grid after a run of misses; RunFor and
 * getClues only loop over it. The solution and clue mask belong together and are final only once
 * Step returns true, because until then they show the latest round, not the best.
 */
#include "games/sudoku/rules/SudokuGenerator.h"

#include <algorithm>
#include <utility>

namespace sudoku {

int ClampMaxClues(int stored) {
    if (stored == 0) return kDefaultMaxClues;
    return std::clamp(stored, kMinMaxClues, kMaxMaxClues);
}

SudokuGenerator::SudokuGenerator(RandomSource random, clueGenerator type, int maxClues,
                                 int simpleClueGeneratorMinClues)
    : random_(std::move(random)), type_(type), maxClues_(maxClues) {
    // Resolved once here, so later code only has two cases. With a threshold of 30, a target of 29
    // picks efficient and 30 picks simple.
    if (type_ == clueGenerator::automatic) {
        type_ = maxClues_ < simpleClueGeneratorMinClues ? clueGenerator::efficient
                                                        : clueGenerator::simple;
    }
}

// A source that answers outside the range asked for is folded back into it rather than
// trusted as an index.
int SudokuGenerator::Draw(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const int span = maxExclusive - minInclusive;
    int v = random_ ? random_(minInclusive, maxExclusive) : minInclusive;
    if (v < minInclusive || v >= maxExclusive) {
        // The second addition of span handles negative remainders, and the wide type keeps the
        // subtraction from overflowing. For the range 1 to 9, a 12 becomes 3 and a -3 becomes 6.
        v = minInclusive +
            static_cast<int>(((static_cast<long long>(v) - minInclusive) % span + span) % span);
    }
    return v;
}

void SudokuGenerator::Place(int cell, int digit) {
    solution_[cell] = static_cast<std::uint8_t>(digit);
    const std::uint16_t bit = static_cast<std::uint16_t>(1u << (digit - 1));
    rowUsed_[RowOf(cell)] |= bit;
    columnUsed_[ColumnOf(cell)] |= bit;
    boxUsed_[BoxOf(cell)] |= bit;
}

int SudokuGenerator::getNumber(int i) {
    const int start = Draw(1, 10);
    const std::uint16_t used = rowUsed_[RowOf(i)] | columnUsed_[ColumnOf(i)] | boxUsed_[BoxOf(i)];
    for (int k = 0; k < 9; ++k) {
        // A start of 8 tries 8, 9, 1 and so on up to 7, so each digit is tested once and kNone
        // really means that none fits.
        const int digit = (start - 1 + k) % 9 + 1;
        if (!(used & (1u << (digit - 1)))) return digit;
    }
    return kNone;
}

bool SudokuGenerator::regenerate() {
    solution_.fill(0);
    rowUsed_.fill(0);
    columnUsed_.fill(0);
    boxUsed_.fill(0);
    // Box by box, position by position: that is plain index order.
    for (int i = 0; i < kCells; ++i) {
        const int digit = getNumber(i);
        if (digit == kNone) return true;
        Place(i, digit);
    }
    return false;
}

// A valid grid for the case a broken random source never lets the greedy fill finish.
void SudokuGenerator::FillFallback() {
    for (int cell = 0; cell < kCells; ++cell) {
        const int r = RowOf(cell), c = ColumnOf(cell);
        // Each row is 1 to 9 shifted: row 0 starts at 1, row 1 at 4 and row 3 at 2. Shifts of 3
        // inside a band and 1 between bands keep columns and boxes free of repeats.
        solution_[cell] = static_cast<std::uint8_t>((3 * (r % 3) + r / 3 + c) % 9 + 1);
    }
}

void SudokuGenerator::generate() {
    int restarts = 0;
    while (regenerate()) {
        if (++restarts >= kMaxFillRestarts) {
            FillFallback();
            break;
        }
    }
    clue_.fill(true);
    rowClues_.fill(9);
    columnClues_.fill(9);
    boxClues_.fill(9);
    clueCount_ = kCells;
    filled_ = true;
    ++fullGrids_;
}

void SudokuGenerator::SetClue(int cell, bool clue) {
    // Setting a cell to the state it already has must not touch the tallies, or they would drift
    // away from clue_.
    if (clue_[cell] == clue) return;
    clue_[cell] = clue;
    const int delta = clue ? 1 : -1;
    rowClues_[RowOf(cell)] += delta;
    columnClues_[ColumnOf(cell)] += delta;
    boxClues_[BoxOf(cell)] += delta;
    clueCount_ += delta;
}

int SudokuGenerator::surroundingClueCount(int cell) const {
    return rowClues_[RowOf(cell)] + columnClues_[ColumnOf(cell)] + boxClues_[BoxOf(cell)];
}

int SudokuGenerator::clues() const {
    return clueCount_;
}

Digits SudokuGenerator::Puzzle() const {
    Digits puzzle{};
    for (int cell = 0; cell < kCells; ++cell) puzzle[cell] = clue_[cell] ? solution_[cell] : 0;
    return puzzle;
}

int SudokuGenerator::checkSolutions() {
    // Two is enough: callers only need to tell exactly one solution from several.
    return solver_.CountSolutions(Puzzle(), 2);
}

bool SudokuGenerator::checkForClue(int cell) {
    if (cell < 0 || cell >= kCells) return false;
    SetClue(cell, false);
    if (checkSolutions() == 1) return true;
    SetClue(cell, true);
    return false;
}

void SudokuGenerator::generateClues() {
    if (!filled_) generate();
    for (int cell = 0; cell < kCells; ++cell) SetClue(cell, true);

    if (type_ == clueGenerator::efficient) {
        // Each round tries one cell from those with the most clues around them, ties drawn at
        // random. On a full grid every cell scores 27, so the first pick is open to all 81. A cell
        // that had to stay is not retried, since removing further clues can never reduce the
        // number of solutions.
        ClueMask tried{};
        std::array<int, kCells> candidates{};
        for (int round = 0; round < kCells; ++round) {
            int best = -1, count = 0;
            for (int cell = 0; cell < kCells; ++cell) {
                if (tried[cell]) continue;
                const int s = surroundingClueCount(cell);
                if (s > best) {
                    best = s;
                    count = 0;
                }
                if (s == best) candidates[count++] = cell;
            }
            const int cell = candidates[Draw(0, count)];
            tried[cell] = true;
            checkForClue(cell);
        }
        return;
    }

    std::array<int, kCells> order{};
    for (int i = 0; i < kCells; ++i) order[i] = i;
    // Fisher-Yates shuffle; the upper bound i + 1 lets an element stay where it is.
    for (int i = kCells - 1; i > 0; --i) std::swap(order[i], order[Draw(0, i + 1)]);
    for (int cell : order) checkForClue(cell);
}

void SudokuGenerator::Finish() {
    // Only a run that missed its target goes back to the best round. The solution is restored with
    // the mask because the best round may have used an earlier grid.
    if (clueCount_ > maxClues_ && bestClues_ < clueCount_) {
        solution_ = bestSolution_;
        for (int cell = 0; cell < kCells; ++cell) SetClue(cell, bestClue_[cell]);
    }
    finished_ = true;
}

bool SudokuGenerator::Step() {
    if (finished_) return true;
    if (!filled_) generate();
    // A full grid already meets a target of 81, so that case finishes without a removal round.
    if (clueCount_ <= maxClues_ || rounds_ >= maxRounds_) {
        Finish();
        return true;
    }
    ++rounds_;
    if (++clueAttempts_ >= kRoundsPerGrid) {
        clueAttempts_ = 0;
        generate();
    }
    generateClues();
    if (clueCount_ < bestClues_) {
        bestClues_ = clueCount_;
        bestSolution_ = solution_;
        bestClue_ = clue_;
    }
    if (clueCount_ <= maxClues_ || rounds_ >= maxRounds_) Finish();
    return finished_;
}

bool SudokuGenerator::RunFor(std::chrono::microseconds budget) {
    const auto start = std::chrono::steady_clock::now();
    // The clock is read after a step, so even a zero budget makes progress, and a call can overrun
    // by the length of one step.
    do {
        if (Step()) return true;
    } while (std::chrono::steady_clock::now() - start < budget);
    return false;
}

void SudokuGenerator::getClues() {
    while (!Step()) {
    }
}

}  // namespace sudoku
