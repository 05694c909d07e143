// Full-grid fill, clue removal and the uniqueness count, checked against a plain reference
// solver that shares no code with the rules.
#include <gtest/gtest.h>

#include <vector>

#include "games/sudoku/rules/SudokuGenerator.h"
#include "tests/games/sudoku_rules/ReferenceSolver.h"

namespace sudoku {
namespace {

using sudoku_test::ReferenceSolver;

// The returned source ignores the range it is asked for, so it can answer outside it, as the wrap
// test needs with 14 for [1, 10). The value is captured by copy and outlives this call.
RandomSource Constant(int value) {
    return [value](int, int) { return value; };
}

// Counts the mask by hand, so a comparison with gen.clues() shows whether the generator's own
// counter has drifted from its mask.
int CountMask(const ClueMask& mask) {
    int n = 0;
    for (bool b : mask) n += b ? 1 : 0;
    return n;
}

TEST(SudokuFullGrid, EverySeedGivesAValidGridOfClues) {
    for (int seed = 0; seed < 50; ++seed) {
        // Only generate() runs here. Until getClues() removes something every cell is still a
        // clue, so the counter and the mask must both show 81.
        SudokuGenerator gen(SeededSource(seed), clueGenerator::simple, 81);
        gen.generate();
        ASSERT_TRUE(ReferenceSolver(gen.solution()).IsValidFullGrid()) << seed;
        EXPECT_EQ(gen.clues(), kCells);
        EXPECT_EQ(CountMask(gen.clueMask()), kCells);
    }
}

TEST(SudokuFullGrid, GetNumberTriesFromTheStartDigitUpwardsAndWraps) {
    // Drawing 5 every time: box 0 reads 5..9 then wraps to 1..4; row 0 of box 1 then skips the
    // 5, 6, 7 of box 0's top row. A source answering 14 for [1, 10) is folded to the same 5.
    for (int drawn : {5, 14}) {
        SudokuGenerator gen(Constant(drawn), clueGenerator::simple, 81);
        // Only the first twelve cells are examined, so the checks hold whether or not this pass
        // manages to fill the rest of the grid.
        gen.regenerate();
        const Digits& s = gen.solution();
        EXPECT_EQ((std::vector<int>(s.begin(), s.begin() + 9)),
                  (std::vector<int>{5, 6, 7, 8, 9, 1, 2, 3, 4}));
        // Cells 9 to 11 are the top row of box 1 and share row 0 with cells 0 to 2, which hold 5,
        // 6 and 7. Counting up from 5 gives 8, then 9; for cell 11 all of 5 to 9 are taken, so the
        // search wraps to 1.
        EXPECT_EQ(s[9], 8);
        EXPECT_EQ(s[10], 9);
        EXPECT_EQ(s[11], 1);
    }
}

TEST(SudokuFullGrid, DeadEndIsReportedAndABrokenSourceStillEnds) {
    SudokuGenerator gen(Constant(1), clueGenerator::simple, 81);
    // True means the pass got stuck. The assertion must stop the test otherwise, because the loop
    // below relies on an empty cell to end inside the array.
    ASSERT_TRUE(gen.regenerate());  // always the same dead end
    int stuck = 0;
    while (gen.solution()[stuck] != 0) ++stuck;
    // The first 0 is where the fill stopped, so getNumber() must find no digit that fits there.
    EXPECT_EQ(gen.getNumber(stuck), kNone);

    // A constant source repeats the same dead end on every restart, so without the cap this call
    // would never return.
    gen.generate();  // gives up on the greedy fill after kMaxFillRestarts
    EXPECT_TRUE(ReferenceSolver(gen.solution()).IsValidFullGrid());
    gen.getClues();
    // Count(2) stops at the second solution, so 1 means exactly one and the search never has to
    // list them all.
    EXPECT_EQ(ReferenceSolver(gen.Puzzle()).Count(2), 1);
}

// Compares what the generator says about itself (target reached, clue count, mask, puzzle) with
// counts made here and with the reference solver, for each generator type over a range of limits.
TEST(SudokuClues, EveryPuzzleHasOneSolutionAndAtMostMaxClues) {
    struct Case {
        clueGenerator type;
        int maxClues;
        int seeds;
    };
    const Case cases[] = {
        {clueGenerator::simple, 81, 3},
        {clueGenerator::simple, 50, 30},
        {clueGenerator::efficient, 50, 10},
        {clueGenerator::automatic, 30, 20},
        {clueGenerator::automatic, 25, 15},
        {clueGenerator::simple, kMinMaxClues, 4},
        {clueGenerator::efficient, kMinMaxClues, 4},
    };
    for (const Case& c : cases) {
        for (int seed = 0; seed < c.seeds; ++seed) {
            // Adds the case and seed to the message of any assertion that fails in this pass of
            // the loop.
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " max "
                                            << c.maxClues << " seed " << seed);
            SudokuGenerator gen(SeededSource(1000 + seed), c.type, c.maxClues);
            gen.generate();
            gen.getClues();
            ASSERT_TRUE(gen.ReachedTarget());
            EXPECT_LE(gen.clues(), c.maxClues);
            EXPECT_EQ(CountMask(gen.clueMask()), gen.clues());
            ASSERT_TRUE(ReferenceSolver(gen.solution()).IsValidFullGrid());
            const Digits puzzle = gen.Puzzle();
            for (int cell = 0; cell < kCells; ++cell) {
                // The puzzle must show the solution's digit on each clue and 0 everywhere else, or
                // the uniqueness count below would be about some other grid.
                ASSERT_EQ(puzzle[cell], gen.clueMask()[cell] ? gen.solution()[cell] : 0);
            }
            EXPECT_EQ(ReferenceSolver(puzzle).Count(2), 1);
        }
    }
}

TEST(SudokuClues, ARemovalRoundTriesEveryCell) {
    // After a round no clue can go: removing any one of them leaves a second solution.
    for (clueGenerator type : {clueGenerator::simple, clueGenerator::efficient}) {
        for (int seed = 0; seed < 2; ++seed) {
            SudokuGenerator gen(SeededSource(50 + seed), type, 60);
            gen.generate();
            gen.getClues();
            // Pins the puzzle to the result of a single round. With more rounds the test would no
            // longer show that one round is enough to try every cell.
            ASSERT_EQ(gen.Rounds(), 1);
            const Digits puzzle = gen.Puzzle();
            for (int cell = 0; cell < kCells; ++cell) {
                if (puzzle[cell] == 0) continue;
                Digits fewer = puzzle;
                fewer[cell] = 0;
                // The original solution still fits after a clue is taken out, so the count cannot
                // fall below 1. Reaching 2 proves that this clue was needed.
                EXPECT_EQ(ReferenceSolver(fewer).Count(2), 2) << "cell " << cell;
            }
        }
    }
}

TEST(SudokuClues, MaxClues81KeepsTheFullGrid) {
    SudokuGenerator gen(SeededSource(3), clueGenerator::simple, 81);
    gen.generate();
    // The full grid already meets a limit of 81, so Step() reports the end at once and makes no
    // round.
    EXPECT_TRUE(gen.Step());
    EXPECT_EQ(gen.Rounds(), 0);
    EXPECT_EQ(gen.clues(), kCells);
    EXPECT_TRUE(gen.ReachedTarget());
}

TEST(SudokuClues, AnUnreachableTargetStillEndsWithAUniquePuzzle) {
    for (clueGenerator type : {clueGenerator::simple, clueGenerator::efficient}) {
        // No puzzle with 5 clues has a single solution, so only the round limit can end this
        // search.
        SudokuGenerator gen(SeededSource(11), type, 5);
        // With 30 rounds per grid the limit is 61: rounds 1 to 30 use the first grid, 31 to 60 the
        // second, and round 61 needs a third.
        gen.SetMaxRounds(2 * kRoundsPerGrid + 1);
        gen.generate();
        gen.getClues();
        EXPECT_TRUE(gen.Finished());
        EXPECT_FALSE(gen.ReachedTarget());
        EXPECT_EQ(gen.Rounds(), 2 * kRoundsPerGrid + 1);
        EXPECT_EQ(gen.FullGrids(), 3);  // a fresh grid after every 30 failed rounds
        EXPECT_GT(gen.clues(), 5);
        EXPECT_EQ(CountMask(gen.clueMask()), gen.clues());
        EXPECT_TRUE(ReferenceSolver(gen.solution()).IsValidFullGrid());
        EXPECT_EQ(ReferenceSolver(gen.Puzzle()).Count(2), 1);
    }
}

TEST(SudokuClues, StepwiseGenerationGivesTheSamePuzzle) {
    SudokuGenerator whole(SeededSource(21), clueGenerator::efficient, 24);
    whole.generate();
    whole.getClues();

    // Same seed, type and limit as the run above, so both draw the same random numbers. The
    // results differ only if working in slices changes the order or number of draws.
    SudokuGenerator stepped(SeededSource(21), clueGenerator::efficient, 24);
    stepped.generate();
    int calls = 0;
    // The call that returns true leaves the loop before calls is raised, so the comparison inside
    // covers unfinished calls only.
    while (!stepped.RunFor(std::chrono::microseconds(0))) {
        ++calls;
        EXPECT_EQ(stepped.Rounds(), calls);  // a zero budget still makes one round per call
    }
    EXPECT_EQ(stepped.Rounds(), whole.Rounds());
    EXPECT_EQ(stepped.solution(), whole.solution());
    EXPECT_EQ(stepped.clueMask(), whole.clueMask());
    EXPECT_TRUE(stepped.Step());  // finished: nothing more happens
    EXPECT_EQ(stepped.Rounds(), whole.Rounds());
}

TEST(SudokuClues, AutomaticPicksTheGeneratorByMaxClues) {
    struct Case {
        int maxClues, simpleMin;
        clueGenerator expected;
    };
    // A limit equal to simpleMin still picks simple; only a limit below it picks efficient. The
    // last two rows keep 50 and move the threshold, so a fixed cut-off would fail.
    const Case cases[] = {{29, 30, clueGenerator::efficient},
                          {30, 30, clueGenerator::simple},
                          {50, 30, clueGenerator::simple},
                          {50, 60, clueGenerator::efficient}};
    for (const Case& c : cases) {
        SudokuGenerator gen(SeededSource(1), clueGenerator::automatic, c.maxClues, c.simpleMin);
        EXPECT_EQ(gen.ActiveGenerator(), c.expected) << c.maxClues << " / " << c.simpleMin;
    }
    // An explicit type ignores the threshold: 22 is below 30 and would give efficient under
    // automatic.
    SudokuGenerator fixed(SeededSource(1), clueGenerator::simple, 22, 30);
    EXPECT_EQ(fixed.ActiveGenerator(), clueGenerator::simple);
}

TEST(SudokuClues, StoredMaxCluesIsBroughtIntoTheSliderRange) {
    // 0 is not clamped like its neighbours: it becomes 50, while -3 and 5 rise to kMinMaxClues and
    // 500 drops to 81.
    const std::pair<int, int> cases[] = {
        {0, 50},           {50, 50},           {81, 81}, {kMinMaxClues, kMinMaxClues},
        {5, kMinMaxClues}, {-3, kMinMaxClues}, {500, 81}};
    for (auto [stored, used] : cases) EXPECT_EQ(ClampMaxClues(stored), used) << stored;
}

TEST(SudokuClues, SurroundingClueCountCountsTheCellInEachUnit) {
    SudokuGenerator gen(SeededSource(4), clueGenerator::simple, 81);
    gen.generate();
    // Row, column and box each hold 9 clues, and the cell is counted in all three: 3 * 9 = 27.
    for (int cell = 0; cell < kCells; ++cell) ASSERT_EQ(gen.surroundingClueCount(cell), 27);
    ASSERT_TRUE(gen.checkForClue(40));  // one missing digit is always unique
    // Cell 40 is box 4, position 4, which is row 4, column 4. Its own removal lowers all three of
    // its units: 27 - 3 = 24.
    EXPECT_EQ(gen.surroundingClueCount(40), 24);
    EXPECT_EQ(gen.surroundingClueCount(39), 25);  // same row and box
    // Cell 31 is box 3, position 4, so row 4, column 1: it shares just the row with cell 40 and
    // loses one.
    EXPECT_EQ(gen.surroundingClueCount(31), 26);  // same row only
    EXPECT_EQ(gen.surroundingClueCount(0), 27);
}

// Puzzles for the count tests: one solution, several, none (clashing givens), and the empty
// grid.
std::vector<Digits> CountCases() {
    SudokuGenerator gen(SeededSource(9), clueGenerator::simple, 40);
    gen.generate();
    gen.getClues();
    const Digits unique = gen.Puzzle();
    Digits several = unique;
    // Blanks the first six clues in index order. Taking clues away can only keep or add solutions,
    // never lose the original one.
    for (int cell = 0, removed = 0; cell < kCells && removed < 6; ++cell) {
        if (several[cell] != 0) {
            several[cell] = 0;
            ++removed;
        }
    }
    Digits clash{};
    clash[0] = 4;
    clash[8] = 4;  // same box
    // The order is fixed: the tests below take index 0 as the unique puzzle and index 2 as the
    // clash.
    return {unique, several, clash, Digits{}};
}

TEST(SudokuSolver, EachCountStartsFromTheGivensAlone) {
    const std::vector<Digits> puzzles = CountCases();
    std::vector<int> expected;
    for (const Digits& p : puzzles) expected.push_back(ReferenceSolver(p).Count(2));
    // Also confirms that CountCases() delivers what it promises. The empty grid shows 2 because
    // counting stops at the limit.
    ASSERT_EQ(expected, (std::vector<int>{1, 2, 0, 2}));
    // Whatever came before, a count on a reused solver equals the count on a fresh one.
    for (size_t a = 0; a < puzzles.size(); ++a) {
        for (size_t b = 0; b < puzzles.size(); ++b) {
            // A new solver for each ordered pair, so puzzles[a] is the only thing that can have
            // left state behind before puzzles[b] is counted.
            SudokuSolver reused;
            reused.CountSolutions(puzzles[a], 2);
            EXPECT_EQ(reused.CountSolutions(puzzles[b], 2), expected[b]) << a << " then " << b;
        }
    }
}

TEST(SudokuSolver, CountAfterAFailedRemovalIsOneAgain) {
    // A removal that leaves two solutions is undone; the next count must not resume from the
    // second solution's digits.
    SudokuGenerator gen(SeededSource(9), clueGenerator::simple, 40);
    gen.generate();
    gen.getClues();
    int clue = 0;
    while (!gen.clueMask()[clue]) ++clue;
    // getClues() has left no clue that can go, so trying the first one must fail and put it back
    // in the mask.
    EXPECT_FALSE(gen.checkForClue(clue));
    EXPECT_TRUE(gen.clueMask()[clue]);
    EXPECT_EQ(gen.checkSolutions(), 1);
}

TEST(SudokuSolver, SolveFillsInTheGivensSolution) {
    const std::vector<Digits> puzzles = CountCases();
    SudokuSolver solver;
    Digits solution{};
    ASSERT_TRUE(solver.Solve(puzzles[0], solution));
    EXPECT_TRUE(ReferenceSolver(solution).IsValidFullGrid());
    for (int cell = 0; cell < kCells; ++cell) {
        if (puzzles[0][cell] != 0) {
            EXPECT_EQ(solution[cell], puzzles[0][cell]);
        }
    }
    // Starts as a known full grid, so the comparison shows that a failed Solve() writes nothing to
    // its output.
    Digits untouched = solution;
    EXPECT_FALSE(solver.Solve(puzzles[2], untouched));
    EXPECT_EQ(untouched, solution);
    Digits outOfRange{};
    outOfRange[3] = 12;
    // A digit above 9 is treated like clashing givens: no solutions.
    EXPECT_EQ(solver.CountSolutions(outOfRange, 2), 0);
    // The limit is not tied to 2. An empty grid has far more than five solutions, so the count
    // must stop at exactly 5.
    EXPECT_EQ(solver.CountSolutions(Digits{}, 5), 5);
}

}  // namespace
}  // namespace sudoku
