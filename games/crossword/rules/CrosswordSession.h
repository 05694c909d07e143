// Selection, highlighting and letter entry on one open crossword: the rules
// behind the grid, the clue lists, the selected-clue bar and both keyboards.
// The scene's controller forwards every input here and then paints what this
// class reports (which cells are highlighted, selected or flagged incorrect,
// the selected clue, the highlighted clue row).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/crossword/rules/Crossword.h"
#include "base/UndoStack.h"

namespace crossword {

// A key-down event of a hardware keyboard, as the controller reads them.
struct HardwareKey {
    enum class Kind { Up, Down, Left, Right, Backspace, Character, Other };
    Kind kind = Kind::Other;
    char character = 0;
};

class CrosswordSession {
  public:
    // Starts on a crossword (or none): no cell selected, direction Across, no
    // cell flagged. The crossword must outlive the session's use of it.
    void Open(Crossword* crossword);
    Crossword* crossword() const { return crossword_; }

    const std::optional<Pos>& selectedCellPos() const { return selected_; }
    Direction selectedDirection() const { return direction_; }

    void SetSelectedCell(Pos pos);
    void SetSelectedDirection(Direction dir, bool checkForOneCell);
    void OnSwitchDirectionsButtonClicked();
    void OnClueSelected(int clueNumber, bool isAcrossClue);
    void OnSelectedClueArrowClicked(std::string_view arrow);
    void MoveSelectedCellForward();
    void MoveSelectedCellBack();
    void DeselectSelectedCell();

    // Enters letters from the selected cell on. Returns true when the board
    // became complete: the puzzle is then marked completed and deselected,
    // and the caller runs the completion bookkeeping.
    bool SetCharacters(std::string_view text);
    void DeleteCharacter();
    void OnClearButtonClicked();
    void OnShowIncorrectButtonClicked();

    // One frame of hardware keys, in order; letters are gathered and entered
    // in one call at the end. Returns what SetCharacters returned (false when
    // no letter was typed).
    bool ApplyHardwareKeys(const std::vector<HardwareKey>& keys);

    // Takes back the last letter entry (a frame's letters, a deletion, a
    // cleared word) with the selection it was made from, or makes it again.
    // A new entry forgets what could be redone; a completed puzzle is final.
    enum class Step { Nothing, Changed, Completed };
    Step Undo();
    // Completed when the entry made again finishes the board (as SetCharacters).
    Step Redo();
    bool CanUndo() const;

    bool IsBoardComplete() const;
    static bool IsValidCharacter(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    // What the views show.
    bool IsHighlighted(Pos p) const;
    bool IsSelected(Pos p) const { return selected_ && *selected_ == p; }
    bool IsIncorrect(Pos p) const;
    // The selected clue's text, empty without a selection or a matching clue.
    const std::string& SelectedClueText() const;
    // True for the clue row that belongs to the highlighted word.
    bool IsClueRowHighlighted(int clueNumber, bool isAcrossClue) const;
    // First and last cell of the highlighted word (valid with a selection).
    Pos HighlightStart() const;
    Pos HighlightEnd() const;

  private:
    struct CellEdit {
        Pos pos;
        char16_t before;
        char16_t after;
    };
    struct Entry {
        std::vector<CellEdit> edits;
        std::optional<Pos> selectedBefore, selectedAfter;
        Direction directionBefore = Direction::Across, directionAfter = Direction::Across;
    };
    std::vector<char16_t> Letters() const;
    // Records the change from `before` (letters and selection) to now, if any.
    void Record(const std::vector<char16_t>& before, std::optional<Pos> selected,
                Direction direction);
    void ShowIncorrectAt(Pos p);
    bool SetCharactersNow(std::string_view text);
    void DeleteCharacterNow();
    tovani::base::UndoStack<Entry> history_;

    const CrosswordCell& SelectedCell() const { return crossword_->at(*selected_); }
    bool WordIsOneCell() const { return HighlightStart() == HighlightEnd(); }
    std::optional<Pos> FirstCellNumbered(int number) const;
    size_t Index(Pos p) const {
        return static_cast<size_t>(p.rowIndex * crossword_->size + p.colIndex);
    }

    Crossword* crossword_ = nullptr;
    std::optional<Pos> selected_;
    Direction direction_ = Direction::Across;
    std::vector<char> incorrect_;  // row-major
};

}  // namespace crossword
