// Target search of a dragged piece.
#include "games/colorblocks/rules/Placement.h"

#include <cmath>

namespace colorblocks {

// Maps the world positions of a dragged piece's squares to board cells. FindTargets asks
// NearestCell for each square until one is near a free cell; that square becomes the reference,
// and the later ones are placed by their offset from it. Squares before the reference keep no
// target, so AllFit holds only when the first square is the anchor and all others land on free
// cells.
bool TargetSearch::AllFit() const {
    if (targets.empty()) return false;
    for (const auto& t : targets) {
        if (!t) return false;
    }
    return true;
}

std::optional<CellIndex> NearestCell(Point2 p, const BlocksBoard& board,
                                     const BoardGeometry& geometry) {
    std::optional<CellIndex> best;
    // Starting from the spacing makes it the limit: a point exactly one spacing away from a centre
    // does not match.
    float bestDistance = geometry.spacing;
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Columns(); ++c) {
            const Point2 centre = geometry.CellCenter({r, c});
            const float d = std::hypot(p.x - centre.x, p.y - centre.y);
            if (d < bestDistance) {
                bestDistance = d;
                best = CellIndex{r, c};
            }
        }
    }
    return best;
}

TargetSearch FindTargets(const std::vector<Point2>& squares, const BlocksBoard& board,
                         const BoardGeometry& geometry) {
    TargetSearch result;
    FindTargets(squares, board, geometry, result);
    return result;
}

void FindTargets(const std::vector<Point2>& squares, const BlocksBoard& board,
                 const BoardGeometry& geometry, TargetSearch& result) {
    result.targets.assign(squares.size(), std::nullopt);
    result.reference.reset();
    // Guards the divisions below; the negated form also turns away NaN. The result then has no
    // targets and no reference.
    if (!(geometry.spacing > 0)) return;
    for (size_t i = 0; i < squares.size(); ++i) {
        if (result.reference) {
            const size_t ref = *result.reference;
            const CellIndex anchor = *result.targets[ref];
            const float dx = squares[i].x - squares[ref].x;
            const float dy = squares[i].y - squares[ref].y;
            // Rows grow downwards while y grows upwards, hence the minus. With spacing 2 and
            // anchor (4, 4), dx 2.1 and dy -1.9 give row 4.95 and column 5.05, rounded to (5, 5).
            const CellIndex cell{static_cast<int>(std::lround(static_cast<float>(anchor.row) -
                                                              dy / geometry.spacing)),
                                 static_cast<int>(std::lround(static_cast<float>(anchor.col) +
                                                              dx / geometry.spacing))};
            if (board.IsFree(cell)) result.targets[i] = cell;
            continue;
        }
        const std::optional<CellIndex> nearest = NearestCell(squares[i], board, geometry);
        if (nearest && board.IsFree(*nearest)) {
            result.targets[i] = *nearest;
            result.reference = i;
        }
    }
}

}  // namespace colorblocks
