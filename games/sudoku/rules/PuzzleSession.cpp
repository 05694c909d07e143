/*
 * Plays one puzzle from a solution grid and a clue mask: entries go in through SetEntry, and the
 * check, win and reveal calls compare them with the solution. The constructor lists the non-clue
 * cells once, and the later passes walk that list. Clue cells hold 0 among the entries, so Entry
 * reads their digit from the solution. Revealing closes the undo history and ends RecordWin's
 * counting.
 */
#include "games/sudoku/rules/PuzzleSession.h"

#include <algorithm>

#include "base/Rounding.h"

namespace sudoku {

namespace {

bool InBoard(int cell) {
    return cell >= 0 && cell < kCells;
}

}  // namespace

int PercentScore(int wins, int attempts) {
    return tovani::base::PercentHalfEven(wins, attempts);
}

PuzzleSession::PuzzleSession(const Digits& solution, const ClueMask& clues)
    : solution_(solution), clue_(clues), hasPuzzle_(true) {
    notClues_.reserve(kCells);
    for (int cell = 0; cell < kCells; ++cell) {
        if (!clue_[cell]) notClues_.push_back(cell);
    }
}

bool PuzzleSession::IsClue(int cell) const {
    return InBoard(cell) && clue_[cell];
}

int PuzzleSession::Solution(int cell) const {
    return InBoard(cell) ? solution_[cell] : 0;
}

int PuzzleSession::Entry(int cell) const {
    if (!InBoard(cell)) return 0;
    return clue_[cell] ? solution_[cell] : entry_[cell];
}

bool PuzzleSession::SetEntry(int cell, int digit) {
    if (!InBoard(cell) || clue_[cell] || digit < 0 || digit > 9) return false;
    if (entry_[cell] == digit) return true;
    // After a reveal the digit is still written but not recorded, since Undo and Redo then refuse
    // anyway.
    if (!revealed_) history_.Push({cell, entry_[cell], digit});
    entry_[cell] = static_cast<std::uint8_t>(digit);
    return true;
}

std::optional<int> PuzzleSession::Undo() {
    if (revealed_) return std::nullopt;
    auto c = history_.Undo();
    if (!c) return std::nullopt;
    // Written directly, because SetEntry would push this step as a new change.
    entry_[c->cell] = static_cast<std::uint8_t>(c->before);
    return c->cell;
}

std::optional<int> PuzzleSession::Redo() {
    if (revealed_) return std::nullopt;
    auto c = history_.Redo();
    if (!c) return std::nullopt;
    entry_[c->cell] = static_cast<std::uint8_t>(c->after);
    return c->cell;
}

std::optional<PuzzleSession> PuzzleSession::Restore(const Digits& solution, const ClueMask& clues,
                                                    const Digits& entries) {
    // Every row, column and box holds each digit once.
    for (int unit = 0; unit < 9; ++unit) {
        // One diagonal cell serves both lists: unit 4 gives cell 40, whose row starts at cell 30
        // and column at cell 10.
        const int first = CellAt(unit, unit);  // on row `unit` and column `unit`
        for (const CellList& cells : {RowCells(first), ColumnCells(first), BoxCells(9 * unit)}) {
            unsigned seen = 0;
            for (int cell : cells) {
                const int d = solution[cell];
                // Nine cells with no repeat within 1..9 must hold every digit once; the range test
                // comes first so the shift stays small.
                if (d < 1 || d > 9 || (seen & (1u << d))) return std::nullopt;
                seen |= 1u << d;
            }
        }
    }
    int clueCount = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        clueCount += clues[cell] ? 1 : 0;
        if (entries[cell] > 9 || (clues[cell] && entries[cell] != 0)) return std::nullopt;
    }
    // With every cell a clue, AllRight would hold over an empty list and a win would count at
    // once.
    if (clueCount < kMinClues || clueCount == kCells) return std::nullopt;
    PuzzleSession s(solution, clues);
    s.entry_ = entries;
    return s;
}

bool PuzzleSession::IsRight(int cell) const {
    // The zero test matters in a default-made session, where an empty entry equals the zero
    // solution.
    return InBoard(cell) && Entry(cell) != 0 && Entry(cell) == solution_[cell];
}

std::vector<CellCheck> PuzzleSession::CheckCells() const {
    std::vector<CellCheck> pass;
    pass.reserve(notClues_.size());
    for (int cell : notClues_) pass.push_back({cell, IsRight(cell)});
    return pass;
}

int PuzzleSession::EmptyCount() const {
    return static_cast<int>(
        std::count_if(notClues_.begin(), notClues_.end(), [&](int c) { return entry_[c] == 0; }));
}

bool PuzzleSession::AllRight() const {
    return std::all_of(notClues_.begin(), notClues_.end(), [&](int c) { return IsRight(c); });
}

bool PuzzleSession::RecordWin() {
    if (!hasPuzzle_ || won_ || revealed_ || !AllRight()) return false;
    won_ = true;
    return true;
}

bool PuzzleSession::RecordCheckedWin() {
    // After a reveal AllRight holds whatever the player entered, so the caller must have seen a
    // fully right check beforehand.
    if (!hasPuzzle_ || won_ || !AllRight()) return false;
    won_ = true;
    return true;
}

std::vector<CellCheck> PuzzleSession::Reveal() {
    // Taken before the overwrite, which would turn every verdict right.
    std::vector<CellCheck> pass = CheckCells();
    for (int cell : notClues_) entry_[cell] = solution_[cell];
    revealed_ = true;
    history_.Clear();
    return pass;
}

}  // namespace sudoku
