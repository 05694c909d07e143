// The undo and redo history of a game's rules: a stack of changes the rules
// define (a cell's value before and after, a board before and after a move).
// The rules push a change when the player makes one, and take it back or
// apply it again themselves; this only keeps the order. A new change clears
// what could be redone. The oldest changes are forgotten past the cap.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace tovani::base {

template <class Change>
class UndoStack {
  public:
    static constexpr size_t kDefaultCap = 1000;

    explicit UndoStack(size_t cap = kDefaultCap) : cap_(cap == 0 ? 1 : cap) {}

    void Push(Change change) {
        redo_.clear();
        undo_.push_back(std::move(change));
        if (undo_.size() > cap_) undo_.pop_front();
    }
    // The last change, moved to the redo side; nothing at the start.
    std::optional<Change> Undo() {
        if (undo_.empty()) return std::nullopt;
        Change c = std::move(undo_.back());
        undo_.pop_back();
        redo_.push_back(c);
        return c;
    }
    // The change last undone, moved back to the undo side.
    std::optional<Change> Redo() {
        if (redo_.empty()) return std::nullopt;
        Change c = std::move(redo_.back());
        redo_.pop_back();
        undo_.push_back(c);
        return c;
    }
    void Clear() {
        undo_.clear();
        redo_.clear();
    }
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    size_t UndoCount() const { return undo_.size(); }

  private:
    size_t cap_;
    std::deque<Change> undo_;
    std::vector<Change> redo_;
};

}  // namespace tovani::base
