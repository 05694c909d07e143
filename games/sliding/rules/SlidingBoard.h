// The rules of the sliding puzzle, with no engine types: an n x n board of
// cells (row-major, row 0 at the top) holding n*n - 1 pieces and one gap.
// Piece k belongs in cell k; the gap belongs in the last cell. A shuffle
// places the pieces in a random order with the gap at home and keeps only
// arrangements with an even number of inversions, which are exactly the
// solvable ones when the gap is at home.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/RandomRange.h"
#include "base/UndoStack.h"

namespace sliding {

inline constexpr int kGap = -1;
inline constexpr int kMinSize = 2;
inline constexpr int kMaxSize = 10;

// The four levels' sizes: easy, medium, hard, expert.
inline constexpr std::array<int, 4> kLevelSizes{3, 4, 5, 6};
inline constexpr int kLevelCount = static_cast<int>(kLevelSizes.size());

// A stored level index brought into [0, count - 1].
int ClampLevel(int stored, int count = kLevelCount);

class SlidingBoard {
  public:
    // A solved board; sizes outside [kMinSize, kMaxSize] are brought inside.
    explicit SlidingBoard(int size = 3);

    int size() const { return n_; }
    int cellCount() const { return n_ * n_; }
    // The piece (its home cell) in `cell`, or kGap.
    int PieceAt(int cell) const;
    int CellOf(int piece) const;
    int GapCell() const { return gap_; }
    bool HasPiece(int cell) const { return PieceAt(cell) != kGap; }

    // The step from `cell` to the gap when the gap lies beside it: +1
    // (right), -1 (left), +n (below) or -n (above), tried in that order;
    // none when no side neighbour is the gap. A left or right step never
    // wraps to another row.
    std::optional<int> GapOffsetNextTo(int cell) const;

    // Moves the piece in `cell` into the gap beside it; false (and no
    // change) when there is no piece there or no gap beside it.
    bool MoveIntoGap(int cell);
    // Moves the piece that lies one step from the gap in direction
    // (dRow, dCol) into the gap: the arrow keys. False when there is none.
    bool SlideTowardsGap(int dRow, int dCol);

    bool IsSolved() const;

    // A piece that went from one cell to another.
    struct PieceMove {
        int from;
        int to;
    };
    // Takes back the last move (the piece slides back into the gap it left)
    // or makes an undone one again, as many as were made since the shuffle;
    // nothing when there is none. A new move forgets what could be redone;
    // a shuffle or an arrangement forgets everything.
    std::optional<PieceMove> Undo();
    std::optional<PieceMove> Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    // Pieces by cell, kGap for the gap: what a saved game holds.
    const std::vector<int>& Cells() const { return pieceInCell_; }
    // True when slides can bring this arrangement home, wherever the gap is.
    bool SolvableAnywhere() const;

    // Pairs of pieces out of order, reading the cells in order and skipping
    // the gap.
    int Inversions() const;
    // Exact when the gap is in its home cell, as after every shuffle.
    bool Solvable() const { return Inversions() % 2 == 0; }

    // Pieces in `pieceInCell` order (kGap for the gap); false and no change
    // unless it holds every piece once and one gap.
    bool Arrange(const std::vector<int>& pieceInCell);

    // One shuffle: piece k goes to cell P[k] of a random permutation P of
    // the first n*n - 1 cells; the gap stays home. Not checked.
    void ShuffleOnce(tovani::base::RandomRange& rng);
    // Shuffles until the arrangement is solvable; returns the tries it took.
    int Shuffle(tovani::base::RandomRange& rng);

  private:
    void Shift(int cell);  // the piece in `cell` into the gap, unrecorded
    int n_;
    tovani::base::UndoStack<PieceMove> history_;
    std::vector<int> pieceInCell_;
    std::vector<int> cellOfPiece_;
    int gap_;
};

// How far a dragged piece has gone towards the gap, given the pointer's
// travel (dx, dy; y grows downwards, like rows) and the length of one step
// (a cell and a gap between cells). Only travel along the gap's axis
// counts, only towards the gap, and never past one step; travel mostly
// across that axis leaves the piece where it is (0).
float DragProgress(int gapOffset, int size, float dx, float dy, float step);

}  // namespace sliding
