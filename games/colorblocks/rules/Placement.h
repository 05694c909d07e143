// Where the squares of a dragged piece would land: the first square that
// lies within one spacing of a free cell anchors the piece, and every later
// square takes the cell at its offset from that anchor, so a piece always
// lands in its own shape, in whatever turn it is shown.
#pragma once

#include <optional>
#include <vector>

#include "games/colorblocks/rules/BlocksBoard.h"

namespace colorblocks {

struct Point2 {
    float x = 0;
    float y = 0;
};

// Cell (r, c) lies at cell00 + (c * spacing, -r * spacing).
struct BoardGeometry {
    Point2 cell00;
    float spacing = 2.0f;
    Point2 CellCenter(CellIndex cell) const {
        return {cell00.x + static_cast<float>(cell.col) * spacing,
                cell00.y - static_cast<float>(cell.row) * spacing};
    }
};

struct TargetSearch {
    // One entry per square, in the order given: the free cell it would land
    // on, or none.
    std::vector<std::optional<CellIndex>> targets;
    // Index of the anchoring square, or none.
    std::optional<size_t> reference;
    bool AllFit() const;
};

// Target cells for squares at world points `squares` (in the piece's order).
TargetSearch FindTargets(const std::vector<Point2>& squares, const BlocksBoard& board,
                         const BoardGeometry& geometry);
// The same into `out`, reusing its storage (no allocation once it has grown
// to the size of a piece).
void FindTargets(const std::vector<Point2>& squares, const BlocksBoard& board,
                 const BoardGeometry& geometry, TargetSearch& out);

// Nearest cell to `p` whose centre lies closer than one spacing, scanning row
// by row (a later cell wins only when strictly nearer); none when no cell is
// that close.
std::optional<CellIndex> NearestCell(Point2 p, const BlocksBoard& board,
                                     const BoardGeometry& geometry);

}  // namespace colorblocks
