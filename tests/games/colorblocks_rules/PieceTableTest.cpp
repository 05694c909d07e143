// The piece table against its drawings, the completeness of the one-sided
// polyomino set, and the quarter turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "games/colorblocks/rules/PentominoInfor.h"

namespace colorblocks {
namespace {

// Each entry drawn by hand, rows top to bottom separated by '/'.
const char* const kDrawings[PentominoInfor::kEntryCount] = {
    "#/#/#/#/#",   ".##/##./.#.", "##./.##/.#.", ".#/.#/.#/##", "#./#./#./##", "##/##/.#",
    "##/##/#.",    ".#/.#/##/#.", "#./#./##/.#", "###/.#./.#.", "#.#/###",     "..#/..#/###",
    "..#/.##/##.", ".#./###/.#.", ".#/##/.#/.#", "#./##/#./#.", ".##/.#./##.", "##./.#./.##",
    "#",           "##",          "###",         "#./##",       "#/#/#/#",     "##/##",
    "##/#./#.",    ".#/##/#.",    "##/.#/.#",    "#./##/.#",    ".#./###",
};

// The row number is the count of '/' before the square, and a '.' still advances the column, so
// ".#/##" gives (0,1), (1,0) and (1,1). Each drawing in the table touches its top row and left
// column, so the result compares directly with Normalised, and using a set makes the order of the
// squares irrelevant.
std::set<std::pair<int, int>> FromDrawing(const std::string& drawing) {
    std::set<std::pair<int, int>> cells;
    std::stringstream rows(drawing);
    std::string row;
    for (int r = 0; std::getline(rows, row, '/'); ++r) {
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            if (row[static_cast<size_t>(c)] == '#') cells.insert({r, c});
        }
    }
    return cells;
}

// A shape moved so that its top-left bounding corner is (0, 0).
std::set<std::pair<int, int>> Normalised(const std::vector<CellIndex>& squares) {
    // 99 only has to exceed the offsets of pieces up to five squares long. Turned offsets can be
    // negative: (0,0), (0,1), (-1,1) has minR -1 and minC 0 and becomes (1,0), (1,1), (0,1).
    int minR = 99, minC = 99;
    for (auto s : squares) {
        minR = std::min(minR, s.row);
        minC = std::min(minC, s.col);
    }
    std::set<std::pair<int, int>> out;
    for (auto s : squares) out.insert({s.row - minR, s.col - minC});
    return out;
}

// Flood fill from the first square, comparing each square taken off the stack with all the others.
// Two squares share an edge when their row and column distances add up to 1; a diagonal pair adds
// up to 2 and does not count. The list must not be empty, because seen[0] is written
// unconditionally.
bool EdgeConnected(const std::vector<CellIndex>& squares) {
    std::vector<bool> seen(squares.size(), false);
    std::vector<size_t> stack{0};
    seen[0] = true;
    size_t reached = 1;
    while (!stack.empty()) {
        const CellIndex at = squares[stack.back()];
        stack.pop_back();
        for (size_t i = 0; i < squares.size(); ++i) {
            if (seen[i] ||
                std::abs(squares[i].row - at.row) + std::abs(squares[i].col - at.col) != 1)
                continue;
            // Marked when pushed rather than when popped, so a square with two neighbours already
            // reached, as in a 2 x 2 block, is counted once.
            seen[i] = true;
            ++reached;
            stack.push_back(i);
        }
    }
    return reached == squares.size();
}

TEST(PentominoInfor, EveryEntryMatchesItsDrawing) {
    for (int e = 0; e < PentominoInfor::kEntryCount; ++e) {
        EXPECT_EQ(Normalised(PentominoInfor::Layout(e)), FromDrawing(kDrawings[e]))
            << "entry " << e;
    }
}

// Three checks together prove the set complete: each entry is connected, no entry repeats another
// under turning, and the number of distinct pieces of each size equals the known count. Mirror
// images stay separate pieces, such as entries 25 ".#/##/#." and 27 "#./##/.#".
TEST(PentominoInfor, HoldsEveryOneSidedPolyominoOfOneToFiveSquaresOnce) {
    // Known counts of one-sided polyominoes by size: 1, 1, 2, 7, 18.
    std::map<size_t, int> bySize;
    std::set<std::set<std::pair<int, int>>> seenTurnings;
    for (int e = 0; e < PentominoInfor::kEntryCount; ++e) {
        const auto squares = PentominoInfor::Layout(e);
        // Must stop the test here, since EdgeConnected needs a first square.
        ASSERT_FALSE(squares.empty());
        EXPECT_TRUE(EdgeConnected(squares)) << "entry " << e;
        ++bySize[squares.size()];
        // No entry may be a turning of an earlier one.
        std::vector<std::set<std::pair<int, int>>> turnings;
        for (int t = 0; t < 4; ++t) {
            std::vector<CellIndex> turned;
            for (auto s : squares) turned.push_back(TurnOffset(s, t));
            turnings.push_back(Normalised(turned));
        }
        // All four turnings are checked before any is stored. A symmetric piece repeats its own
        // shape (the 2 x 2 block gives the same set four times) and would otherwise be reported as
        // a repeat of itself.
        for (const auto& shape : turnings) {
            EXPECT_FALSE(seenTurnings.count(shape)) << "entry " << e << " repeats an earlier piece";
        }
        for (const auto& shape : turnings) seenTurnings.insert(shape);
    }
    // Comparing whole maps also rejects an unexpected size, because a six-square entry would add a
    // key 6.
    EXPECT_EQ(bySize, (std::map<size_t, int>{{1, 1}, {2, 1}, {3, 2}, {4, 7}, {5, 18}}));
}

// Numbers start at 1 and run along rows of five, so 13 is the 12th after the first: 12 / 5 = 2 and
// 12 % 5 = 2 give cell (2, 2).
TEST(PentominoInfor, CellNumbersDecodeRowByRowAndBadEntriesGiveOneSquare) {
    struct Case {
        int n;
        CellIndex cell;
    };
    for (const Case& c : {Case{1, {0, 0}}, Case{5, {0, 4}}, Case{6, {1, 0}}, Case{13, {2, 2}},
                          Case{21, {4, 0}}, Case{25, {4, 4}}}) {
        EXPECT_EQ(PentominoInfor::CellOf(c.n), c.cell) << c.n;
    }
    // 29 is the first index past the table's 29 entries, and -1 the last one before it.
    for (int bad : {-1, 29, 1000}) {
        EXPECT_EQ(PentominoInfor::Layout(bad), (std::vector<CellIndex>{{0, 0}})) << bad;
    }
}

TEST(TurnOffset, QuarterTurnsAreCounterClockwiseAndFourMakeAWholeTurn) {
    // The L of entry 21 "#./##" turned once counter-clockwise reads ".#/##"
    // (its bottom-right corner comes to the top), twice "##/.#", three
    // times "##/#.".
    const auto squares = PentominoInfor::Layout(21);
    const char* expected[4] = {"#./##", ".#/##", "##/.#", "##/#."};
    for (int t = 0; t < 4; ++t) {
        std::vector<CellIndex> turned;
        for (auto s : squares) turned.push_back(TurnOffset(s, t));
        EXPECT_EQ(Normalised(turned), FromDrawing(expected[t])) << "turn " << t;
    }
    // Compares raw offsets, without Normalised, so a turn that also shifted the piece would show
    // here. Turn counts wrap modulo four in both directions: 5 acts as 1, and -1 as 3, which a
    // plain C++ remainder would leave at -1.
    for (int e = 0; e < PentominoInfor::kEntryCount; ++e) {
        for (auto s : PentominoInfor::Layout(e)) {
            CellIndex back = s;
            for (int t = 0; t < 4; ++t) back = TurnOffset(back, 1);
            EXPECT_EQ(back, s);
            EXPECT_EQ(TurnOffset(s, 5), TurnOffset(s, 1));
            EXPECT_EQ(TurnOffset(s, -1), TurnOffset(s, 3));
        }
    }
}

}  // namespace
}  // namespace colorblocks
