// The Color Blocks board as plain data: which colour rests on each cell, the
// same-colour groups a placement completes, and the test whether any piece of
// the bar still fits somewhere in one of its four turnings.
#pragma once

#include <cstddef>
#include <vector>

#include "games/colorblocks/rules/PentominoInfor.h"

namespace colorblocks {

// Colours of squares. 0 (None) marks a free cell and is never dealt.
enum class pentominoColor { None = 0, Black = 1, White = 2, Red = 3, Green = 4, Blue = 5 };
inline constexpr int kColorCount = 5;

// One square of a piece: its place in the 5 x 5 layout and its colour.
struct PieceSquare {
    CellIndex pentominoUnitIndex;
    pentominoColor pentominoUnitColor = pentominoColor::Black;
    friend bool operator==(const PieceSquare&, const PieceSquare&) = default;
};
using PieceSquares = std::vector<PieceSquare>;

class BlocksBoard {
  public:
    static constexpr int kDefaultRows = 10;
    static constexpr int kDefaultColumns = 10;

    // Sizes below 1 are taken as 1.
    BlocksBoard(int rows = kDefaultRows, int columns = kDefaultColumns);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Inside(CellIndex cell) const;
    // Outside cells read as occupied (never free) with colour None.
    bool IsFree(CellIndex cell) const;
    pentominoColor ColorAt(CellIndex cell) const;
    // Writes outside the board are ignored. Setting None frees the cell.
    void Set(CellIndex cell, pentominoColor color);
    void Free(CellIndex cell) { Set(cell, pentominoColor::None); }
    void FreeAll();
    int OccupiedCount() const;

    // The edge-connected group of the colour on `start`, start first, in the
    // order of a depth-first fill stepping up, down, left, right. Empty when
    // the start is free or outside.
    std::vector<CellIndex> GroupFrom(CellIndex start) const;

    // The squares to remove after a placement filled `changed` (in order):
    // every group of at least `minGroup` squares found from a changed cell,
    // each square once, in the order found.
    std::vector<CellIndex> CheckGetPoint(const std::vector<CellIndex>& changed, int minGroup) const;

    // True when the piece fits with its layout origin on `origin` after
    // `turn` quarter turns: every square lands inside on a free cell.
    bool Fits(const PieceSquares& piece, CellIndex origin, int turn) const;

    // True when no piece fits anywhere in any of its four turnings (no move
    // is left). An empty list of pieces leaves no move either.
    bool CheckEndGame(const std::vector<PieceSquares>& pieces) const;

  private:
    std::size_t At(CellIndex cell) const {
        return static_cast<std::size_t>(cell.row * columns_ + cell.col);
    }
    int rows_;
    int columns_;
    std::vector<pentominoColor> cells_;
};

}  // namespace colorblocks
