/*
 * Holds the rules of play apart from the grid generator: which words a puzzle gets, which drawn
 * line marks a word, and which category and puzzle come next. SnapLineEnd turns a pointer position
 * into an end cell, and WordList::drewNewLine matches a line's two end cells against the words'
 * stored positions.
 */
#include "games/wordsearch/rules/WordSearchRules.h"

#include <algorithm>
#include <cmath>

namespace wordsearch {

// Category 2 gives "2Word Search Level", with no space after the number. Values saved under this
// key are found again only while its spelling stays the same.
std::string keys::LevelKey(int categoryIndex) {
    return std::to_string(categoryIndex) + "Word Search Level";
}

bool FitsGrid(const std::string& word, int size, bool includeWordsWithSameLength) {
    const int length = static_cast<int>(word.size());
    return length > 0 && (length < size || (includeWordsWithSameLength && length == size));
}

std::optional<std::vector<std::string>> DrawWords(std::vector<std::string> list, int numberOfWords,
                                                  int size, bool includeWordsWithSameLength,
                                                  tovani::base::RandomRange& random) {
    std::vector<std::string> drawn;
    // Each picked word leaves the list whether it fits or not, so no entry is drawn twice and the
    // loop ends. Running out gives nothing rather than a short list.
    while (static_cast<int>(drawn.size()) < numberOfWords) {
        if (list.empty()) return std::nullopt;
        const int pick = random.Range(0, static_cast<int>(list.size()));
        std::string word = std::move(list[static_cast<size_t>(pick)]);
        list.erase(list.begin() + pick);
        if (FitsGrid(word, size, includeWordsWithSameLength)) drawn.push_back(std::move(word));
    }
    return drawn;
}

std::vector<int> WordList::drewNewLine(int s, int e, bool removeLine) {
    std::vector<int> joined;
    // A finished list takes no new lines, but removing one still works, so the last word can be
    // taken back.
    if (s == e || (!removeLine && done())) return joined;
    for (size_t i = 0; i < words_.size(); ++i) {
        wordData& w = words_[i];
        // A line counts from either end, and every word lying between the same two cells is
        // marked.
        const bool ends = (w.startPosition == s && w.endPosition == e) ||
                          (w.startPosition == e && w.endPosition == s);
        if (!ends) continue;
        w.found = !removeLine;
        joined.push_back(static_cast<int>(i));
    }
    return joined;
}

bool WordList::done() const {
    // std::all_of is true for an empty range, so without the first test a list with no words would
    // count as done.
    return !words_.empty() &&
           std::all_of(words_.begin(), words_.end(), [](const wordData& w) { return w.found; });
}

int WordList::FoundCount() const {
    return static_cast<int>(
        std::count_if(words_.begin(), words_.end(), [](const wordData& w) { return w.found; }));
}

int SnapLineEnd(int size, int start, float column, float row) {
    if (size <= 0 || start < 0 || start >= size * size) return start;
    const int sx = start % size, sy = start / size;
    const float dx = column - static_cast<float>(sx), dy = row - static_cast<float>(sy);
    // Within half a cell of the start there is no clear direction; the line stays a single cell,
    // which drewNewLine ignores.
    if (std::hypot(dx, dy) < 0.5f) return start;
    // Eight sectors of 45 degrees around the start, with y pointing down the grid.
    constexpr float kPi = 3.14159265358979f;
    const float angle = std::atan2(dy, dx);
    // The mask turns negative sectors into 0 to 7: straight up is -2, which becomes 6, and -4 and
    // 4 both mean left.
    const int sector = static_cast<int>(std::lround(angle / (kPi / 4))) & 7;
    static constexpr int kStepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr int kStepY[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    const int ux = kStepX[sector], uy = kStepY[sector];
    // Length: the pointer's projection on the direction, in steps.
    const float along = (dx * static_cast<float>(ux) + dy * static_cast<float>(uy)) /
                        static_cast<float>(ux * ux + uy * uy);
    // With dx = 4 and dy = 2 the sector is the down-right diagonal, and (4 + 2) / 2 gives 3 steps.
    // The loop below then shortens the line until its end is on the grid, keeping its direction.
    int steps = std::max(0, static_cast<int>(std::lround(along)));
    auto inside = [size](int x, int y) { return x >= 0 && y >= 0 && x < size && y < size; };
    while (steps > 0 && !inside(sx + ux * steps, sy + uy * steps)) --steps;
    return (sy + uy * steps) * size + (sx + ux * steps);
}

// A stored level past the end, say 12 with 10 puzzles, becomes the last one, 9; -1 means there is
// no puzzle to play.
int ClampLevel(int stored, int puzzleCount) {
    if (puzzleCount <= 0) return -1;
    return std::clamp(stored, 0, puzzleCount - 1);
}

// The stored number is one-based, with 0 for no category: 3 starts index 2.
int CategoryToStart(int stored, int categoryCount) {
    if (stored <= 0 || stored > categoryCount) return -1;
    return stored - 1;
}

LevelEnd EndLevel(int level, int puzzleCount) {
    // The last puzzle keeps its level and reports the end: of 10 puzzles, level 9 gives {9, true}
    // and level 8 gives {9, false}.
    if (level >= puzzleCount - 1) return {level, true};
    return {level + 1, false};
}

}  // namespace wordsearch
