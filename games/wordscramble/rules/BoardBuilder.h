// Builds a word board: the given words laid as paths of neighbouring cells
// (diagonals included) that together cover the n x n grid exactly, checked by
// the trace solver before it is returned.
//
//   BoardBuilder builder(seed);
//   std::optional<WordBoard> b = builder.Build("Fruit_0", 3, {"PEAR", "APPLE"});
//
// Layout: the most constrained free cell (fewest free neighbours) starts or ends
// the next word, which grows by a random walk; a layout whose free cells split
// into a pocket too small for any word left is abandoned at once. A finished
// layout is kept only when it does not read its words off in straight lines and
// the player can never trace themselves into a dead end (TraceSolver::NoDeadEnds).
// The result depends only on the seed and the inputs.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "games/wordscramble/rules/WordBoard.h"

namespace Hexloom::WordGame {

// Layout attempts before Build gives up on a word set (a fair set of words on a board up to
// 6 x 6 needs a handful; sets with many repeated letters need more to avoid dead ends).
inline constexpr int kMaxBuildAttempts = 400;
// Steps of the path search within one attempt, so that an unlucky attempt cannot run long.
inline constexpr int kMaxStepsPerAttempt = 20000;
// A board may not lay more than this share of its steps left to right along a row.
inline constexpr double kMaxRowStepShare = 0.5;

class BoardBuilder {
  public:
    explicit BoardBuilder(uint64_t seed) : rng_(seed) {}

    // nullopt when the word lengths do not add up to n * n, a word repeats, or no acceptable
    // layout was found within kMaxBuildAttempts.
    std::optional<WordBoard> Build(const std::string& id, int n,
                                   const std::vector<std::string>& words);

    // True when the paths (cells in trace order) read like rows: some path is a straight
    // line, or too many steps go left to right along a row.
    static bool LooksStraight(const std::vector<std::vector<int>>& paths, int n);
    // True when some word can be traced along a straight line anywhere on the board
    // (in a row, a column or a diagonal, either way), whichever path the layout meant.
    static bool AnyWordInLine(int n, const std::vector<char>& letters,
                              const std::vector<std::string>& words);

    uint64_t Next(uint64_t bound) { return bound ? rng_() % bound : 0; }

  private:
    bool Place(size_t placed, std::vector<int>& owner, std::vector<std::vector<int>>& paths,
               const std::vector<std::string>& words, std::vector<size_t>& order, int n);
    bool Walk(std::vector<int>& path, size_t length, std::vector<int>& owner, int n, int tag);
    bool PocketsFit(const std::vector<int>& owner, int n, size_t minLength) const;

    std::mt19937_64 rng_;
    int steps_ = 0;
};

}  // namespace Hexloom::WordGame
