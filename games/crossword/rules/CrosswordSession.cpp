/*
 * Applies selection, typing, clue picks and undo to one crossword at a time, writing letters
 * straight into the object given to Open, which must outlive its use here. The selected cell and
 * the direction together define the highlighted word, and moves stay inside it. Edits that can be
 * undone copy the letters first, change the grid, then call Record, which stores the differences
 * as one history entry. The methods ending in Now skip that step so that a caller can group
 * several changes. Filling the board correctly marks the crossword completed and drops the
 * selection, after which Undo and Redo do nothing.
 */
#include "games/crossword/rules/CrosswordSession.h"

namespace crossword {

namespace {
const std::string kEmpty;

char16_t Lower(char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<char16_t>(c - 'A' + 'a');
    // Going through unsigned char keeps a byte of 0x80 or above from being sign-extended into a
    // different character.
    return static_cast<char16_t>(static_cast<unsigned char>(c));
}
}  // namespace

// Null is allowed and leaves the session without a puzzle; the other methods test for it. The
// history is emptied because its positions and letters belong to the previous grid.
void CrosswordSession::Open(Crossword* crossword) {
    crossword_ = crossword;
    selected_.reset();
    direction_ = Direction::Across;
    history_.Clear();
    // One flag per cell in a flat list, so a grid of size 5 gets 25, addressed through Index.
    incorrect_.assign(crossword ? static_cast<size_t>(crossword->size * crossword->size) : 0, 0);
}

// Needs a crossword and a selected cell; callers test for both first.
Pos CrosswordSession::HighlightStart() const {
    const CrosswordCell& c = SelectedCell();
    return direction_ == Direction::Across ? c.acrossStartPos : c.downStartPos;
}

Pos CrosswordSession::HighlightEnd() const {
    const CrosswordCell& c = SelectedCell();
    return direction_ == Direction::Across ? c.acrossEndPos : c.downEndPos;
}

// Both ends belong to the word. For an across word from (2, 1) to (2, 4), the cell (2, 4) is
// highlighted and (3, 1) is not.
bool CrosswordSession::IsHighlighted(Pos p) const {
    if (!crossword_ || !selected_) return false;
    const Pos s = HighlightStart(), e = HighlightEnd();
    return direction_ == Direction::Across
               ? p.rowIndex == s.rowIndex && p.colIndex >= s.colIndex && p.colIndex <= e.colIndex
               : p.colIndex == s.colIndex && p.rowIndex >= s.rowIndex && p.rowIndex <= e.rowIndex;
}

bool CrosswordSession::IsIncorrect(Pos p) const {
    // Inside has to come before Index, which would otherwise be used on a position outside the
    // grid.
    return crossword_ && crossword_->Inside(p) && incorrect_[Index(p)];
}

void CrosswordSession::SetSelectedCell(Pos pos) {
    if (!crossword_ || !crossword_->Inside(pos) || crossword_->at(pos).isBlock) return;
    // Selecting the same cell again changes nothing, so the direction is kept.
    if (selected_ && *selected_ == pos) return;
    selected_ = pos;
    // A word of one cell gives nowhere to move, so the crossing word is taken instead.
    if (WordIsOneCell()) direction_ = Other(direction_);
}

void CrosswordSession::SetSelectedDirection(Direction dir, bool checkForOneCell) {
    if (dir == direction_) return;
    direction_ = dir;
    // Passing false stops the recursion: a cell that stands alone both ways would otherwise flip
    // without end. When only the requested word is one cell long, this puts the old direction
    // back.
    if (checkForOneCell && selected_ && WordIsOneCell()) SetSelectedDirection(Other(dir), false);
}

void CrosswordSession::OnSwitchDirectionsButtonClicked() {
    SetSelectedDirection(Other(direction_), true);
}

std::optional<Pos> CrosswordSession::FirstCellNumbered(int number) const {
    // 0 stands for no number; the arrow code below uses it the same way.
    if (!crossword_ || number == 0) return std::nullopt;
    for (const auto& row : crossword_->cells)
        for (const CrosswordCell& c : row)
            if (c.isNumbered && c.number == number) return c.thisPos;
    return std::nullopt;
}

void CrosswordSession::OnClueSelected(int clueNumber, bool isAcrossClue) {
    const std::optional<Pos> at = FirstCellNumbered(clueNumber);
    if (!at) return;
    // The cell goes first because the one-cell test in SetSelectedDirection looks at the selected
    // cell. Selecting may itself turn the direction, which the next call then settles.
    SetSelectedCell(*at);
    SetSelectedDirection(isAcrossClue ? Direction::Across : Direction::Down, true);
}

// The two clue lists form one sequence, across then down. Right from the last across clue goes to
// the first down clue, and left from there goes back. At the outer ends nothing happens, as target
// stays 0.
void CrosswordSession::OnSelectedClueArrowClicked(std::string_view arrow) {
    if (!crossword_ || !selected_) return;
    const int start = crossword_->at(HighlightStart()).number;
    const bool across = direction_ == Direction::Across;
    const auto& list = across ? crossword_->acrossClues : crossword_->downClues;
    const int count = static_cast<int>(list.size());
    int target = 0;
    Direction newDirection = direction_;
    for (int i = 0; i < count; ++i) {
        if (list[i].number != start) continue;
        // Reset on each match because the loop runs on; if a number occurs twice in the list, the
        // last match decides.
        target = 0;
        newDirection = direction_;
        if (arrow == "left") {
            if (i > 0)
                target = list[i - 1].number;
            else if (!across && !crossword_->acrossClues.empty()) {
                target = crossword_->acrossClues.back().number;
                newDirection = Direction::Across;
            }
        } else if (arrow == "right") {
            if (i + 1 < count)
                target = list[i + 1].number;
            else if (across && !crossword_->downClues.empty()) {
                target = crossword_->downClues.front().number;
                newDirection = Direction::Down;
            }
        }
    }
    if (target == 0) return;
    const std::optional<Pos> at = FirstCellNumbered(target);
    if (!at) return;
    SetSelectedCell(*at);
    SetSelectedDirection(newDirection, true);
}

// Stopping at the word's end keeps the selection off blocks and inside the grid. The position is
// changed directly, not through SetSelectedCell, so a step never turns the direction.
void CrosswordSession::MoveSelectedCellForward() {
    if (!crossword_ || !selected_ || *selected_ == HighlightEnd()) return;
    (direction_ == Direction::Across ? selected_->colIndex : selected_->rowIndex) += 1;
}

void CrosswordSession::MoveSelectedCellBack() {
    if (!crossword_ || !selected_ || *selected_ == HighlightStart()) return;
    (direction_ == Direction::Across ? selected_->colIndex : selected_->rowIndex) -= 1;
}

void CrosswordSession::DeselectSelectedCell() {
    selected_.reset();
}

// Cells come in the same row-by-row order that Record walks, so equal indexes mean the same cell.
std::vector<char16_t> CrosswordSession::Letters() const {
    std::vector<char16_t> letters;
    if (!crossword_) return letters;
    for (const auto& row : crossword_->cells)
        for (const CrosswordCell& c : row) letters.push_back(c.setCharacter);
    return letters;
}

// Call it after the edit: the arguments hold the selection from before, while the members are read
// as the state after.
void CrosswordSession::Record(const std::vector<char16_t>& before, std::optional<Pos> selected,
                              Direction direction) {
    Entry e;
    size_t i = 0;
    for (const auto& row : crossword_->cells)
        for (const CrosswordCell& c : row) {
            if (i < before.size() && before[i] != c.setCharacter)
                e.edits.push_back({c.thisPos, before[i], c.setCharacter});
            ++i;
        }
    // Keys that only move the selection leave no entry, so an undo step changes at least one
    // letter.
    if (e.edits.empty()) return;
    e.selectedBefore = selected;
    e.directionBefore = direction;
    e.selectedAfter = selected_;
    e.directionAfter = direction_;
    history_.Push(std::move(e));
}

// With the check on, an empty cell counts as incorrect too when a letter belongs there.
void CrosswordSession::ShowIncorrectAt(Pos p) {
    const CrosswordCell& c = crossword_->at(p);
    incorrect_[Index(p)] = crossword_->showIncorrect && c.setCharacter != c.correctCharacter;
}

bool CrosswordSession::CanUndo() const {
    return crossword_ && !crossword_->completed && history_.CanUndo();
}

CrosswordSession::Step CrosswordSession::Undo() {
    if (!crossword_ || crossword_->completed) return Step::Nothing;
    auto e = history_.Undo();
    if (!e) return Step::Nothing;
    for (const CellEdit& edit : e->edits) {
        crossword_->at(edit.pos).setCharacter = edit.before;
        // Marks are worked out again rather than stored in the entry, since the check may have
        // been switched on or off since the edit.
        ShowIncorrectAt(edit.pos);
    }
    selected_ = e->selectedBefore;
    direction_ = e->directionBefore;
    return Step::Changed;
}

CrosswordSession::Step CrosswordSession::Redo() {
    if (!crossword_ || crossword_->completed) return Step::Nothing;
    auto e = history_.Redo();
    if (!e) return Step::Nothing;
    for (const CellEdit& edit : e->edits) {
        crossword_->at(edit.pos).setCharacter = edit.after;
        ShowIncorrectAt(edit.pos);
    }
    selected_ = e->selectedAfter;
    direction_ = e->directionAfter;
    // Ends the same way as SetCharactersNow, so a board completed here is also closed to further
    // undo.
    if (!IsBoardComplete()) return Step::Changed;
    crossword_->completed = true;
    DeselectSelectedCell();
    return Step::Completed;
}

bool CrosswordSession::SetCharacters(std::string_view text) {
    if (!crossword_ || !selected_) return false;
    // The selection is copied as well, because a completing letter clears it before Record runs.
    const std::vector<char16_t> before = Letters();
    const std::optional<Pos> selected = selected_;
    const Direction direction = direction_;
    const bool completed = SetCharactersNow(text);
    Record(before, selected, direction);
    return completed;
}

bool CrosswordSession::SetCharactersNow(std::string_view text) {
    if (!crossword_ || !selected_) return false;
    for (char ch : text) {
        if (!IsValidCharacter(ch)) continue;  // only letters go into the grid
        CrosswordCell& cell = crossword_->at(*selected_);
        cell.setCharacter = Lower(ch);
        incorrect_[Index(*selected_)] =
            crossword_->showIncorrect && cell.setCharacter != cell.correctCharacter;
        // At the end of the word the selection stays put, so further letters overwrite the last
        // cell: "abcd" typed from the start of a three-cell word leaves a, b, d.
        MoveSelectedCellForward();
    }
    if (!IsBoardComplete()) return false;
    crossword_->completed = true;
    DeselectSelectedCell();
    return true;
}

void CrosswordSession::DeleteCharacter() {
    if (!crossword_ || !selected_) return;
    const std::vector<char16_t> before = Letters();
    const std::optional<Pos> selected = selected_;
    const Direction direction = direction_;
    DeleteCharacterNow();
    Record(before, selected, direction);
}

void CrosswordSession::DeleteCharacterNow() {
    if (!crossword_ || !selected_) return;
    // On an empty cell the step back comes first. With "cat" filled and the t selected, one delete
    // clears the t and the next moves to the a and clears it. At the start of the word there is no
    // step.
    if (crossword_->at(*selected_).setCharacter == 0) MoveSelectedCellBack();
    crossword_->at(*selected_).setCharacter = 0;
}

void CrosswordSession::OnClearButtonClicked() {
    if (!crossword_ || !selected_) return;
    const std::vector<char16_t> before = Letters();
    const Pos s = HighlightStart(), e = HighlightEnd();
    // One of the two ranges is a single line, so the loops cover just the word. Letters shared
    // with crossing words are cleared too.
    for (int r = s.rowIndex; r <= e.rowIndex; ++r)
        for (int c = s.colIndex; c <= e.colIndex; ++c) crossword_->cells[r][c].setCharacter = 0;
    Record(before, selected_, direction_);
}

void CrosswordSession::OnShowIncorrectButtonClicked() {
    if (!crossword_) return;
    crossword_->showIncorrect = !crossword_->showIncorrect;
    for (const auto& row : crossword_->cells)
        for (const CrosswordCell& c : row)
            incorrect_[Index(c.thisPos)] =
                crossword_->showIncorrect && c.setCharacter != c.correctCharacter;
}

bool CrosswordSession::ApplyHardwareKeys(const std::vector<HardwareKey>& keys) {
    if (!crossword_ || !selected_) return false;
    // The whole frame is one entry to take back.
    const std::vector<char16_t> before = Letters();
    const std::optional<Pos> selected = selected_;
    const Direction direction = direction_;
    // Letters wait here until the loop ends, so arrows and deletes of the same call take effect
    // first, wherever they stand in the list.
    std::string buffer;
    for (const HardwareKey& k : keys) {
        switch (k.kind) {
            case HardwareKey::Kind::Up:
            case HardwareKey::Kind::Down:
                // An arrow along the current direction moves one cell. One across it only asks for
                // the other direction and takes no step, so Up and Down do the same thing there.
                if (direction_ == Direction::Down) {
                    if (k.kind == HardwareKey::Kind::Down)
                        MoveSelectedCellForward();
                    else
                        MoveSelectedCellBack();
                } else {
                    SetSelectedDirection(Direction::Down, true);
                }
                break;
            case HardwareKey::Kind::Left:
            case HardwareKey::Kind::Right:
                if (direction_ == Direction::Across) {
                    if (k.kind == HardwareKey::Kind::Right)
                        MoveSelectedCellForward();
                    else
                        MoveSelectedCellBack();
                } else {
                    SetSelectedDirection(Direction::Across, true);
                }
                break;
            case HardwareKey::Kind::Backspace:
                DeleteCharacterNow();
                break;
            case HardwareKey::Kind::Character:
                if (IsValidCharacter(k.character)) buffer.push_back(k.character);
                break;
            case HardwareKey::Kind::Other:
                break;
        }
    }
    // Without a letter the board is not checked, so a call with only arrows or deletes returns
    // false.
    const bool completed = !buffer.empty() && SetCharactersNow(buffer);
    Record(before, selected, direction);
    return completed;
}

bool CrosswordSession::IsBoardComplete() const {
    if (!crossword_) return false;
    for (const auto& row : crossword_->cells)
        for (const CrosswordCell& c : row)
            if (!c.isBlock && c.setCharacter != c.correctCharacter) return false;
    return true;
}

// Returns a reference, so kEmpty serves when there is no clue to show. Otherwise it points into
// the crossword and is valid only while its clue lists stay unchanged.
const std::string& CrosswordSession::SelectedClueText() const {
    if (!crossword_ || !selected_) return kEmpty;
    const int start = crossword_->at(HighlightStart()).number;
    const auto& list =
        direction_ == Direction::Across ? crossword_->acrossClues : crossword_->downClues;
    const std::string* found = &kEmpty;
    for (const CrosswordClue& c : list)
        if (c.number == start) found = &c.clue;
    return *found;
}

bool CrosswordSession::IsClueRowHighlighted(int clueNumber, bool isAcrossClue) const {
    if (!crossword_ || !selected_) return false;
    // An across and a down clue can share a number when both words start in one cell, so the
    // direction has to match as well.
    return clueNumber == crossword_->at(HighlightStart()).number &&
           isAcrossClue == (direction_ == Direction::Across);
}

}  // namespace crossword
