// Chording on the minesweeper board: an opened number whose flags match it
// opens its other neighbours; every other case changes nothing, and a wrong
// flag loses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/minesweeper/rules/MineField.h"

namespace minesweeper {
namespace {

// A board from rows of text: '*' a mine, 'f' a flagged mine, 'x' a flag on a
// safe tile, 'o' a safe tile opened by a tap (after the flags are planted),
// '.' a closed safe tile.
MineField BoardFrom(const std::vector<std::string>& rows) {
    std::vector<Cell> mines;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (rows[r][c] == '*' || rows[r][c] == 'f') mines.push_back({r, c});
    MineField f = MineField::WithMines(static_cast<int>(rows.size()),
                                       static_cast<int>(rows.front().size()), mines);
    for (int r = 0; r < f.Rows(); ++r)
        for (int c = 0; c < f.Cols(); ++c)
            if (rows[r][c] == 'f' || rows[r][c] == 'x') f.Tap(r, c, true);
    for (int r = 0; r < f.Rows(); ++r)
        for (int c = 0; c < f.Cols(); ++c)
            if (rows[r][c] == 'o') f.Tap(r, c, false);
    return f;
}

// '*' mine, 'F' flag, digit an opened count, '.' closed.
std::string Picture(const MineField& f) {
    std::string out;
    for (int r = 0; r < f.Rows(); ++r) {
        for (int c = 0; c < f.Cols(); ++c) {
            if (f.IsFlagged(r, c))
                out += 'F';
            else if (f.IsVisited(r, c))
                out += static_cast<char>('0' + f.AdjacentCount(r, c));
            else
                out += f.CheckMine(r, c) ? '*' : '.';
        }
        out += '\n';
    }
    return out;
}

struct ChordCase {
    const char* name;
    std::vector<std::string> board;
    Cell at;
    TapOutcome outcome;
    std::string after;  // Picture() after the chord
};

TEST(MineFieldChord, TableOfCases) {
    const ChordCase cases[] = {
        {"one flag on a 1 opens the rest, floods the blank and wins",
         {"f..", ".o."},
         {1, 1},
         TapOutcome::Won,
         "F10\n110\n"},
        {"the rest opens and the game goes on",
         {"f..*", ".o.."},
         {1, 1},
         TapOutcome::Opened,
         "F11*\n111.\n"},
        {"a flag on a safe tile opens the real mine: lost",
         {"x.*", ".o."},
         {1, 1},
         TapOutcome::Lost,
         "F.*\n.1.\n"},
        {"too few flags", {"f.*", ".o."}, {1, 1}, TapOutcome::Ignored, "F.*\n.2.\n"},
        {"too many flags", {"fx.", ".o."}, {1, 1}, TapOutcome::Ignored, "FF.\n.1.\n"},
        {"a closed tile", {"f..", ".o."}, {1, 0}, TapOutcome::Ignored, "F..\n.1.\n"},
        {"a flagged tile", {"f..", ".o."}, {0, 0}, TapOutcome::Ignored, "F..\n.1.\n"},
        {"an opened blank", {"*...", "...o"}, {1, 3}, TapOutcome::Ignored, "*100\n.100\n"},
        {"outside the board", {"f..", ".o."}, {5, -1}, TapOutcome::Ignored, "F..\n.1.\n"},
    };
    for (const ChordCase& c : cases) {
        SCOPED_TRACE(c.name);
        MineField f = BoardFrom(c.board);
        const TapResult r = f.Chord(c.at.row, c.at.col);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(Picture(f), c.after);
        EXPECT_EQ(f.IsOver(), c.outcome == TapOutcome::Won || c.outcome == TapOutcome::Lost);
        if (c.outcome == TapOutcome::Lost) {
            EXPECT_EQ(r.mines, f.UncoverMines());
        }
        if (c.outcome == TapOutcome::Ignored) {
            EXPECT_TRUE(r.revealed.empty());
        }
    }
}

TEST(MineFieldChord, ReportsEveryTileItOpenedOnceAndNothingAfterTheGameEnds) {
    MineField f = BoardFrom({"f..", ".o."});
    const TapResult r = f.Chord(1, 1);
    ASSERT_EQ(r.outcome, TapOutcome::Won);
    // Four neighbours were closed; the blank's flood reaches none of them twice.
    std::vector<Cell> opened;
    for (const RevealedTile& t : r.revealed) opened.push_back(t.cell);
    EXPECT_EQ(opened.size(), 4u);
    for (const Cell& c : {Cell{0, 1}, Cell{0, 2}, Cell{1, 0}, Cell{1, 2}})
        EXPECT_NE(std::find(opened.begin(), opened.end(), c), opened.end()) << c.row << c.col;
    EXPECT_EQ(f.Chord(1, 1).outcome, TapOutcome::Ignored);

    MineField lost = BoardFrom({"x.*", ".o."});
    ASSERT_EQ(lost.Chord(1, 1).outcome, TapOutcome::Lost);
    EXPECT_EQ(lost.Chord(1, 1).outcome, TapOutcome::Ignored);
}

}  // namespace
}  // namespace minesweeper
