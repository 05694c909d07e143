// Board state, group clearing and the end-of-game test.
#include "games/colorblocks/rules/BlocksBoard.h"

#include <algorithm>

namespace colorblocks {

// Keeps the board as one row-major array of colours and answers the questions of play on it. At
// does no range check, so single-cell access goes through Inside first. CheckGetPoint reads
// colours from the board, which means the changed cells must be Set before it is called; it
// collects their groups through GroupFrom and only returns the squares, leaving the freeing to the
// caller. CheckEndGame tries each piece through Fits. The members rows_ and columns_ are declared
// before cells_, so the array is sized from the clamped values.
BlocksBoard::BlocksBoard(int rows, int columns)
    : rows_(std::max(1, rows)),
      columns_(std::max(1, columns)),
      cells_(static_cast<size_t>(rows_ * columns_), pentominoColor::None) {}

bool BlocksBoard::Inside(CellIndex cell) const {
    return cell.row >= 0 && cell.row < rows_ && cell.col >= 0 && cell.col < columns_;
}

bool BlocksBoard::IsFree(CellIndex cell) const {
    return Inside(cell) && cells_[At(cell)] == pentominoColor::None;
}

pentominoColor BlocksBoard::ColorAt(CellIndex cell) const {
    return Inside(cell) ? cells_[At(cell)] : pentominoColor::None;
}

void BlocksBoard::Set(CellIndex cell, pentominoColor color) {
    if (Inside(cell)) cells_[At(cell)] = color;
}

void BlocksBoard::FreeAll() {
    std::fill(cells_.begin(), cells_.end(), pentominoColor::None);
}

int BlocksBoard::OccupiedCount() const {
    return static_cast<int>(std::count_if(
        cells_.begin(), cells_.end(), [](pentominoColor c) { return c != pentominoColor::None; }));
}

std::vector<CellIndex> BlocksBoard::GroupFrom(CellIndex start) const {
    std::vector<CellIndex> group;
    const pentominoColor color = ColorAt(start);
    if (color == pentominoColor::None) return group;
    // Explicit stack instead of recursion: the same set of cells as the
    // recursive fill, without depending on the stack depth of a big board.
    std::vector<bool> seen(cells_.size(), false);
    std::vector<CellIndex> stack{start};
    // Cells are marked when pushed, not when popped, so a cell with several neighbours of its
    // colour enters the stack once and the group holds no duplicates.
    seen[At(start)] = true;
    static constexpr CellIndex kSteps[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (!stack.empty()) {
        const CellIndex cell = stack.back();
        stack.pop_back();
        group.push_back(cell);
        // Pushed in reverse so that "up" is visited first, like the fill order.
        for (int i = 3; i >= 0; --i) {
            const CellIndex next{cell.row + kSteps[i].row, cell.col + kSteps[i].col};
            // Inside has to come first: with 10 columns, cell (1, -1) would give index 9, which is
            // the valid cell (0, 9) at the other edge.
            if (!Inside(next) || seen[At(next)] || cells_[At(next)] != color) continue;
            seen[At(next)] = true;
            stack.push_back(next);
        }
    }
    return group;
}

std::vector<CellIndex> BlocksBoard::CheckGetPoint(const std::vector<CellIndex>& changed,
                                                  int minGroup) const {
    std::vector<CellIndex> toClear;
    // Several changed cells often belong to one group. If three of them lie in a group of four,
    // GroupFrom returns the same four squares three times, and these marks keep the result at
    // four.
    std::vector<bool> listed(cells_.size(), false);
    for (const CellIndex& cell : changed) {
        const std::vector<CellIndex> group = GroupFrom(cell);
        if (group.empty() || static_cast<int>(group.size()) < minGroup) continue;
        for (const CellIndex& member : group) {
            if (listed[At(member)]) continue;
            listed[At(member)] = true;
            toClear.push_back(member);
        }
    }
    return toClear;
}

bool BlocksBoard::Fits(const PieceSquares& piece, CellIndex origin, int turn) const {
    // Without this test an empty piece would pass the loop and count as fitting, and CheckEndGame
    // would then report that a move is left.
    if (piece.empty()) return false;
    for (const PieceSquare& square : piece) {
        const CellIndex offset = TurnOffset(square.pentominoUnitIndex, turn);
        if (!IsFree({origin.row + offset.row, origin.col + offset.col})) return false;
    }
    return true;
}

bool BlocksBoard::CheckEndGame(const std::vector<PieceSquares>& pieces) const {
    // Origins on the board are enough because each table layout has a square in row 0 and one in
    // column 0, so a fitting piece has its origin inside too, in all four turns. A layout without
    // this property could fit with its origin outside and be missed.
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            for (const PieceSquares& piece : pieces) {
                for (int turn = 0; turn < 4; ++turn) {
                    if (Fits(piece, {r, c}, turn)) return false;
                }
            }
        }
    }
    return true;
}

}  // namespace colorblocks
