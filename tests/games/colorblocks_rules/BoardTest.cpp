// The board: clearing same-colour groups, and the end-of-game test over all
// four turnings.
#include <gtest/gtest.h>

#include <string>

#include "games/colorblocks/rules/BlocksBoard.h"

namespace colorblocks {
namespace {

using C = pentominoColor;

// A board from rows of letters: . free, K black, W white, R red, G green, B blue.
BlocksBoard FromRows(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row. Cells beyond that width in
    // a longer row are dropped by Set, and a shorter row leaves its remaining cells free.
    BlocksBoard board(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++c) {
            // A letter's position in this string is its enum value: '.' is 0 for None, K is 1 and
            // R is 3. The order must follow the enum. An unknown letter counts as free.
            const std::string letters = ".KWRGB";
            const auto at = letters.find(rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
            board.Set({r, c}, static_cast<C>(at == std::string::npos ? 0 : at));
        }
    }
    return board;
}

PieceSquares Piece(int entry) {
    PieceSquares piece;
    // Red throughout, since the tests that use this helper ask only where a shape fits.
    for (auto index : PentominoInfor::Layout(entry)) piece.push_back({index, C::Red});
    return piece;
}

TEST(BlocksBoard, ClearsGroupsOfThreeOrMoreFoundFromTheChangedCells) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<CellIndex> changed;
        size_t cleared;
    };
    // In the case where other colours stop the group, the search from (1,1) reaches (1,0) and
    // (0,0). The red at (0,2) is cut off by the whites at (0,1) and (1,2), so three clear and not
    // four.
    const std::vector<Case> cases = {
        {"a square placed between two red pairs clears all five",
         {"RRRRR", ".....", "....."},
         {{0, 2}},
         5},
        {"a pair stays", {"RR...", "....."}, {{0, 1}}, 0},
        {"diagonal squares do not join", {"R....", ".R...", "..R.."}, {{1, 1}}, 0},
        {"an L of three clears", {"R....", "RR..."}, {{1, 1}}, 3},
        {"other colours stop the group", {"RWR..", "RRW.."}, {{1, 1}}, 3},
        {"two changed cells in one group count it once", {"RRRR.", "....."}, {{0, 0}, {0, 3}}, 4},
        {"groups of two colours add up", {"RRR..", "WWWW."}, {{0, 2}, {1, 3}}, 7},
        {"a changed cell that is free is skipped", {"RRR..", "....."}, {{1, 1}}, 0},
        {"changed cells outside the board are skipped", {"RR...", "....."}, {{-1, 0}, {9, 9}}, 0},
    };
    for (const Case& c : cases) {
        const BlocksBoard board = FromRows(c.rows);
        const auto toClear = board.CheckGetPoint(c.changed, 3);
        EXPECT_EQ(toClear.size(), c.cleared) << c.what;
        // The size alone could hide a cell listed twice in place of one left out, so every pair of
        // results is compared as well.
        for (size_t i = 0; i < toClear.size(); ++i) {
            for (size_t j = i + 1; j < toClear.size(); ++j)
                EXPECT_NE(toClear[i], toClear[j]) << c.what;
        }
    }
}

TEST(BlocksBoard, AGroupIsWholeAndStartsAtItsCell) {
    const BlocksBoard board = FromRows({"GGG..", "..G.G", "..GGG"});
    // From (2,4) the group runs up to (1,4) and left along the bottom row, then up through (1,2)
    // to the whole top row: eight cells. That is one short of the minimum of 9 used below, so
    // nothing clears there.
    const auto group = board.GroupFrom({2, 4});
    EXPECT_EQ(group.size(), 8u);
    EXPECT_EQ(group.front(), (CellIndex{2, 4}));
    EXPECT_TRUE(board.GroupFrom({0, 4}).empty());
    EXPECT_EQ(board.CheckGetPoint({{0, 0}}, 9).size(), 0u);  // a bigger minimum keeps it
}

TEST(BlocksBoard, CellsOutsideReadAsNeitherFreeNorColouredAndIgnoreWrites) {
    BlocksBoard board(3, 3);
    // One cell just beyond each of the four edges. Such a cell must not read as free, or a piece
    // could hang over the edge, and it has no colour, so it cannot join a group.
    for (CellIndex out : {CellIndex{-1, 0}, CellIndex{0, -1}, CellIndex{3, 0}, CellIndex{0, 3}}) {
        board.Set(out, C::Red);
        EXPECT_FALSE(board.IsFree(out));
        EXPECT_EQ(board.ColorAt(out), C::None);
    }
    EXPECT_EQ(board.OccupiedCount(), 0);
    // Each size is raised to 1 on its own. Left as they are, 0 and -3 would give a product of 0.
    const BlocksBoard tiny(0, -3);  // bad sizes become one cell
    EXPECT_EQ(tiny.Rows() * tiny.Columns(), 1);
}

TEST(BlocksBoard, EndTestTriesEveryCellPieceAndTurning) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<int> entries;
        bool noMoveLeft;
    };
    // The result is true only when no listed piece fits in any turning. One that fits is enough
    // for false: with a single hole, entry 18 saves the game although entry 0 cannot be placed.
    // With no pieces at all nothing can fit, so the result is true.
    const std::vector<Case> cases = {
        {"an empty board takes anything",
         {".....", ".....", ".....", ".....", "....."},
         {0},
         false},
        {"a full board takes nothing", {"KK", "KK"}, {18}, true},
        {"one hole takes the single square", {"KKK", "K.K", "KKK"}, {0, 18}, false},
        {"one hole takes no domino", {"KKK", "K.K", "KKK"}, {19}, true},
        {"a vertical slot fits the bar only once it is turned",
         {"K.KKK", "K.KKK", "K.KKK", "K.KKK", "K.KKK"},
         {20},
         false},
        {"the I pentomino of a row needs a row or column of five",
         {"KKKKK", "K...K", "K...K", "K...K", "KKKKK"},
         {0},
         true},
        {"a row of five in the middle takes it turned",
         {"KKKKK", "KKKKK", ".....", "KKKKK"},
         {0},
         false},
        {"an L slot fits only one of the turnings", {"KKKK", "K.KK", "K..K", "KKKK"}, {21}, false},
        {"a corner slot that no L fills", {"KKKK", "K..K", "KKKK"}, {21}, true},
        {"an empty bar leaves no move", {"....", "...."}, {}, true},
    };
    for (const Case& c : cases) {
        std::vector<PieceSquares> pieces;
        for (int e : c.entries) pieces.push_back(Piece(e));
        EXPECT_EQ(FromRows(c.rows).CheckEndGame(pieces), c.noMoveLeft) << c.what;
    }
}

TEST(BlocksBoard, ASlotIsFoundInTheTurningsThatFillIt) {
    // Entry 25 ".#/##/#." starts at layout (0,1): the end test places the
    // layout's own offsets, so its origin lies one column left of the shape.
    // The shape looks the same after a half turn, which fits from (2,1).
    const PieceSquares s = Piece(25);
    // The free cells are (0,1), (1,0), (1,1) and (2,0), exactly as many as the piece has squares.
    // A fit therefore fills the slot completely. Both expected origins, (0,0) and (2,1), are
    // occupied cells: the origin need not be free, only the cells the squares land on.
    const BlocksBoard board = FromRows({"K.KK", "..KK", ".KKK", "KKKK"});
    std::vector<std::vector<CellIndex>> fitsPerTurn(4);
    for (int t = 0; t < 4; ++t) {
        // Scanning row by row fixes the order in which fits are collected, and the vectors
        // compared below depend on that order.
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                if (board.Fits(s, {r, c}, t)) fitsPerTurn[static_cast<size_t>(t)].push_back({r, c});
            }
        }
    }
    EXPECT_EQ(fitsPerTurn[0], (std::vector<CellIndex>{{0, 0}}));
    // A quarter turn makes the shape three wide and two high, while the slot is two wide and three
    // high, so turns 1 and 3 fit nowhere.
    EXPECT_TRUE(fitsPerTurn[1].empty());
    EXPECT_EQ(fitsPerTurn[2], (std::vector<CellIndex>{{2, 1}}));
    EXPECT_TRUE(fitsPerTurn[3].empty());
    // A piece without squares fits nowhere, even though it has no square that could be blocked.
    EXPECT_FALSE(board.Fits({}, {0, 0}, 0));
}

}  // namespace
}  // namespace colorblocks
