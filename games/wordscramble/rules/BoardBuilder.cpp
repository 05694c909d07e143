/*
 * Lays words out by randomized backtracking and accepts a layout only after several checks. Build
 * validates the input, then runs attempts; in each one Place picks a cell and a word, Walk grows
 * that word's path, and PocketsFit prunes hopeless remainders before Place recurses. They share
 * the owner grid, which maps a cell to its word index, and the counter steps_, which Build must
 * reset for each attempt. Whoever claims cells in owner has to free them again on failure, since
 * the next try starts from the same grid.
 */
#include "games/wordscramble/rules/BoardBuilder.h"

#include <algorithm>
#include <set>

#include "games/wordscramble/rules/TraceSolver.h"

namespace Hexloom::WordGame {

namespace {

// Word indexes start at 0, so -1 cannot clash with an owner tag.
constexpr int kFree = -1;

// Cells are numbered row by row, and the bounds are tested on row and column so that a row end
// does not join the next row. On a 3 x 3 board cell 2 gives 1, 4 and 5.
std::vector<int> Neighbours(int cell, int n) {
    std::vector<int> out;
    int r = cell / n, c = cell % n;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            int rr = r + dr, cc = c + dc;
            if ((dr || dc) && rr >= 0 && cc >= 0 && rr < n && cc < n) out.push_back(cc + rr * n);
        }
    return out;
}

}  // namespace

// Works on index differences between consecutive cells: a path of three or more cells with a
// single difference counts as straight. Two-cell paths are exempt because they could not be
// anything else.
bool BoardBuilder::LooksStraight(const std::vector<std::vector<int>>& paths, int n) {
    int steps = 0, rowSteps = 0;
    for (const std::vector<int>& p : paths) {
        std::set<int> directions;
        for (size_t i = 1; i < p.size(); ++i) {
            int d = p[i] - p[i - 1];
            directions.insert(d);
            ++steps;
            // A difference of 1 is not enough: on a 2 x 2 board the diagonal step from cell 1 to
            // cell 2 also has it, hence the row comparison. Steps from right to left are not
            // counted.
            if (d == 1 && p[i] / n == p[i - 1] / n) ++rowSteps;
        }
        if (p.size() >= 3 && directions.size() == 1) return true;
    }
    // The comparison is strict. PEAR and APPLE make 3 + 4 = 7 steps, so 3 row steps pass (3 > 3.5
    // is false) and 4 are rejected.
    return steps > 0 && rowSteps > kMaxRowStepShare * steps;
}

bool BoardBuilder::AnyWordInLine(int n, const std::vector<char>& letters,
                                 const std::vector<std::string>& words) {
    for (const std::string& w : words) {
        // Two neighbouring cells are always in line, so shorter words would rule out nearly any
        // board.
        if (w.size() < 3) continue;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        if (!dr && !dc) continue;
                        size_t k = 0;
                        for (; k < w.size(); ++k) {
                            int rr = r + dr * static_cast<int>(k),
                                cc = c + dc * static_cast<int>(k);
                            // The bounds tests must come first, as they guard the index into
                            // letters.
                            if (rr < 0 || cc < 0 || rr >= n || cc >= n ||
                                letters[cc + rr * n] != w[k])
                                break;
                        }
                        // k reaches the word length only when the loop ran through without a
                        // mismatch or leaving the board.
                        if (k == w.size()) return true;
                    }
    }
    return false;
}

// Flood-fills each group of connected free cells and compares its size with the shortest word
// still to lay. With minLength 4, a pocket of 3 cells fails. Passing does not prove that the words
// fit, it only rules out certain failures.
bool BoardBuilder::PocketsFit(const std::vector<int>& owner, int n, size_t minLength) const {
    std::vector<bool> seen(owner.size(), false);
    for (size_t start = 0; start < owner.size(); ++start) {
        if (owner[start] != kFree || seen[start]) continue;
        size_t size = 0;
        std::vector<int> stack{static_cast<int>(start)};
        seen[start] = true;
        while (!stack.empty()) {
            int c = stack.back();
            stack.pop_back();
            ++size;
            for (int nb : Neighbours(c, n))
                if (owner[nb] == kFree && !seen[nb]) {
                    // Marked when pushed, not when popped, so a cell reachable from two sides is
                    // counted once.
                    seen[nb] = true;
                    stack.push_back(nb);
                }
        }
        if (size < minLength) return false;
    }
    return true;
}

// Depth-first search that extends path by one free neighbour at a time. The caller must already
// have put the first cell in path and tagged it in owner. On success path and owner hold the whole
// word; on failure both are back as they were at the call.
bool BoardBuilder::Walk(std::vector<int>& path, size_t length, std::vector<int>& owner, int n,
                        int tag) {
    if (path.size() == length) return true;
    // steps_ is not lowered on backtracking, so it measures the total work of the attempt. The
    // length test above comes first, so completing a word costs no step.
    if (++steps_ > kMaxStepsPerAttempt) return false;
    std::vector<int> next;
    for (int nb : Neighbours(path.back(), n))
        if (owner[nb] == kFree) next.push_back(nb);
    std::shuffle(next.begin(), next.end(), rng_);
    for (int nb : next) {
        owner[nb] = tag;
        path.push_back(nb);
        if (Walk(path, length, owner, n, tag)) return true;
        path.pop_back();
        owner[nb] = kFree;
    }
    return false;
}

// Lays one more word and recurses for the rest. The first `placed` entries of order are the words
// already laid, and the others are still open.
bool BoardBuilder::Place(size_t placed, std::vector<int>& owner,
                         std::vector<std::vector<int>>& paths,
                         const std::vector<std::string>& words, std::vector<size_t>& order, int n) {
    if (placed == words.size()) return true;
    if (steps_ > kMaxStepsPerAttempt) return false;
    // The free cell with the fewest free neighbours must be the end of some word.
    int best = -1, bestCount = 9;
    for (size_t c = 0; c < owner.size(); ++c) {
        if (owner[c] != kFree) continue;
        int count = 0;
        for (int nb : Neighbours(static_cast<int>(c), n))
            if (owner[nb] == kFree) ++count;
        if (count < bestCount || (count == bestCount && Next(2) == 0)) {
            best = static_cast<int>(c);
            bestCount = count;
        }
    }
    if (best < 0) return false;
    // A copy, because the swap below reorders the open part of order while this loop runs.
    std::vector<size_t> candidates(order.begin() + static_cast<long>(placed), order.end());
    std::shuffle(candidates.begin(), candidates.end(), rng_);
    for (size_t w : candidates) {
        size_t length = words[w].size();
        for (int tries = 0; tries < 3; ++tries) {
            std::vector<int> path{best};
            owner[best] = static_cast<int>(w);
            if (Walk(path, length, owner, n, static_cast<int>(w))) {
                size_t minLeft = SIZE_MAX;
                for (size_t k = placed; k < order.size(); ++k)
                    if (order[k] != w) minLeft = std::min(minLeft, words[order[k]].size());
                // SIZE_MAX means w was the last word. Build made sure the lengths add up to the
                // cell count, so no pocket can be left.
                if (minLeft == SIZE_MAX || PocketsFit(owner, n, minLeft)) {
                    // Half the time the walk is the word read backwards, so the constrained
                    // cell is its last letter rather than its first.
                    if (Next(2)) std::reverse(path.begin(), path.end());
                    paths[w] = path;
                    auto at = std::find(order.begin() + static_cast<long>(placed), order.end(), w);
                    // Moves w into the laid part for the recursive call. It needs no undo: after a
                    // failure the open part still holds the same words, only in another order.
                    std::iter_swap(order.begin() + static_cast<long>(placed), at);
                    if (Place(placed + 1, owner, paths, words, order, n)) return true;
                }
            }
            // After a completed walk path lists the whole word, reversed or not; after a failed
            // one it is back to the starting cell. Either way this frees what the try had claimed.
            for (int c : path) owner[c] = kFree;
            owner[best] = kFree;
            if (steps_ > kMaxStepsPerAttempt) return false;
        }
    }
    return false;
}

std::optional<WordBoard> BoardBuilder::Build(const std::string& id, int n,
                                             const std::vector<std::string>& words) {
    if (n < 1 || n > kMaxSolverBoardSize || words.empty()) return std::nullopt;
    size_t total = 0;
    for (const std::string& w : words) {
        if (w.empty()) return std::nullopt;
        total += w.size();
    }
    // The paths must cover the grid exactly: PEAR and APPLE give 4 + 5 = 9 cells, which fits only
    // n = 3.
    if (total != static_cast<size_t>(n * n)) return std::nullopt;
    if (std::set<std::string>(words.begin(), words.end()).size() != words.size())
        return std::nullopt;

    // The generator is not reseeded here, so each attempt carries on the random sequence and gets
    // a different layout. A second Build call on the same builder continues it too.
    for (int attempt = 0; attempt < kMaxBuildAttempts; ++attempt) {
        steps_ = 0;
        std::vector<int> owner(static_cast<size_t>(n * n), kFree);
        std::vector<std::vector<int>> paths(words.size());
        std::vector<size_t> order(words.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        if (!Place(0, owner, paths, words, order, n)) continue;
        if (LooksStraight(paths, n)) continue;

        WordBoard board;
        board.id = id;
        board.size = n;
        board.words = words;
        board.wordTiles.assign(owner.size(), WordTile{});
        std::vector<char> letters(owner.size(), '\0');
        for (size_t w = 0; w < words.size(); ++w)
            for (size_t k = 0; k < paths[w].size(); ++k) {
                // A finished layout has an owner for every cell, so no tile keeps its default
                // value.
                WordTile& t = board.wordTiles[paths[w][k]];
                t.used = true;
                t.hasLetter = true;
                t.letter = words[w][k];
                letters[paths[w][k]] = words[w][k];
            }
        // This check needs the letters filled in above. It also catches lines formed by letters of
        // different words, which LooksStraight cannot see from the paths.
        if (AnyWordInLine(n, letters, words)) continue;
        if (!TraceSolver(n, letters, words).NoDeadEnds()) continue;
        return board;
    }
    return std::nullopt;
}

}  // namespace Hexloom::WordGame
