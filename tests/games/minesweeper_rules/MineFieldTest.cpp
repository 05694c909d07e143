// Tests of the minesweeper board: placement, counts, taps, flood and win.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "games/minesweeper/rules/MineField.h"

namespace minesweeper {
namespace {

// Builds a board from rows of text: '*' is a mine, anything else is safe.
MineField FromPicture(const std::vector<std::string>& picture) {
    // Mines are gathered row by row, left to right. The picture needs at least one row, because
    // front() on an empty vector is undefined, and every row should be as long as the first, which
    // sets the width.
    std::vector<Cell> mines;
    for (int r = 0; r < static_cast<int>(picture.size()); ++r) {
        for (int c = 0; c < static_cast<int>(picture[r].size()); ++c) {
            if (picture[r][c] == '*') mines.push_back({r, c});
        }
    }
    return MineField::WithMines(static_cast<int>(picture.size()),
                                static_cast<int>(picture.front().size()), mines);
}

// Draws the board as text: '*' mine, digit for a revealed count, 'F' flag
// (revealed or not), '.' closed.
std::string Picture(const MineField& f) {
    std::string out;
    for (int r = 0; r < f.Rows(); ++r) {
        for (int c = 0; c < f.Cols(); ++c) {
            // The flag is tested before the visited state, so a tile that is both shows as F and
            // its count is hidden.
            if (f.IsFlagged(r, c)) {
                out += 'F';
            } else if (f.IsVisited(r, c)) {
                out += static_cast<char>('0' + f.AdjacentCount(r, c));
            } else {
                out += f.CheckMine(r, c) ? '*' : '.';
            }
        }
        out += '\n';
    }
    return out;
}

// The script shows which tile each draw belongs to: with three columns, draw n lands on row n / 3,
// column n % 3, so draw 1 is (0,1) and draw 5 is (1,2).
TEST(MineFieldPlacement, OneDrawPerTileRowByRow) {
    // A source that answers "mine" on draws 1 and 5 (counting from 0) of a 2 x 3 board.
    int draw = 0;
    RandomSource scripted = [&](int a, int b) {
        const int n = draw++;
        // The low bound a is the lowest possible draw and means a mine; b is exclusive, so b - 1
        // is the highest draw and means a safe tile.
        return (n == 1 || n == 5) ? a : b - 1;
    };
    MineField f(2, 3, scripted);
    EXPECT_EQ(draw, 6);
    EXPECT_EQ(f.MineCount(), 2);
    EXPECT_TRUE(f.CheckMine(0, 1));
    EXPECT_TRUE(f.CheckMine(1, 2));
    EXPECT_EQ(f.UncoverMines(), (std::vector<Cell>{{0, 1}, {1, 2}}));
    // A draw exactly at the threshold is safe: the chance is "below 0.15".
    MineField edge(1, 1, [](int, int) { return MineField::kMineChancePercent; });
    EXPECT_EQ(edge.MineCount(), 0);
    MineField below(1, 1, [](int, int) { return MineField::kMineChancePercent - 1; });
    EXPECT_EQ(below.MineCount(), 1);
}

TEST(MineFieldPlacement, AboutFifteenPercentAndNoFixedCount) {
    // With a fixed seed a given build draws the same boards on each run, so the statistical checks
    // below cannot fail by chance now and then.
    std::mt19937 gen(12345);
    RandomSource random = [&](int a, int b) {
        // uniform_int_distribution includes both ends while RandomSource excludes b, hence b - 1.
        return std::uniform_int_distribution<int>(a, b - 1)(gen);
    };
    int total = 0;
    // 81 is the tile count of the default board, so fewest starts at the largest value possible
    // and most at the smallest.
    int fewest = 81;
    int most = 0;
    constexpr int kBoards = 400;
    for (int i = 0; i < kBoards; ++i) {
        MineField f(MineField::kDefaultRows, MineField::kDefaultCols, random);
        EXPECT_EQ(static_cast<int>(f.UncoverMines().size()), f.MineCount());
        total += f.MineCount();
        fewest = std::min(fewest, f.MineCount());
        most = std::max(most, f.MineCount());
    }
    const double share = static_cast<double>(total) / (kBoards * 81.0);
    // 400 boards of 81 tiles are 32400 draws, for which the standard deviation of the share is
    // about 0.002; the 0.01 margin is roughly five of those.
    EXPECT_NEAR(share, 0.15, 0.01);
    EXPECT_LT(fewest, most);  // the count varies from board to board
}

TEST(MineFieldCounts, EightNeighboursAndEdges) {
    MineField f = FromPicture({
        "*..",
        "...",
        "**.",
    });
    EXPECT_EQ(f.MineCount(), 3);
    // Entries under mines are placeholders that the loop skips. Tile (1,0) counts 3 from (0,0),
    // (2,0) and (2,1), the first of them straight above and the last diagonal.
    const int expected[3][3] = {{0, 1, 0}, {3, 3, 1}, {1, 1, 1}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (!f.CheckMine(r, c)) {
                EXPECT_EQ(f.AdjacentCount(r, c), expected[r][c]) << r << c;
            }
        }
    }
    EXPECT_FALSE(f.CheckMine(-1, 0));
    EXPECT_FALSE(f.CheckMine(3, 0));
    EXPECT_EQ(f.AdjacentCount(0, 3), 0);
}

TEST(MineFieldFlood, OpensZeroAreaAndItsOrthogonalBorderOnly) {
    MineField f = FromPicture({
        ".....",
        ".....",
        "...*.",
        "*....",
    });
    TapResult tap = f.Tap(0, 0, false);
    EXPECT_EQ(tap.outcome, TapOutcome::Opened);
    ASSERT_FALSE(tap.revealed.empty());
    EXPECT_EQ(tap.revealed.front(), (RevealedTile{{0, 0}, 0, false}));
    // (2,2) touches the zero tile (1,1) only diagonally and stays closed, as
    // does (2,4), which borders only numbered tiles.
    EXPECT_EQ(Picture(f),
              "00000\n"
              "00111\n"
              "11.*.\n"
              "*....\n");
    // Five tiles in row 0, five in row 1 and two in row 2.
    EXPECT_EQ(tap.revealed.size(), 12u);
}

TEST(MineFieldFlood, NumberedTileStopsAtOnce) {
    MineField f = FromPicture({
        "*...",
        "....",
    });
    // (0,1) touches the mine at (0,0), so its count is 1 and the flood does not spread from it.
    TapResult tap = f.Tap(0, 1, false);
    EXPECT_EQ(tap.outcome, TapOutcome::Opened);
    EXPECT_EQ(tap.revealed, (std::vector<RevealedTile>{{{0, 1}, 1, false}}));
}

TEST(MineFieldFlood, VisitOrderIsUpDownLeftRight) {
    MineField f = MineField::WithMines(3, 1, {});
    // From the middle: up first, then down.
    TapResult tap = f.Tap(1, 0, false);
    ASSERT_EQ(tap.revealed.size(), 3u);
    EXPECT_EQ(tap.revealed[0].cell, (Cell{1, 0}));
    EXPECT_EQ(tap.revealed[1].cell, (Cell{0, 0}));
    EXPECT_EQ(tap.revealed[2].cell, (Cell{2, 0}));
}

TEST(MineFieldFlood, PassesThroughFlaggedZeroTileWhichKeepsItsFlag) {
    // (0,2) can only be reached through the flagged zero tile (0,1); the
    // flagged numbered tile (0,3) is revealed and ends the flood.
    MineField f = FromPicture({"....*"});
    ASSERT_EQ(f.Tap(0, 1, true).outcome, TapOutcome::FlagChanged);
    ASSERT_EQ(f.Tap(0, 3, true).outcome, TapOutcome::FlagChanged);
    TapResult tap = f.Tap(0, 0, false);
    EXPECT_EQ(tap.outcome, TapOutcome::Won);  // flagged tiles reached count as revealed
    EXPECT_EQ(tap.revealed,
              (std::vector<RevealedTile>{
                  {{0, 0}, 0, false}, {{0, 1}, 0, true}, {{0, 2}, 0, false}, {{0, 3}, 1, true}}));
    EXPECT_EQ(Picture(f), "0F0F*\n");
}

TEST(MineFieldFlood, RevealedFlaggedTileCannotBeUnflagged) {
    MineField f = FromPicture({
        "....",
        "...*",
    });
    // The flag goes on a zero tile beside (0,0), so the next tap's flood reveals it with the flag
    // still on.
    f.Tap(0, 1, true);
    ASSERT_EQ(f.Tap(0, 0, false).outcome, TapOutcome::Opened);
    ASSERT_TRUE(f.IsVisited(0, 1));
    EXPECT_EQ(f.Tap(0, 1, true).outcome, TapOutcome::Ignored);
    EXPECT_TRUE(f.IsFlagged(0, 1));
}

TEST(MineFieldFlood, LargeEmptyBoardNeedsNoDeepRecursion) {
    // One nested call per tile could go up to 360000 deep and exhaust the stack.
    MineField f = MineField::WithMines(600, 600, {});
    TapResult tap = f.Tap(300, 300, false);
    EXPECT_EQ(tap.outcome, TapOutcome::Won);
    EXPECT_EQ(tap.revealed.size(), 600u * 600u);
}

TEST(MineFieldTap, FlagModeFlipsClosedTilesOnly) {
    MineField f = FromPicture({
        "*..",
        "...",
    });
    TapResult on = f.Tap(0, 0, true);
    EXPECT_EQ(on.outcome, TapOutcome::FlagChanged);
    EXPECT_TRUE(on.flagged);
    // Outside flag mode a flagged tile, even a mine, is left alone.
    EXPECT_EQ(f.Tap(0, 0, false).outcome, TapOutcome::Ignored);
    EXPECT_FALSE(f.IsOver());
    TapResult off = f.Tap(0, 0, true);
    EXPECT_EQ(off.outcome, TapOutcome::FlagChanged);
    EXPECT_FALSE(off.flagged);
    EXPECT_FALSE(f.IsFlagged(0, 0));

    // This flood leaves (1,0) closed, which keeps the game going; on a won board the flag tap
    // below would be ignored for another reason.
    ASSERT_EQ(f.Tap(1, 2, false).outcome, TapOutcome::Opened);
    EXPECT_EQ(f.Tap(1, 2, true).outcome, TapOutcome::Ignored);
    EXPECT_FALSE(f.IsFlagged(1, 2));
    EXPECT_EQ(f.Tap(5, 5, true).outcome, TapOutcome::Ignored);
    EXPECT_EQ(f.Tap(-1, 0, false).outcome, TapOutcome::Ignored);
}

TEST(MineFieldTap, RetapOfRevealedTileOpensNothing) {
    MineField f = FromPicture({
        "*..",
        "...",
    });
    ASSERT_EQ(f.Tap(1, 1, false).outcome, TapOutcome::Opened);
    // Opened with an empty list means nothing changed, so a caller has to look at revealed and not
    // at the outcome alone.
    TapResult again = f.Tap(1, 1, false);
    EXPECT_EQ(again.outcome, TapOutcome::Opened);
    EXPECT_TRUE(again.revealed.empty());
}

TEST(MineFieldTap, MineLosesAndListsEveryMineThenIgnoresTaps) {
    MineField f = FromPicture({
        "*..*",
        "....",
        ".*..",
    });
    f.Tap(0, 3, true);  // a flagged mine is uncovered too
    TapResult tap = f.Tap(0, 0, false);
    EXPECT_EQ(tap.outcome, TapOutcome::Lost);
    // The list runs row by row and holds the tapped mine, the flagged one and the one never
    // touched.
    EXPECT_EQ(tap.mines, (std::vector<Cell>{{0, 0}, {0, 3}, {2, 1}}));
    EXPECT_TRUE(tap.revealed.empty());
    EXPECT_TRUE(f.IsOver());
    EXPECT_FALSE(f.IsWon());
    EXPECT_EQ(f.Tap(1, 1, false).outcome, TapOutcome::Ignored);
    EXPECT_EQ(f.Tap(1, 1, true).outcome, TapOutcome::Ignored);
    EXPECT_FALSE(f.IsVisited(1, 1));
}

TEST(MineFieldWin, LastSafeTileWinsAndFlagsPlayNoPart) {
    MineField f = FromPicture({
        "*.",
        "..",
    });
    // Flagging every mine does not win.
    f.Tap(0, 0, true);
    EXPECT_FALSE(f.IsFinished());
    // Each safe tile here touches the mine and counts 1, so nothing floods and the three tiles
    // need three taps.
    EXPECT_EQ(f.Tap(0, 1, false).outcome, TapOutcome::Opened);
    EXPECT_EQ(f.Tap(1, 0, false).outcome, TapOutcome::Opened);
    // Unflagged mines do not block the win either.
    f.Tap(0, 0, true);
    TapResult last = f.Tap(1, 1, false);
    EXPECT_EQ(last.outcome, TapOutcome::Won);
    EXPECT_TRUE(f.IsWon());
    EXPECT_TRUE(f.IsOver());
    // (0,0) is an unflagged mine by now; the tap would lose if the win had not ended the game.
    EXPECT_EQ(f.Tap(0, 0, false).outcome, TapOutcome::Ignored);
}

TEST(MineFieldWin, FlaggedSafeTileBlocksTheWinUntilUnflagged) {
    MineField f = FromPicture({"*.."});
    f.Tap(0, 2, true);
    // (0,1) counts 1, so no flood reaches (0,2); that tile stays closed under its flag and is
    // still missing for the win.
    EXPECT_EQ(f.Tap(0, 1, false).outcome, TapOutcome::Opened);
    EXPECT_FALSE(f.IsFinished());
    f.Tap(0, 2, true);
    EXPECT_EQ(f.Tap(0, 2, false).outcome, TapOutcome::Won);
}

TEST(MineFieldWin, BoardWithoutMinesIsWonByTheFirstTap) {
    // This source gives the highest draw each time, so no tile becomes a mine and one flood opens
    // all 81.
    MineField f(MineField::kDefaultRows, MineField::kDefaultCols, [](int, int b) { return b - 1; });
    ASSERT_EQ(f.MineCount(), 0);
    TapResult tap = f.Tap(4, 7, false);
    EXPECT_EQ(tap.outcome, TapOutcome::Won);
    EXPECT_EQ(tap.revealed.size(), 81u);
}

TEST(MineFieldSize, NegativeOrZeroSizeGivesAnEmptyBoard) {
    // The source returns a, which would make every drawn tile a mine, so a count of 0 shows that
    // the negative row count yields no tiles.
    MineField f(-3, 5, [](int a, int) { return a; });
    EXPECT_EQ(f.Rows(), 0);
    EXPECT_EQ(f.MineCount(), 0);
    EXPECT_EQ(f.Tap(0, 0, false).outcome, TapOutcome::Ignored);
    EXPECT_TRUE(f.UncoverMines().empty());
}

}  // namespace
}  // namespace minesweeper
