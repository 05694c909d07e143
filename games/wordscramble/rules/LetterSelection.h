// What a finger tracing across the letter board selects, and what the word it
// spells finds. The letter board component does the hit testing and the
// drawing; this decides which tiles may be taken and what a finished trace
// means:
//
//   LetterSelection sel;
//   sel.Setup(n, letters, words, alreadyFound);   // letters: '\0' = no tile in the cell
//   sel.Take(3); sel.Take(7);                      // tiles under the finger, in order
//   LetterSelection::Result r = sel.End();         // r.found, r.word, r.tiles, r.allFound
//
// A tile is taken when it holds a letter, is neither selected nor found, and is
// one of the eight neighbours of the last selected tile (or nothing is selected
// yet). The selection only grows: going back over a selected tile does nothing.
// A finished trace finds a word when it spells, exactly and case-sensitively, a
// target word not found before; either way the selection is cleared.
#pragma once

#include <string>
#include <vector>

namespace Hexloom::WordGame {

class LetterSelection {
  public:
    struct Result {
        bool found = false;
        std::string word;        // the word found (empty when none)
        std::vector<int> tiles;  // its cells, in trace order
        bool allFound = false;   // every letter tile of the board is now found
    };

    void Setup(int boardSize, std::vector<char> letters, std::vector<std::string> words,
               std::vector<std::string> foundWords);
    // Every tile back to not found and no word found (the board is rebuilt after a restart).
    void Clear();

    // Takes the tile at a cell if the rules allow it; true when it was taken.
    bool Take(int cell);
    bool CanTake(int cell) const;
    // Ends the trace: checks the word, clears the selection.
    Result End();

    bool IsSelected(int cell) const;
    bool IsFound(int cell) const;
    bool HasTile(int cell) const;
    bool FoundAllWords() const;

    const std::string& selectedWord() const { return selectedWord_; }
    const std::vector<int>& selected() const { return selected_; }
    const std::vector<std::string>& foundWords() const { return foundWords_; }
    const std::vector<std::string>& currentWords() const { return words_; }
    int boardSize() const { return n_; }

  private:
    bool InRange(int cell) const { return cell >= 0 && cell < static_cast<int>(letters_.size()); }

    int n_ = 0;
    std::vector<char> letters_;
    std::vector<bool> selectedFlags_, foundFlags_;
    std::vector<std::string> words_, foundWords_;
    std::vector<int> selected_;
    std::string selectedWord_;
};

}  // namespace Hexloom::WordGame
