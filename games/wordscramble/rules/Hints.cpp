/*
 * Builds a [word][letter] grid of what the board shows and scans it in rotation for the next
 * hidden letter. The grid is rebuilt from the state on each reveal, so a hint pushed by one call
 * counts as shown in the next. Between calls the hint list and nextHintIndex in the state carry
 * the progress.
 */
#include "games/wordscramble/rules/Hints.h"

namespace Hexloom::WordGame {

std::vector<std::vector<bool>> DisplayedLetters(const BoardState& s) {
    std::vector<std::vector<bool>> shown;
    for (size_t w = 0; w < s.words.size(); ++w) {
        // A foundWords list shorter than words is accepted; the words past its end count as not
        // found.
        bool found = w < s.foundWords.size() && s.foundWords[w];
        shown.emplace_back(s.words[w].size(), found);
    }
    for (auto [w, l] : s.hintLettersShown)
        if (w >= 0 && w < static_cast<int>(shown.size()) && l >= 0 &&
            l < static_cast<int>(shown[w].size()))
            shown[w][l] = true;
    return shown;
}

std::optional<std::pair<int, int>> NextHint(const std::vector<std::vector<bool>>& displayed,
                                            int& nextHintIndex) {
    int m = static_cast<int>(displayed.size());
    if (m == 0) return std::nullopt;
    // The second modulo brings a negative index into range: with 3 words, -1 becomes -1 + 3 = 2.
    int start = ((nextHintIndex % m) + m) % m;
    for (int k = 0; k < m; ++k) {
        int w = (start + k) % m;
        for (size_t l = 0; l < displayed[w].size(); ++l) {
            if (displayed[w][l]) continue;
            nextHintIndex = (w + 1) % m;
            return std::pair{w, static_cast<int>(l)};
        }
    }
    return std::nullopt;
}

std::optional<std::pair<int, int>> RevealNextHint(BoardState& s) {
    auto hint = NextHint(DisplayedLetters(s), s.nextHintIndex);
    if (hint) s.hintLettersShown.push_back(*hint);
    return hint;
}

}  // namespace Hexloom::WordGame
