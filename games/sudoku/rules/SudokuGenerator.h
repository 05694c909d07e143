// Puzzle generation: a full grid by randomized greedy placement with restarts, then removal
// rounds that keep a removal only while the puzzle has exactly one solution, until at most
// `maxClues` clues remain.
//
// A round takes a fraction of a millisecond, but low targets can need many rounds, so clue
// selection is stepwise: the scene runs it as a routine that yields between slices of rounds
// while its "loading" text shows:
//
//   SudokuGenerator gen(random, clueGeneratorType, maxClues, simpleClueGeneratorMinClues);
//   gen.generate();  // the full grid: about 0.3 ms on average
//   while (!gen.RunFor(std::chrono::milliseconds(8))) co_await engine::NextFrame{};
//   PuzzleSession session(gen.solution(), gen.clueMask());
//
// The outcome depends only on the random source, never on how the rounds are spread over frames.
#pragma once

#include <chrono>

#include "base/RandomRange.h"
#include "games/sudoku/rules/CellIndex.h"
#include "games/sudoku/rules/SudokuSolver.h"

namespace sudoku {

// The scene passes the engine RNG; tests a seeded source, so every puzzle
// can be replayed.
using tovani::base::RandomSource;
using tovani::base::SeededSource;

enum class clueGenerator { simple = 0, efficient = 1, automatic = 2 };

// "max clues" when the stored value is 0 or absent.
inline constexpr int kDefaultMaxClues = 50;
// The slider's range. At kMinMaxClues a puzzle takes under 60 ms at the 99th percentile with
// either generator; one clue lower that grows to 0.3-0.6 s and the round cap starts to bite
// (bench/sudoku/RESULTS.md). 81 keeps the full grid.
inline constexpr int kMinMaxClues = 22;
inline constexpr int kMaxMaxClues = kCells;
// With `automatic`, the efficient generator is used below this many clues.
inline constexpr int kDefaultSimpleClueGeneratorMinClues = 30;
// Failed removal rounds on one full grid before a fresh grid is made.
inline constexpr int kRoundsPerGrid = 30;
// Removal rounds before generation settles for the fewest clues it has reached, so that an
// unreachable target cannot keep the scene loading forever.
inline constexpr int kMaxRounds = 20 * kRoundsPerGrid;
// Dead ends tolerated while filling one full grid before the fill falls back to a fixed valid
// grid; only a broken random source gets near it (a fair one needs about 230 on average, and
// the chance of 20000 is nil).
inline constexpr int kMaxFillRestarts = 20000;

// The "max clues" preference as the slider uses it: 0 (absent) means kDefaultMaxClues, and any
// other stored value is brought into [kMinMaxClues, kMaxMaxClues].
int ClampMaxClues(int stored);

class SudokuGenerator {
  public:
    SudokuGenerator(RandomSource random, clueGenerator type, int maxClues,
                    int simpleClueGeneratorMinClues = kDefaultSimpleClueGeneratorMinClues);

    // --- Full grid ---
    // Makes a fresh full grid (every cell a clue), restarting on dead ends.
    void generate();
    // One attempt at a full grid from empty; true = dead end (the grid is left partial).
    bool regenerate();
    // A digit for cell i that does not yet occur in its row, column or box, tried from a random
    // start digit upwards with wrap-around; kNone (10) when none fits.
    int getNumber(int i);

    // --- Clues ---
    // One removal round if more than `maxClues` clues remain (making the full grid first when
    // there is none). True once generation is finished; then it does nothing more.
    bool Step();
    // Rounds until finished or until `budget` has passed; true once finished.
    bool RunFor(std::chrono::microseconds budget);
    // All rounds at once.
    void getClues();
    // One removal round on the current full grid, from every cell a clue.
    void generateClues();
    // Tries to make `cell` a non-clue; the removal stands (true) only when the puzzle then has
    // exactly one solution.
    bool checkForClue(int cell);
    // Clues among the cell's row, column and box (the cell itself counted in each).
    int surroundingClueCount(int cell) const;
    // Solutions of the current puzzle, counted up to 2.
    int checkSolutions();
    int clues() const;
    // Removal rounds before generation settles for its best (kMaxRounds unless set).
    void SetMaxRounds(int rounds) { maxRounds_ = rounds < 1 ? 1 : rounds; }

    // --- State ---
    const Digits& solution() const { return solution_; }
    const ClueMask& clueMask() const { return clue_; }
    // Clue digits, 0 elsewhere.
    Digits Puzzle() const;
    int maxClues() const { return maxClues_; }
    // The generator in use (`automatic` resolved at construction).
    clueGenerator ActiveGenerator() const { return type_; }
    int clueAttempts() const { return clueAttempts_; }
    int Rounds() const { return rounds_; }
    int FullGrids() const { return fullGrids_; }
    bool Finished() const { return finished_; }
    // False when generation stopped at the round cap with more than `maxClues` clues.
    bool ReachedTarget() const { return finished_ && clues() <= maxClues_; }

  private:
    int Draw(int minInclusive, int maxExclusive);
    void Place(int cell, int digit);
    void FillFallback();
    void SetClue(int cell, bool clue);
    void Finish();

    RandomSource random_;
    clueGenerator type_;
    int maxClues_;
    int maxRounds_ = kMaxRounds;
    SudokuSolver solver_;
    Digits solution_{};
    ClueMask clue_{};
    // Digits already used per row, column and box of the grid being filled (bit d-1 = digit d).
    std::array<std::uint16_t, 9> rowUsed_{}, columnUsed_{}, boxUsed_{};
    // Clues per row, column and box, kept in step with clue_.
    std::array<int, 9> rowClues_{}, columnClues_{}, boxClues_{};
    int clueCount_ = 0;
    bool filled_ = false;
    bool finished_ = false;
    int clueAttempts_ = 0;
    int rounds_ = 0;
    int fullGrids_ = 0;
    int bestClues_ = kCells + 1;
    Digits bestSolution_{};
    ClueMask bestClue_{};
};

}  // namespace sudoku
