// One puzzle in play: the full grid, which cells are clues, the player's entries, the check and
// reveal passes, and the win accounting behind "SudokuWinScore" and "SudokuPercentScore".
//
// A puzzle counts at most one win, and none once its solution has been revealed: the verdict
// comes from the entries themselves (RecordWin), not from how far a colour pass got.
#pragma once

#include <optional>
#include <vector>

#include "games/sudoku/rules/CellIndex.h"
#include "base/UndoStack.h"

namespace sudoku {

// wins / attempts x 100, rounded to the nearest integer with halves to even (1 of 8 gives 12).
// No attempts gives 0; counts outside 0 <= wins <= attempts (a damaged store) are brought
// into that range, so the result always lies in 0..100.
int PercentScore(int wins, int attempts);

struct CellCheck {
    int cell;
    bool right;
};

class PuzzleSession {
  public:
    PuzzleSession() = default;
    PuzzleSession(const Digits& solution, const ClueMask& clues);

    bool IsClue(int cell) const;
    // The digit shown in the cell: its solution for a clue, else the player's entry (0 = empty).
    int Entry(int cell) const;
    // Writes the player's digit (0 clears). Refused (false) for clue cells, cells outside
    // 0..80 and digits outside 0..9; a filled cell is simply replaced.
    bool SetEntry(int cell, int digit);
    // Takes back the player's last entry (or puts it again), returning the
    // cell that changed; nothing once the solution is revealed. A new entry
    // forgets what could be put again; writing a cell's own digit is no entry.
    std::optional<int> Undo();
    std::optional<int> Redo();
    bool CanUndo() const { return !revealed_ && history_.CanUndo(); }
    bool CanRedo() const { return !revealed_ && history_.CanRedo(); }
    // The player's entries (clues read 0), for a saved game.
    const Digits& Entries() const { return entry_; }
    const Digits& SolutionDigits() const { return solution_; }
    const ClueMask& Clues() const { return clue_; }
    // A saved game: refused (nullopt) unless `solution` is a complete, valid
    // grid, at least kMinClues cells are clues and not every cell is, and
    // every entry is 0..9 and 0 on the clues.
    static std::optional<PuzzleSession> Restore(const Digits& solution, const ClueMask& clues,
                                                const Digits& entries);
    static constexpr int kMinClues = 17;  // no puzzle with fewer has one solution

    // Non-clue cells in ascending index order.
    const std::vector<int>& notClues() const { return notClues_; }
    int Solution(int cell) const;

    // An entry is right when it equals the cell's solution; an empty cell is wrong.
    bool IsRight(int cell) const;
    // The check's colour pass: every non-clue cell in index order with its verdict.
    std::vector<CellCheck> CheckCells() const;
    int EmptyCount() const;
    // True when every non-clue cell holds its solution digit.
    bool AllRight() const;

    // The check's verdict: counts a win (true) when every non-clue cell is right, no win was
    // counted for this puzzle yet and the solution was not revealed. A default-made session
    // (no puzzle yet, still generating) never counts one.
    bool RecordWin();
    // The same verdict for a check that found every cell right before any reveal: a reveal
    // that came after such a check (while its verdict was pending) does not undo the win.
    bool RecordCheckedWin();
    // The reveal: the verdict of every non-clue cell as it was, then every cell holds its
    // solution and no win can be counted any more.
    std::vector<CellCheck> Reveal();

    bool won() const { return won_; }
    bool revealed() const { return revealed_; }

  private:
    Digits solution_{};
    ClueMask clue_{};
    Digits entry_{};
    std::vector<int> notClues_;
    bool hasPuzzle_ = false;
    bool won_ = false;
    bool revealed_ = false;
    struct Change {
        int cell;
        int before;
        int after;
    };
    tovani::base::UndoStack<Change> history_;
};

}  // namespace sudoku
