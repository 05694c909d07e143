// Where a dragged piece would land, from its squares' world points.
#include <gtest/gtest.h>

#include <cmath>

#include "games/colorblocks/rules/Placement.h"

namespace colorblocks {
namespace {

// The point is the centre of cell (0, 0) and 2 is the distance between neighbouring centres. Cell
// (r, c) therefore lies at (-9 + 2c, 9 - 2r), and (9, 9) at (9, -9).
const BoardGeometry kGeometry{{-9.0f, 9.0f}, 2.0f};  // a 10 x 10 board centred on the origin

// World points of entry `entry`'s squares with layout origin over `origin`
// shifted by (dx, dy), after `turns` counter-clockwise quarter turns about
// the first square.
std::vector<Point2> Squares(int entry, CellIndex origin, float dx, float dy, int turns = 0) {
    std::vector<Point2> points;
    const Point2 base = kGeometry.CellCenter(origin);
    const float angle = static_cast<float>(turns) * 3.14159265f / 2.0f;
    for (auto s : PentominoInfor::Layout(entry)) {
        const float lx = static_cast<float>(s.col) * kGeometry.spacing;
        // Negated because rows count downwards while world y grows upwards. For one turn, the
        // offset of row 1, column 0 is (0, -2) here and rotates to (2, 0), one cell to the right.
        const float ly = -static_cast<float>(s.row) * kGeometry.spacing;
        points.push_back({base.x + dx + lx * std::cos(angle) - ly * std::sin(angle),
                          base.y + dy + lx * std::sin(angle) + ly * std::cos(angle)});
    }
    return points;
}

using Targets = std::vector<std::optional<CellIndex>>;

// Targets come in the order of the squares, with an empty one for a square that cannot land. Entry
// 21 covers (0,0), (1,0), (1,1) from its origin, so at (3, 9) its last square needs column 10, and
// at (4, 4) it needs the red cell (5, 5). The shift of 0.9 and -0.8 stays under half a spacing, so
// each square keeps its own cell.
TEST(FindTargets, APieceLandsInItsOwnShapeOrNotAtAll) {
    BlocksBoard board;
    board.Set({5, 5}, pentominoColor::Red);
    struct Case {
        const char* what;
        std::vector<Point2> squares;
        Targets expected;
        bool fits;
    };
    const std::nullopt_t none = std::nullopt;
    const std::vector<Case> cases = {
        {"right over the cells",
         Squares(21, {3, 4}, 0, 0),
         {CellIndex{3, 4}, CellIndex{4, 4}, CellIndex{4, 5}},
         true},
        {"between cells it snaps to the nearest",
         Squares(21, {3, 4}, 0.9f, -0.8f),
         {CellIndex{3, 4}, CellIndex{4, 4}, CellIndex{4, 5}},
         true},
        {"turned once it lands turned",
         Squares(21, {3, 4}, 0, 0, 1),
         {CellIndex{3, 4}, CellIndex{3, 5}, CellIndex{2, 5}},
         true},
        {"a square past the right edge",
         Squares(21, {3, 9}, 0, 0),
         {CellIndex{3, 9}, CellIndex{4, 9}, none},
         false},
        {"a square over an occupied cell",
         Squares(21, {4, 4}, 0, 0),
         {CellIndex{4, 4}, CellIndex{5, 4}, none},
         false},
        {"the first square off the board: the next anchors",
         Squares(19, {0, -1}, 0, 0),
         {none, CellIndex{0, 0}},
         false},
        {"the first square over an occupied cell: the next anchors",
         Squares(19, {5, 5}, 0, 0),
         {none, CellIndex{5, 6}},
         false},
        {"far from the board", Squares(0, {-8, 20}, 0, 0), {none, none, none, none, none}, false},
    };
    for (const Case& c : cases) {
        const TargetSearch search = FindTargets(c.squares, board, kGeometry);
        EXPECT_EQ(search.targets, c.expected) << c.what;
        EXPECT_EQ(search.AllFit(), c.fits) << c.what;
    }
    // An empty list has no missing target, yet it must not count as a piece that fits.
    EXPECT_FALSE(FindTargets({}, board, kGeometry).AllFit());
}

// (-8, 9) is 1 away from both (0, 0) and (0, 1), and the origin is equally far from the four
// middle cells, so the earlier cell is expected in both cases. (-11.1, 9) is 2.1 from the nearest
// centre, more than the spacing of 2, and finds nothing.
TEST(NearestCell, OnlyCellsCloserThanOneSpacingAndTheEarlierOneOnATie) {
    const BlocksBoard board;
    struct Case {
        Point2 p;
        std::optional<CellIndex> cell;
    };
    for (const Case& c : {Case{{-9, 9}, CellIndex{0, 0}}, Case{{-8, 9}, CellIndex{0, 0}},
                          Case{{-8.01f, 9}, CellIndex{0, 0}}, Case{{-7.99f, 9}, CellIndex{0, 1}},
                          Case{{-11.1f, 9}, std::nullopt}, Case{{9, -9}, CellIndex{9, 9}},
                          Case{{0, 0}, CellIndex{4, 4}}}) {
        EXPECT_EQ(NearestCell(c.p, board, kGeometry), c.cell) << c.p.x << "," << c.p.y;
    }
}

}  // namespace
}  // namespace colorblocks
