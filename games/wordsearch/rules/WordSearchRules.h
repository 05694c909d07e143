// The word-search rules around the grid: choosing a puzzle's words, checking the lines the
// player draws, snapping a line to the eight directions, and the stored level progress.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/wordsearch/rules/WordGrid.h"
#include "base/RandomRange.h"

namespace wordsearch {

// Preference keys. A category's level key is its index in decimal followed directly by
// "Word Search Level" ("0Word Search Level", "1Word Search Level", ...).
namespace keys {
inline constexpr const char* kCategory = "category";  // 0 = category list, k = play category k-1
std::string LevelKey(int categoryIndex);
}  // namespace keys

// The words of a puzzle drawn from a category's word list: each draw takes a word uniformly
// and removes it; it counts only when it fits the grid (shorter than `size`, or as long when
// `includeWordsWithSameLength`). Nothing when the list runs out first.
std::optional<std::vector<std::string>> DrawWords(std::vector<std::string> list, int numberOfWords,
                                                  int size, bool includeWordsWithSameLength,
                                                  tovani::base::RandomRange& random);
// Whether a word may be drawn for a grid of `size`.
bool FitsGrid(const std::string& word, int size, bool includeWordsWithSameLength);

// The words of a level and which are found.
class WordList {
  public:
    WordList() = default;
    explicit WordList(std::vector<wordData> words) : words_(std::move(words)) {}

    // A line from cell s to cell e (either way round). Returns the indices of the words it
    // joins the ends of; those become found (or not found with `removeLine`). Nothing once
    // every word is found, and nothing for s == e.
    std::vector<int> drewNewLine(int s, int e, bool removeLine);
    // True when every word is found.
    bool done() const;
    int FoundCount() const;
    const std::vector<wordData>& words() const { return words_; }

  private:
    std::vector<wordData> words_;
};

// The cell a drag from `start` ends on when the pointer is at (column, row) in cell units
// (cell centres at whole numbers): the line is snapped to the nearest of the eight directions
// and its length to the nearest whole cell, and it stops at the edge of the grid.
int SnapLineEnd(int size, int start, float column, float row);

// Which puzzle of a category to play from its stored level: a damaged value is brought into
// [0, puzzleCount - 1] (-1 when the category has no puzzles).
int ClampLevel(int stored, int puzzleCount);
// The category "category" asks for at scene start: -1 for the category list (0, or a value
// that names no category).
int CategoryToStart(int stored, int categoryCount);

// What finishing puzzle `level` of a category with `puzzleCount` puzzles does to its level
// key: the next one, or unchanged after the last, which sends the player to the list.
struct LevelEnd {
    int nextLevel;
    bool backToMenu;
};
LevelEnd EndLevel(int level, int puzzleCount);

}  // namespace wordsearch
