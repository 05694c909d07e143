#include "games/sliding/rules/SlidingBoard.h"

#include <algorithm>
#include <cmath>

namespace sliding {

int ClampLevel(int stored, int count) {
    // An empty list yields 0, since std::clamp must not be called with an upper bound below the
    // lower one.
    if (count <= 0) return 0;
    return std::clamp(stored, 0, count - 1);
}

SlidingBoard::SlidingBoard(int size) : n_(std::clamp(size, kMinSize, kMaxSize)) {
    const int cells = n_ * n_;
    pieceInCell_.resize(cells);
    cellOfPiece_.resize(cells - 1);
    for (int k = 0; k < cells - 1; ++k) pieceInCell_[k] = cellOfPiece_[k] = k;
    pieceInCell_[cells - 1] = kGap;
    gap_ = cells - 1;
}

int SlidingBoard::PieceAt(int cell) const {
    if (cell < 0 || cell >= cellCount()) return kGap;
    return pieceInCell_[cell];
}

int SlidingBoard::CellOf(int piece) const {
    if (piece < 0 || piece >= cellCount() - 1) return -1;
    return cellOfPiece_[piece];
}

std::optional<int> SlidingBoard::GapOffsetNextTo(int cell) const {
    if (cell < 0 || cell >= cellCount()) return std::nullopt;
    const int row = cell / n_;
    for (int offset : {1, -1, n_, -n_}) {
        const int other = cell + offset;
        if (other < 0 || other >= cellCount()) continue;
        // On a 3 x 3 board cell 2 plus 1 is cell 3, which lies in the next row and is no
        // neighbour.
        if ((offset == 1 || offset == -1) && other / n_ != row) continue;
        if (other == gap_) return offset;
    }
    return std::nullopt;
}

bool SlidingBoard::MoveIntoGap(int cell) {
    if (!HasPiece(cell) || !GapOffsetNextTo(cell)) return false;
    history_.Push({cell, gap_});
    Shift(cell);
    return true;
}

void SlidingBoard::Shift(int cell) {
    const int piece = pieceInCell_[cell];
    pieceInCell_[gap_] = piece;
    cellOfPiece_[piece] = gap_;
    pieceInCell_[cell] = kGap;
    gap_ = cell;
}

std::optional<SlidingBoard::PieceMove> SlidingBoard::Undo() {
    auto m = history_.Undo();
    if (!m) return std::nullopt;
    Shift(m->to);
    return PieceMove{m->to, m->from};
}

std::optional<SlidingBoard::PieceMove> SlidingBoard::Redo() {
    auto m = history_.Redo();
    if (!m) return std::nullopt;
    Shift(m->from);
    return m;
}

bool SlidingBoard::SolvableAnywhere() const {
    // A sideways slide keeps the inversions; an upward or downward one passes
    // the piece over n - 1 others, changing their parity when n is even,
    // while the gap changes row. So inversions plus (on even boards) the
    // gap's rows above home keep their parity, which is even at home.
    const int rowsFromHome = n_ % 2 == 0 ? n_ - 1 - gap_ / n_ : 0;
    return (Inversions() + rowsFromHome) % 2 == 0;
}

bool SlidingBoard::SlideTowardsGap(int dRow, int dCol) {
    // The piece that would move is on the far side of the gap.
    const int row = gap_ / n_ - dRow, col = gap_ % n_ - dCol;
    if (row < 0 || col < 0 || row >= n_ || col >= n_) return false;
    return MoveIntoGap(row * n_ + col);
}

bool SlidingBoard::IsSolved() const {
    for (int k = 0; k < cellCount() - 1; ++k)
        if (pieceInCell_[k] != k) return false;
    return true;
}

int SlidingBoard::Inversions() const {
    int count = 0;
    for (int i = 0; i < cellCount(); ++i) {
        if (pieceInCell_[i] == kGap) continue;
        for (int j = i + 1; j < cellCount(); ++j)
            if (pieceInCell_[j] != kGap && pieceInCell_[j] < pieceInCell_[i]) ++count;
    }
    return count;
}

bool SlidingBoard::Arrange(const std::vector<int>& pieceInCell) {
    const int cells = cellCount();
    if (static_cast<int>(pieceInCell.size()) != cells) return false;
    std::vector<bool> seen(cells, false);  // pieces, and the gap in the last slot
    for (int p : pieceInCell) {
        if (p != kGap && (p < 0 || p >= cells - 1)) return false;
        const int slot = p == kGap ? cells - 1 : p;
        if (seen[slot]) return false;
        seen[slot] = true;
    }
    history_.Clear();
    pieceInCell_ = pieceInCell;
    for (int c = 0; c < cells; ++c) {
        if (pieceInCell_[c] == kGap)
            gap_ = c;
        else
            cellOfPiece_[pieceInCell_[c]] = c;
    }
    return true;
}

void SlidingBoard::ShuffleOnce(tovani::base::RandomRange& rng) {
    const int pieces = cellCount() - 1;
    std::vector<int> pool(pieces);
    for (int i = 0; i < pieces; ++i) pool[i] = i;
    history_.Clear();
    std::vector<int> order;  // order[k]: the cell of piece k
    order.reserve(pieces);
    while (!pool.empty()) {
        const int at = rng.Range(0, static_cast<int>(pool.size()));
        order.push_back(pool[at]);
        pool.erase(pool.begin() + at);
    }
    for (int k = 0; k < pieces; ++k) {
        pieceInCell_[order[k]] = k;
        cellOfPiece_[k] = order[k];
    }
    pieceInCell_[pieces] = kGap;
    gap_ = pieces;
}

int SlidingBoard::Shuffle(tovani::base::RandomRange& rng) {
    int tries = 0;
    // Half of all shuffles are accepted, so this ends after a few tries; a
    // shuffle that happens to be solved already is drawn again too.
    do {
        ShuffleOnce(rng);
        ++tries;
    } while (!Solvable() || IsSolved());
    return tries;
}

// For a gap on the left (-1), dx = -30, dy = 5 and a step of 120 give 30 / 120 = 0.25. Travel to
// the right turns negative there and is clamped to 0.
float DragProgress(int gapOffset, int size, float dx, float dy, float step) {
    if (step <= 0) return 0;
    float along = 0;
    if (gapOffset == 1 || gapOffset == -1) {
        // A perfect diagonal counts as no travel, because the axis must win outright.
        if (!(std::abs(dx) > std::abs(dy))) return 0;
        along = dx * static_cast<float>(gapOffset);
    } else if (gapOffset == size || gapOffset == -size) {
        if (!(std::abs(dy) > std::abs(dx))) return 0;
        along = gapOffset > 0 ? dy : -dy;
    } else {
        return 0;
    }
    return std::clamp(along / step, 0.f, 1.f);
}

}  // namespace sliding
