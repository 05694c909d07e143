/*
 * Holds one letter board and the trace being drawn on it, and turns a finished trace into a found
 * word or nothing. Setup must come first, since it sizes the flag vectors that the queries read.
 * Take then grows the selected cells, their flags and the spelled word together, and End compares
 * that word with the targets and resets all three.
 */
#include "games/wordscramble/rules/LetterSelection.h"

#include <algorithm>

#include "games/wordscramble/rules/BoardState.h"

namespace Hexloom::WordGame {

void LetterSelection::Setup(int boardSize, std::vector<char> letters,
                            std::vector<std::string> words, std::vector<std::string> foundWords) {
    n_ = boardSize;
    letters_ = std::move(letters);
    words_ = std::move(words);
    foundWords_ = std::move(foundWords);
    // Both flag vectors get the length of letters_, so the one InRange test guards all three.
    selectedFlags_.assign(letters_.size(), false);
    foundFlags_.assign(letters_.size(), false);
    selected_.clear();
    selectedWord_.clear();
}

void LetterSelection::Clear() {
    Setup(0, {}, {}, {});
}

bool LetterSelection::HasTile(int cell) const {
    return InRange(cell) && letters_[cell] != '\0';
}
bool LetterSelection::IsSelected(int cell) const {
    return InRange(cell) && selectedFlags_[cell];
}
bool LetterSelection::IsFound(int cell) const {
    return InRange(cell) && foundFlags_[cell];
}

bool LetterSelection::CanTake(int cell) const {
    // HasTile has to come first because its range check protects the two flag reads after it.
    if (!HasTile(cell) || selectedFlags_[cell] || foundFlags_[cell]) return false;
    return selected_.empty() || IsAdjacent(selected_.back(), cell, n_);
}

bool LetterSelection::Take(int cell) {
    if (!CanTake(cell)) return false;
    selectedFlags_[cell] = true;
    selected_.push_back(cell);
    selectedWord_ += letters_[cell];
    return true;
}

LetterSelection::Result LetterSelection::End() {
    Result r;
    bool isTarget = std::find(words_.begin(), words_.end(), selectedWord_) != words_.end();
    bool already =
        std::find(foundWords_.begin(), foundWords_.end(), selectedWord_) != foundWords_.end();
    if (!selectedWord_.empty() && isTarget && !already) {
        foundWords_.push_back(selectedWord_);
        // The flags must be set before FoundAllWords reads them below, or the last word would not
        // report allFound.
        for (int c : selected_) foundFlags_[c] = true;
        r.found = true;
        r.word = selectedWord_;
        r.tiles = selected_;
        r.allFound = FoundAllWords();
    }
    for (int c : selected_) selectedFlags_[c] = false;
    selected_.clear();
    selectedWord_.clear();
    return r;
}

bool LetterSelection::FoundAllWords() const {
    // This goes by tiles, not by the word list, so a board without letters counts as fully found.
    for (size_t i = 0; i < letters_.size(); ++i)
        if (letters_[i] != '\0' && !foundFlags_[i]) return false;
    return true;
}

}  // namespace Hexloom::WordGame
