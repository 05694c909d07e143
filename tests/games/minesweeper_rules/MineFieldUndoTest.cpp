// Undo and redo of taps, chords and flags, the loss that undo cannot wipe,
// a saved game read back, and the clock that runs on after an undone loss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PlayClock.h"
#include "games/minesweeper/rules/MineField.h"

namespace minesweeper {
namespace {

MineField FromPicture(const std::vector<std::string>& picture) {
    std::vector<Cell> mines;
    for (int r = 0; r < static_cast<int>(picture.size()); ++r)
        for (int c = 0; c < static_cast<int>(picture[r].size()); ++c)
            if (picture[r][c] == '*') mines.push_back({r, c});
    return MineField::WithMines(static_cast<int>(picture.size()),
                                static_cast<int>(picture.front().size()), mines);
}

// '.' closed, 'F' flag, a digit for an opened count.
std::string Picture(const MineField& f) {
    // Closed mines are drawn as '.', so two equal pictures prove only that the player sees the
    // same; the mines themselves need a separate check.
    std::string out;
    for (int r = 0; r < f.Rows(); ++r) {
        for (int c = 0; c < f.Cols(); ++c)
            out += f.IsFlagged(r, c)   ? 'F'
                   : f.IsVisited(r, c) ? static_cast<char>('0' + f.AdjacentCount(r, c))
                                       : '.';
        out += '\n';
    }
    return out;
}

// Mines sit at (0,0) and (2,3). A tap on (0,4) opens seven tiles: (0,1) to (0,4) and (1,2) to
// (1,4).
const std::vector<std::string> kField = {
    "*....",
    ".....",
    "...*.",
};

TEST(MineFieldUndo, NothingAtTheStart) {
    MineField f = FromPicture(kField);
    EXPECT_FALSE(f.Undo());
    EXPECT_FALSE(f.Redo());
}

TEST(MineFieldUndo, EachKindOfMoveStepsBackAndForth) {
    MineField f = FromPicture(kField);
    // seen[i] is the board after i recorded moves, seen[0] being the untouched one.
    std::vector<std::string> seen{Picture(f)};
    ASSERT_EQ(f.Tap(0, 4, false).outcome, TapOutcome::Opened);  // a flood
    seen.push_back(Picture(f));
    ASSERT_EQ(f.Tap(0, 0, true).outcome, TapOutcome::FlagChanged);
    seen.push_back(Picture(f));
    ASSERT_EQ(f.Chord(1, 1).outcome, TapOutcome::Ignored);  // nothing recorded
    ASSERT_EQ(f.Tap(1, 0, false).outcome, TapOutcome::Opened);
    seen.push_back(Picture(f));
    // The chord opens (1,1), (2,0) and (2,1) and floods on to (2,2). (2,4) stays closed, so the
    // game is not won; a won board would refuse the undo steps below.
    ASSERT_EQ(f.Chord(1, 0).outcome, TapOutcome::Opened);  // its one mine is flagged
    seen.push_back(Picture(f));
    for (size_t i = seen.size() - 1; i > 0; --i) {
        ASSERT_TRUE(f.Undo());
        EXPECT_EQ(Picture(f), seen[i - 1]) << i;
    }
    // Four moves, four steps back: this would succeed if the ignored chord had been recorded.
    EXPECT_FALSE(f.Undo());
    for (size_t i = 1; i < seen.size(); ++i) {
        ASSERT_TRUE(f.Redo());
        EXPECT_EQ(Picture(f), seen[i]) << i;
    }
}

TEST(MineFieldUndo, AFatalTapTakenBackPlaysOnButStillCountsAsALoss) {
    MineField f = FromPicture(kField);
    f.Tap(0, 4, false);
    const std::string before = Picture(f);
    ASSERT_EQ(f.Tap(2, 3, false).outcome, TapOutcome::Lost);
    EXPECT_TRUE(f.IsLost());
    // The lost board ignores this tap and records nothing, so the next Undo takes back the fatal
    // tap itself.
    EXPECT_TRUE(f.Tap(1, 0, false).outcome == TapOutcome::Ignored);
    ASSERT_TRUE(f.Undo());
    EXPECT_FALSE(f.IsOver());
    EXPECT_EQ(Picture(f), before);
    // Undo lifts the loss but leaves this mark, which also outlasts the new move below.
    EXPECT_TRUE(f.HasExploded());
    EXPECT_EQ(f.Tap(1, 0, false).outcome, TapOutcome::Opened);  // a new move: no redo
    EXPECT_FALSE(f.Redo());
    EXPECT_TRUE(f.HasExploded());
}

TEST(MineFieldUndo, RedoOfTheFatalTapLosesAgainAndAWinIsFinal) {
    MineField f = FromPicture({"*.", ".."});
    ASSERT_EQ(f.Tap(0, 0, false).outcome, TapOutcome::Lost);
    ASSERT_TRUE(f.Undo());
    ASSERT_TRUE(f.Redo());
    EXPECT_TRUE(f.IsLost());
    ASSERT_TRUE(f.Undo());
    f.Tap(0, 1, false);
    f.Tap(1, 0, false);
    ASSERT_EQ(f.Tap(1, 1, false).outcome, TapOutcome::Won);
    // Moves have been made, yet Undo refuses once the board is won, so the win stays.
    EXPECT_FALSE(f.Undo());
    EXPECT_TRUE(f.IsWon());
}

TEST(MineFieldSaved, RoundTripAndDamageRefused) {
    MineField f = FromPicture(kField);
    f.Tap(0, 4, false);
    f.Tap(0, 0, true);
    const MineField::Saved saved = f.Save();
    auto back = MineField::Restore(3, 5, saved);
    ASSERT_TRUE(back);
    EXPECT_EQ(Picture(*back), Picture(f));
    EXPECT_EQ(back->MineCount(), 2);
    // The history does not come back with the save, so a restored game starts with nothing to
    // undo.
    EXPECT_FALSE(back->Undo());

    // Each call changes its own copy of saved, so a case carries just the one damage it names.
    auto with = [&](auto change) {
        MineField::Saved s = saved;
        change(s);
        return s;
    };
    const struct {
        const char* what;
        MineField::Saved s;
        int rows, cols;
    } cases[] = {
        {"another size", saved, 4, 5},
        {"a tile short", with([](auto& s) { s.mines.pop_back(); }), 3, 5},
        {"a flag list too long", with([](auto& s) { s.flagged.push_back(false); }), 3, 5},
        {"an open mine", with([](auto& s) { s.visited[0] = true; }), 3, 5},
        {"every safe tile open", with([](auto& s) {
             // Opening each tile that is no mine gives a board already won, which Restore turns
             // down as it does a wrong size.
             for (size_t i = 0; i < s.visited.size(); ++i) s.visited[i] = !s.mines[i];
         }),
         3, 5},
        {"no board", saved, 0, 0},
    };
    for (const auto& c : cases) EXPECT_FALSE(MineField::Restore(c.rows, c.cols, c.s)) << c.what;
}

TEST(MineFieldClock, ContinuesFromTheStopAndStartsAtASavedTime) {
    std::int64_t now = 1000;
    // The clock reads now by reference, so adding to the variable passes time without waiting.
    tovani::base::PlayClock clock([&] { return now; });
    clock.Start();
    now += 4000;
    clock.Stop();
    now += 9000;  // looking at the lost board
    clock.Continue();
    now += 1000;
    // 4000 before the stop plus 1000 after Continue; the 9000 in between do not count.
    EXPECT_EQ(clock.ElapsedMs(), 5000);
    tovani::base::PlayClock later([&] { return now; });
    later.StartAt(12345);
    now += 5;
    EXPECT_EQ(later.ElapsedMs(), 12350);
}

}  // namespace
}  // namespace minesweeper
