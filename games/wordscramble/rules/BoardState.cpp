/*
 * Creates, validates, updates and queries the play state of a board. The tile vectors run in
 * parallel and are indexed by row * n + column, and the word vectors share the word index. Finding
 * a word turns its cells to Found, which takes them out of the path search behind CheckBoard; a
 * restart puts them back. The search indexes the tile vectors unchecked, so CheckBoard compares
 * their sizes first.
 */
#include "games/wordscramble/rules/BoardState.h"

#include <cstdlib>

namespace Hexloom::WordGame {

// The cell vectors take their length from board.wordTiles, not from board.size. A tile without a
// letter gets both '\0' and NotUsed, the pairing ValidateBoardState accepts.
BoardState CreateNewBoardState(const WordBoard& board) {
    BoardState s;
    s.wordBoardId = board.id;
    s.wordBoardSize = board.size;
    s.words = board.words;
    s.foundWords.assign(board.words.size(), false);
    s.nextHintIndex = 0;
    for (const WordTile& t : board.wordTiles) {
        s.tileLetters.push_back(t.hasLetter ? t.letter : '\0');
        s.tileStates.push_back(t.hasLetter ? TileState::UsedButNotFound : TileState::NotUsed);
    }
    return s;
}

// Stops at the first problem. The order matters: the later loops index the vectors by counts that
// the earlier tests have confirmed. On success `error` is left untouched.
bool ValidateBoardState(const BoardState& s, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    int n = s.wordBoardSize;
    if (n < 1 || n > kMaxBoardSize) return fail("bad board size " + std::to_string(n));
    size_t cells = static_cast<size_t>(n) * static_cast<size_t>(n);
    if (s.tileStates.size() != cells)
        return fail(std::to_string(s.tileStates.size()) + " tile states for " +
                    std::to_string(cells) + " cells");
    if (s.tileLetters.size() != cells)
        return fail(std::to_string(s.tileLetters.size()) + " tile letters for " +
                    std::to_string(cells) + " cells");
    for (TileState t : s.tileStates) {
        // The enum is stored as an int and can hold any number read from outside, so the range is
        // tested on the raw value.
        int v = static_cast<int>(t);
        if (v < 0 || v > 2) return fail("tile state " + std::to_string(v));
    }
    // Found cells need a letter too, because a restart puts them back in play.
    for (size_t i = 0; i < cells; ++i)
        if (s.tileStates[i] != TileState::NotUsed && s.tileLetters[i] == '\0')
            return fail("cell " + std::to_string(i) + " is in play without a letter");
    if (s.words.empty()) return fail("no words");
    for (const std::string& w : s.words)
        if (w.empty()) return fail("an empty word");
    if (s.foundWords.size() != s.words.size())
        return fail(std::to_string(s.foundWords.size()) + " found flags for " +
                    std::to_string(s.words.size()) + " words");
    int m = static_cast<int>(s.words.size());
    // The word list is known to be non-empty here, so at least index 0 is valid.
    if (s.nextHintIndex < 0 || s.nextHintIndex >= m)
        return fail("hint index " + std::to_string(s.nextHintIndex));
    for (auto [w, l] : s.hintLettersShown) {
        if (w < 0 || w >= m || l < 0 || l >= static_cast<int>(s.words[w].size()))
            return fail("hint letter " + std::to_string(w) + "," + std::to_string(l));
    }
    return true;
}

// Rows and columns are compared separately because close indexes may lie far apart: with n = 4,
// cells 3 and 4 are in columns 3 and 0 and so not adjacent. Both cells are expected to be on the
// board.
bool IsAdjacent(int a, int b, int n) {
    if (a == b || n <= 0) return false;
    return std::abs(a / n - b / n) < 2 && std::abs(a % n - b % n) < 2;
}

// Does not check that the cells spell the word; the caller has to have done that. Indexes outside
// the board are skipped.
void MarkWordFound(BoardState& s, const std::string& word, const std::vector<int>& cells) {
    for (int i : cells)
        if (i >= 0 && i < static_cast<int>(s.tileStates.size())) s.tileStates[i] = TileState::Found;
    for (size_t i = 0; i < s.words.size() && i < s.foundWords.size(); ++i)
        if (s.words[i] == word) s.foundWords[i] = true;
}

void RestartBoardState(BoardState& s) {
    // Indexed because vector<bool> packs its flags and offers no plain bool& to loop over.
    for (size_t i = 0; i < s.foundWords.size(); ++i) s.foundWords[i] = false;
    for (TileState& t : s.tileStates)
        if (t == TileState::Found) t = TileState::UsedButNotFound;
}

namespace {

// Tries to place word[k] and what follows next to `cell`, which already holds the previous letter
// and is marked in `used`. A failed branch clears its mark, so another route may pass through that
// cell.
bool FindPath(const BoardState& s, const std::string& word, size_t k, int cell,
              std::vector<bool>& used) {
    if (k == word.size()) return true;
    int n = s.wordBoardSize;
    int r = cell / n, c = cell % n;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            int rr = r + dr, cc = c + dc;
            if ((dr == 0 && dc == 0) || rr < 0 || cc < 0 || rr >= n || cc >= n) continue;
            int next = cc + rr * n;
            // `used` stops a word from taking one cell twice, and the state test keeps it off
            // cells already spent on found words.
            if (used[next] || s.tileStates[next] != TileState::UsedButNotFound ||
                s.tileLetters[next] != word[k])
                continue;
            used[next] = true;
            if (FindPath(s, word, k + 1, next, used)) return true;
            used[next] = false;
        }
    return false;
}

}  // namespace

// Vectors that do not match the board size count as a failed board. Found words are skipped, as
// their cells have left play.
bool CheckBoard(const BoardState* state) {
    if (!state) return true;
    const BoardState& s = *state;
    size_t cells = s.tileStates.size();
    if (s.wordBoardSize <= 0 || s.tileLetters.size() != cells ||
        cells != static_cast<size_t>(s.wordBoardSize * s.wordBoardSize))
        return false;
    for (size_t w = 0; w < s.words.size(); ++w) {
        if (w < s.foundWords.size() && s.foundWords[w]) continue;
        const std::string& word = s.words[w];
        if (word.empty()) continue;
        bool any = false;
        // A letter may occur in several cells, so each matching start is tried until one leads to
        // a full path.
        for (size_t start = 0; start < cells && !any; ++start) {
            if (s.tileStates[start] != TileState::UsedButNotFound ||
                s.tileLetters[start] != word[0])
                continue;
            std::vector<bool> used(cells, false);  // fresh for every word
            used[start] = true;
            any = FindPath(s, word, 1, static_cast<int>(start), used);
        }
        if (!any) return false;
    }
    return true;
}

// Looks at the tiles alone, not at the found flags. A board without letter cells counts as
// finished.
bool AllLettersFound(const BoardState& s) {
    for (TileState t : s.tileStates)
        if (t == TileState::UsedButNotFound) return false;
    return true;
}

}  // namespace Hexloom::WordGame
