/*
 * Searches a letter board for ways to split its letters into traced word paths. The free cells and
 * the words left are bit masks passed by value, so going back a step needs no undo. Paths and
 * Extend list the traces of one word, Cover picks traces until no letter is left, and Safe repeats
 * the Cover test after every possible move. The constructor decides whether the input fits the
 * masks, and the searches return early when it doesn't.
 */
#include "games/wordscramble/rules/TraceSolver.h"

#include <algorithm>
#include <bit>
#include <set>

namespace Hexloom::WordGame {

TraceSolver::TraceSolver(int n, std::vector<char> letters, std::vector<std::string> words)
    : n_(n), letters_(std::move(letters)), words_(std::move(words)) {
    // The size limits keep the later shifts in range: at most 64 cells for the 64-bit mask and 32
    // words for the 32-bit one. The test of n_ comes before n_ * n_ is computed, so a huge size
    // can't overflow.
    valid_ = n_ >= 1 && n_ <= kMaxSolverBoardSize &&
             letters_.size() == static_cast<size_t>(n_ * n_) && words_.size() <= 32;
    if (!valid_) return;
    for (size_t i = 0; i < letters_.size(); ++i)
        if (letters_[i] != '\0') letterMask_ |= uint64_t{1} << i;
}

TraceSolver TraceSolver::FromState(const BoardState& s) {
    std::vector<char> letters(s.tileLetters.size(), '\0');
    // Cells in another state, or without a state, keep '\0' and so stay out of the letter mask.
    for (size_t i = 0; i < s.tileLetters.size() && i < s.tileStates.size(); ++i)
        if (s.tileStates[i] == TileState::UsedButNotFound) letters[i] = s.tileLetters[i];
    std::vector<std::string> words;
    for (size_t w = 0; w < s.words.size(); ++w)
        if (w >= s.foundWords.size() || !s.foundWords[w]) words.push_back(s.words[w]);
    return TraceSolver(s.wordBoardSize, std::move(letters), std::move(words));
}

// Depth-first step: path already spells the first k letters and ends at cell, and free no longer
// holds the cells on it, so no cell is used twice. Completed paths are copied to out, because path
// itself goes on changing.
void TraceSolver::Extend(const std::string& word, size_t k, int cell, uint64_t free,
                         std::vector<int>& path, std::vector<std::vector<int>>& out) const {
    if (k == word.size()) {
        out.push_back(path);
        return;
    }
    int r = cell / n_, c = cell % n_;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            int rr = r + dr, cc = c + dc;
            // Row and column are checked separately so a step can't wrap round an edge: on a 4 x 4
            // board, cell 3 is not next to cell 4.
            if ((dr == 0 && dc == 0) || rr < 0 || cc < 0 || rr >= n_ || cc >= n_) continue;
            int next = cc + rr * n_;
            uint64_t bit = uint64_t{1} << next;
            if (!(free & bit) || letters_[next] != word[k]) continue;
            path.push_back(next);
            Extend(word, k + 1, next, free & ~bit, path, out);
            path.pop_back();
        }
}

std::vector<std::vector<int>> TraceSolver::Paths(const std::string& word, uint64_t free) const {
    std::vector<std::vector<int>> out;
    if (!valid_ || word.empty()) return out;
    std::vector<int> path;
    for (int i = 0; i < n_ * n_; ++i) {
        uint64_t bit = uint64_t{1} << i;
        if (!(free & bit) || letters_[i] != word[0]) continue;
        path.assign(1, i);
        Extend(word, 1, i, free & ~bit, path, out);
    }
    return out;
}

// When out is given it must already have one entry per word. It is filled only while returning
// from a successful search, so abandoned branches leave nothing in it.
bool TraceSolver::Cover(uint64_t free, uint32_t wordsLeft,
                        std::vector<std::vector<int>>* out) const {
    if (wordsLeft == 0) return free == 0;
    // The lowest free cell must belong to some word: branch on which word and which path
    // through it, so that every cover is reached exactly once.
    int cell = std::countr_zero(free);
    if (free == 0) return false;
    for (size_t w = 0; w < words_.size(); ++w) {
        if (!(wordsLeft & (1u << w))) continue;
        for (const std::vector<int>& path : Paths(words_[w], free)) {
            if (std::find(path.begin(), path.end(), cell) == path.end()) continue;
            uint64_t used = 0;
            for (int p : path) used |= uint64_t{1} << p;
            if (Cover(free & ~used, wordsLeft & ~(1u << w), out)) {
                if (out) (*out)[w] = path;
                return true;
            }
        }
    }
    return false;
}

std::vector<std::vector<int>> TraceSolver::Solve() const {
    if (!valid_) return {};
    // Quick rejection before the search: an exact cover uses each letter once, so words of 3 and 4
    // letters can't cover 8 cells.
    size_t letters = static_cast<size_t>(std::popcount(letterMask_));
    size_t total = 0;
    for (const std::string& w : words_) total += w.size();
    if (total != letters || words_.empty()) return {};
    std::vector<std::vector<int>> out(words_.size());
    // Shifting a 32-bit value by 32 is undefined, hence the separate case; 3 words give (1 << 3) -
    // 1 = 7, the lowest three bits.
    uint32_t all = words_.size() == 32 ? ~0u : (1u << words_.size()) - 1;
    if (!Cover(letterMask_, all, &out)) return {};
    return out;
}

// Tries every word along every path from this position. Different orders of play can reach the
// same free cells and words, so seen spares repeating them. Failures need no entry, since the
// first one ends the whole search.
bool TraceSolver::Safe(uint64_t free, uint32_t wordsLeft,
                       std::set<std::pair<uint64_t, uint32_t>>& seen) const {
    if (wordsLeft == 0) return true;
    if (seen.count({free, wordsLeft})) return true;  // already shown safe
    if (!Cover(free, wordsLeft, nullptr)) return false;
    for (size_t w = 0; w < words_.size(); ++w) {
        if (!(wordsLeft & (1u << w))) continue;
        for (const std::vector<int>& path : Paths(words_[w], free)) {
            uint64_t used = 0;
            for (int p : path) used |= uint64_t{1} << p;
            if (!Safe(free & ~used, wordsLeft & ~(1u << w), seen)) return false;
        }
    }
    seen.emplace(free, wordsLeft);
    return true;
}

bool TraceSolver::NoDeadEnds() const {
    // Solve also establishes that the word lengths add up to the letter count. Safe relies on this
    // when it accepts an empty word set without looking at free: by then the paths have used up
    // every letter.
    if (Solve().empty()) return false;
    std::set<std::pair<uint64_t, uint32_t>> seen;
    uint32_t all = words_.size() == 32 ? ~0u : (1u << words_.size()) - 1;
    return Safe(letterMask_, all, seen);
}

}  // namespace Hexloom::WordGame
