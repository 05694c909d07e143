// Exact-cover search over traced paths: can the letters still on a board be
// split into traced paths of the words not yet found, each letter used by
// exactly one word? This is the promise every shipped board makes (the per-word
// CheckBoard only asks whether each word can be traced on its own).
//
// Cells are kept as a bit mask (boards up to 8 x 8), so a whole search is a few
// thousand mask operations for the shipped sizes.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "games/wordscramble/rules/BoardState.h"

namespace Hexloom::WordGame {

// The largest board the solver takes: one bit per cell in a 64-bit mask.
inline constexpr int kMaxSolverBoardSize = 8;

class TraceSolver {
  public:
    // letters: n * n, '\0' = no letter. Words must be distinct.
    TraceSolver(int n, std::vector<char> letters, std::vector<std::string> words);
    // The remaining board of a state: letters of cells in state UsedButNotFound, and the
    // words not yet found.
    static TraceSolver FromState(const BoardState& state);

    bool valid() const { return valid_; }

    // Every path (cells in trace order) spelling the word inside `free` cells.
    std::vector<std::vector<int>> Paths(const std::string& word, uint64_t free) const;
    // One exact cover of all letter cells by all words, as a path per word in word order;
    // empty when there is none (or the board is too large for the solver).
    std::vector<std::vector<int>> Solve() const;
    bool Solvable() const {
        return valid_ && (words_.empty() ? letterMask_ == 0 : !Solve().empty());
    }
    // True when the player can never get stuck: whatever word is traced along whatever path,
    // in whatever order, the letters left can still be covered by the words left.
    bool NoDeadEnds() const;

    uint64_t letterMask() const { return letterMask_; }

  private:
    bool Cover(uint64_t free, uint32_t wordsLeft, std::vector<std::vector<int>>* out) const;
    bool Safe(uint64_t free, uint32_t wordsLeft,
              std::set<std::pair<uint64_t, uint32_t>>& seen) const;
    void Extend(const std::string& word, size_t k, int cell, uint64_t free, std::vector<int>& path,
                std::vector<std::vector<int>>& out) const;

    int n_ = 0;
    std::vector<char> letters_;
    std::vector<std::string> words_;
    uint64_t letterMask_ = 0;
    bool valid_ = false;
};

}  // namespace Hexloom::WordGame
