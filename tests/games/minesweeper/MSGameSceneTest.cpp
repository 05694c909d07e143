// Headless tests of the "MSGame" scene: the board as built, whole games lost
// and won through taps on the tiles, flag mode, pause, the best time, the
// first-launch panel and leaving the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "engine/ui/World.h"
#include "games/minesweeper/rules/PlayTime.h"
#include "games/minesweeper/scene/MSArt.h"
#include "tests/games/minesweeper/MSSceneFixture.h"

namespace minesweeper::testing {
namespace {

// Path prefix that picks out the objects under GameUI, such as its panels and its Pause button.
const std::string kPanels = "GameUI/";

// Gives an empty name when there is no renderer or sprite, so a comparison fails with a message
// and no null pointer is followed.
std::string SpriteName(const Tile& t) {
    return t.render && t.render->sprite ? t.render->sprite->name : "";
}

bool HasMineAndZeroArea(const MSGame& g) {
    // A mine, and a zero tile with a zero neighbour below it, so a flood has room.
    const Board* b = g.board();
    if (g.Mines().empty()) return false;
    // Ends one row early because each tile is paired with the one in the next row, so both lookups
    // stay on the board.
    for (int i = 0; i + 1 < b->boardWidth; ++i)
        for (int j = 0; j < b->boardHeight; ++j) {
            const Tile* a = b->TileAt(i, j);
            const Tile* n = b->TileAt(i + 1, j);
            // The count alone is not enough: mines carry a count of the mines around them too, and
            // a lone mine has 0 like an empty tile.
            if (!a->isMine && !n->isMine && a->adjacentMine == 0 && n->adjacentMine == 0)
                return true;
        }
    return false;
}

TEST(MSGameBoard, BuiltFromTheTemplateWithCountsAndTheMineText) {
    MSGame g(3);
    // Stops if the scene did not load, as everything below reads the board.
    ASSERT_TRUE(g.loaded);
    Board* b = g.board();
    ASSERT_EQ(b->tiles.size(), 9u);
    EXPECT_FLOAT_EQ(b->tileSize, 1.0f);
    EXPECT_FALSE(g.h.Find("Board/tile")->activeSelf()) << "the template stays hidden";

    int mines = 0;
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            Tile* t = g.tile(i, j);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->row, i);
            EXPECT_EQ(t->col, j);
            EXPECT_EQ(t->gameObject()->name, TileName(i, j));
            // Rows run along x, columns along y, 1.1 units apart, centred on the board.
            const engine::Vector3 p = t->transform()->localPosition();
            // Row 0 lies at -4.4, row 4 at 0 and row 8 at 4.4, and the columns follow the same
            // rule.
            EXPECT_NEAR(p.x, (i - 4) * 1.1f, 1e-4);
            EXPECT_NEAR(p.y, (j - 4) * 1.1f, 1e-4);
            // Counts the surrounding mines afresh from isMine alone, so the stored count is
            // checked against an independent one. Places beyond the edge give null and are passed
            // over; a corner tile has just 3 neighbours.
            int around = 0;
            for (int di = -1; di <= 1; ++di)
                for (int dj = -1; dj <= 1; ++dj)
                    if ((di || dj) && g.tile(i + di, j + dj) && g.tile(i + di, j + dj)->isMine)
                        ++around;
            EXPECT_EQ(t->adjacentMine, around) << i << "," << j;
            EXPECT_EQ(b->CheckMine(i, j), t->isMine);
            EXPECT_FALSE(t->isVisited);
            EXPECT_EQ(SpriteName(*t), "tile_closed");
            EXPECT_FALSE(t->flag->activeSelf());
            EXPECT_FALSE(t->burst->activeSelf());
            if (t->isMine) ++mines;
        }
    }
    EXPECT_EQ(b->mineCount, mines);
    // Cells off the board count as having no mine. Valid indices run from 0 to 8, so -1 and 9 are
    // the first ones outside.
    EXPECT_FALSE(b->CheckMine(-1, 0));
    EXPECT_FALSE(b->CheckMine(0, 9));
    EXPECT_EQ(g.h.TextOf("mineText"), engine::fmt::Pad(mines, 2));
    EXPECT_EQ(g.h.TextOf("time"), "00:00");
    EXPECT_TRUE(g.h.IsActive("flagOff"));
    EXPECT_FALSE(g.h.IsActive("flagOn"));
}

TEST(MSGameBoard, EveryTileDrawsItsOwnMineAtAboutFifteenPercent) {
    // No fixed count: boards of different seeds differ in their number of mines.
    int total = 0;
    // Starts at the full board of 81 tiles, and `most` at 0, so the first board sets both.
    int least = 81;
    int most = 0;
    constexpr int kBoards = 12;
    for (uint64_t seed = 1; seed <= kBoards; ++seed) {
        MSGame g(seed);
        ASSERT_TRUE(g.loaded);
        const int n = g.board()->mineCount;
        total += n;
        least = std::min(least, n);
        most = std::max(most, n);
    }
    // 972 draws at 0.15: mean 146, standard deviation 11.
    EXPECT_GT(total, 100);
    // The limits lie about four standard deviations from the mean, since 146 - 44 = 102 and 146 +
    // 44 = 190. The seeds are fixed, so the total is the same on each run.
    EXPECT_LT(total, 195);
    // Would fail if all twelve boards had the same number of mines, as a fixed count would give.
    EXPECT_LT(least, most);
}

TEST(MSGamePlay, LostOnAMine) {
    const uint64_t seed = SeedWhere(HasMineAndZeroArea);
    ASSERT_NE(seed, 0u);
    MSGame g(seed);
    const auto mines = g.Mines();

    // A flag on one mine, then back to opening tiles.
    ASSERT_TRUE(g.h.TapObject("flagOff"));
    // The last mine gets the flag and the first is tapped for the loss further down, because a
    // flagged tile would not open.
    ASSERT_TRUE(g.Tap(mines.back()));
    EXPECT_TRUE(g.tile(mines.back().row, mines.back().col)->flag->activeSelf());
    // Flag mode has to be switched off again, or the taps below would plant flags and open
    // nothing.
    ASSERT_TRUE(g.h.TapObject("flagOn"));

    // A safe tap first: the bingo sound, and the clock runs.
    g.h.StepSeconds(2);
    const Cell safe = g.ClosedSafe().front();
    ASSERT_TRUE(g.Tap(safe));
    EXPECT_TRUE(g.tile(safe.row, safe.col)->isVisited);
    EXPECT_EQ(g.clip(), "bingo");
    EXPECT_EQ(g.h.TextOf("time"), "00:02");

    ASSERT_TRUE(g.Tap(mines.front()));
    EXPECT_TRUE(g.hub()->IsGameOver);
    EXPECT_EQ(g.clip(), "game_over");
    // Losing uncovers every mine and not just the one tapped, including the mine flagged above.
    for (const Cell& m : mines) {
        const Tile* t = g.tile(m.row, m.col);
        EXPECT_EQ(SpriteName(*t), "tile_mine");
        EXPECT_FALSE(t->flag->activeSelf()) << "flags on mines go when the mines are shown";
        EXPECT_TRUE(t->burst->activeSelf());
    }
    for (const Cell& c : g.ClosedSafe()) EXPECT_FALSE(g.tile(c.row, c.col)->burst->activeSelf());

    // Before the result panel covers the board, a tap on a tile does nothing,
    // and neither does the pause button.
    const Cell other = g.ClosedSafe().back();
    // The tap itself must succeed, so a tile that stays closed has ignored it because the game is
    // over.
    ASSERT_TRUE(g.Tap(other));
    EXPECT_FALSE(g.tile(other.row, other.col)->isVisited);
    ASSERT_TRUE(g.h.TapObject(kPanels + "Pause"));
    EXPECT_FALSE(g.h.IsActive(kPanels + "pausePanel"));

    // The result panel waits a second so the explosion can be seen.
    const std::string timeAtEnd = g.h.TextOf("time");
    // Closes in on the delay from both sides: the panel is still hidden after 0.8 s and is up once
    // another 0.2 s have passed.
    g.h.StepSeconds(0.8);
    EXPECT_FALSE(g.h.IsActive(kPanels + "gameOverPanel"));
    g.h.StepSeconds(0.2);
    EXPECT_TRUE(g.h.IsActive(kPanels + "gameOverPanel"));
    EXPECT_FALSE(g.h.IsActive(kPanels + "gameClearPanel"));
    EXPECT_EQ(g.clip(), "game_over_menu");
    g.h.StepSeconds(3);
    EXPECT_EQ(g.h.TextOf("time"), timeAtEnd) << "the clock stops at the end";
    // A lost game must not leave a best time behind, however short it was.
    EXPECT_FALSE(g.h.prefs().HasKey(kBestTimeKey));
}

TEST(MSGamePlay, WonGameStoresTheTimeWithoutThePause) {
    const uint64_t seed = SeedWhere([](const MSGame& g) { return g.ClosedSafe().size() > 20; });
    ASSERT_NE(seed, 0u);
    MSGame g(seed);

    // Nothing is stored yet, so the label shows dashes in place of a time.
    EXPECT_EQ(g.h.TextOf("BestTimeLabel"), "BEST  --:--");
    g.h.StepSeconds(2);
    ASSERT_TRUE(g.h.TapObject("Pause"));
    EXPECT_TRUE(g.hub()->IsPause);
    EXPECT_TRUE(g.h.IsActive(kPanels + "pausePanel"));
    // Kept for comparison after the 30 paused seconds, which must not move the clock.
    const std::string atPause = g.h.TextOf("time");
    // A tap on the board while paused lands on the panel.
    const Cell closed = g.ClosedSafe().front();
    ASSERT_TRUE(g.Tap(closed));
    EXPECT_FALSE(g.tile(closed.row, closed.col)->isVisited);
    g.h.StepSeconds(30);
    EXPECT_EQ(g.h.TextOf("time"), atPause);
    ASSERT_TRUE(g.h.TapObject(kPanels + "pausePanel/Card/Resume"));
    EXPECT_FALSE(g.hub()->IsPause);
    EXPECT_FALSE(g.h.IsActive(kPanels + "pausePanel"));
    g.h.StepSeconds(1);

    g.WinByTapping();
    const int played = g.screen()->playTime;
    EXPECT_TRUE(g.hub()->IsGameOver);
    EXPECT_EQ(g.clip(), "win");
    // Times are in milliseconds. The 2 s before the pause and the 1 s after it give at least 3000;
    // with the pause counted it would be over 33000. The upper limit leaves 5 s for the taps that
    // win the game.
    EXPECT_GE(played, 3000);
    EXPECT_LT(played, 8000) << "the 30 s pause does not count";
    EXPECT_EQ(g.h.prefs().GetInt(kBestTimeKey, -1), played);
    EXPECT_EQ(g.h.TextOf("timeGameOver"), FormatPlayTime(played));
    EXPECT_EQ(g.h.TextOf("bestTime"), FormatPlayTime(played));
    // The label showed dashes at the start, so this also proves that the win refreshes it.
    EXPECT_EQ(g.h.TextOf("BestTimeLabel"), "BEST  " + FormatPlayTime(played));

    EXPECT_FALSE(g.h.IsActive(kPanels + "gameClearPanel"));
    g.h.StepSeconds(1.05);
    EXPECT_TRUE(g.h.IsActive(kPanels + "gameClearPanel"));
    EXPECT_FALSE(g.h.IsActive(kPanels + "gameOverPanel"));
    // More than a second has been stepped since the win, which would show here if the clock still
    // ran.
    EXPECT_EQ(g.screen()->playTime, played) << "the clock stops at the win";
}

TEST(MSGamePlay, BestTimeIsReplacedOnlyByAFasterWin) {
    const uint64_t seed = SeedWhere([](const MSGame& g) { return g.ClosedSafe().size() > 5; });
    ASSERT_NE(seed, 0u);
    // `before` is written only when `stored` is set, and `replaced` tells whether the time of this
    // win must take its place.
    struct Case {
        const char* what;
        bool stored;
        int before;
        bool replaced;
    };
    // Each game waits 1.5 s before its first tap, so a best of 500 ms cannot be beaten, while
    // 3600000 ms is an hour and easily is. The value -40 is below any real time; a plain
    // comparison would keep it for good, so it has to count as no best.
    const Case cases[] = {
        {"first win", false, 0, true},
        {"slower than the best", true, 500, false},
        {"faster than the best", true, 3600000, true},
        {"a damaged negative best", true, -40, true},
    };
    for (const Case& c : cases) {
        MSGame g(seed);
        // Written after the scene is up, so these rows pass only if the stored best is read when
        // the game is won and not just at the start.
        if (c.stored) g.h.prefs().SetInt(kBestTimeKey, c.before);
        g.h.StepSeconds(1.5);
        g.WinByTapping();
        ASSERT_TRUE(g.hub()->IsGameOver) << c.what;
        const int played = g.screen()->playTime;
        const int expected = c.replaced ? played : c.before;
        EXPECT_EQ(g.h.prefs().GetInt(kBestTimeKey, -1), expected) << c.what;
        // The result panel shows the best that stands after this game next to the time just
        // played, and the two differ when the old best is kept.
        EXPECT_EQ(g.h.TextOf("bestTime"), FormatPlayTime(expected)) << c.what;
        EXPECT_EQ(g.h.TextOf("timeGameOver"), FormatPlayTime(played)) << c.what;
    }
}

TEST(MSGamePlay, ABestOfOneMinuteShowsAsOneMinute) {
    const uint64_t seed = SeedWhere([](const MSGame& g) { return g.ClosedSafe().size() > 5; });
    MSGame g(seed);
    g.h.prefs().SetInt(kBestTimeKey, 60000);
    // 83.45 s are 1 minute and 23.45 seconds, and the display drops the fraction.
    g.h.StepSeconds(83.45);
    EXPECT_EQ(g.h.TextOf("time"), "01:23");
    g.WinByTapping();
    ASSERT_TRUE(g.hub()->IsGameOver);
    // The win took longer than the stored minute, so 60000 ms stays. It must carry over into the
    // minutes and read 01:00, not 00:60.
    EXPECT_EQ(g.h.prefs().GetInt(kBestTimeKey, -1), 60000);
    EXPECT_EQ(g.h.TextOf("bestTime"), "01:00");
}

TEST(MSGameFlags, FlagModeMarksClosedTilesOnlyAndTheFloodKeepsFlags) {
    const uint64_t seed = SeedWhere(HasMineAndZeroArea);
    ASSERT_NE(seed, 0u);
    MSGame g(seed);
    // A zero tile z with a zero neighbour n (one row on).
    Cell z{}, n{};
    for (const Cell& c : g.ClosedSafe()) {
        const Tile* a = g.tile(c.row, c.col);
        const Tile* b = g.tile(c.row + 1, c.col);
        // For a tile in the last row there is no next one and the lookup gives null, so that is
        // tested first. The first tile comes from the safe list and needs no mine test.
        if (b && !b->isMine && a->adjacentMine == 0 && b->adjacentMine == 0) {
            z = c;
            n = {c.row + 1, c.col};
            break;
        }
    }
    Tile* zt = g.tile(z.row, z.col);
    Tile* nt = g.tile(n.row, n.col);
    // Both cells start out at row 0, column 0, so two equal tiles here would mean that the search
    // found no pair.
    ASSERT_NE(zt, nt);

    ASSERT_TRUE(g.h.TapObject("flagOff"));
    EXPECT_TRUE(g.hub()->IsFlagMode);
    EXPECT_TRUE(g.h.IsActive("flagOn"));
    EXPECT_FALSE(g.h.IsActive("flagOff"));
    EXPECT_EQ(g.h.TextOf("TapHint"), "Flag mode: tap a tile to plant or lift a flag");
    // Twice on z lifts the flag again; once on n plants it.
    ASSERT_TRUE(g.Tap(z));
    EXPECT_TRUE(zt->isFlagged);
    EXPECT_TRUE(zt->flag->activeSelf());
    ASSERT_TRUE(g.Tap(z));
    EXPECT_FALSE(zt->isFlagged);
    EXPECT_FALSE(zt->flag->activeSelf());
    ASSERT_TRUE(g.Tap(n));
    EXPECT_TRUE(nt->isFlagged);

    ASSERT_TRUE(g.h.TapObject("flagOn"));
    EXPECT_FALSE(g.hub()->IsFlagMode);
    EXPECT_EQ(g.h.TextOf("TapHint"), "Tap a tile to open it");
    // A flagged tile does not open...
    ASSERT_TRUE(g.Tap(n));
    // A tap on a flagged tile is refused even with flag mode off. The flood is the one way used
    // here to open it.
    EXPECT_FALSE(nt->isVisited);
    // ...but the flood from z goes through it: opened, still showing its flag.
    ASSERT_TRUE(g.Tap(z));
    EXPECT_EQ(SpriteName(*zt), "tile_0");
    EXPECT_TRUE(nt->isVisited);
    EXPECT_TRUE(nt->flag->activeSelf());
    // The tile is open but keeps its closed picture under the flag, which is why the loop below
    // leaves flagged tiles out.
    EXPECT_EQ(SpriteName(*nt), "tile_closed");
    // Every opened tile shows its count; numbered tiles were opened but not flooded past.
    for (const Cell& c : g.Cells([](const Tile& t) { return t.isVisited && !t.isFlagged; }))
        EXPECT_EQ(SpriteName(*g.tile(c.row, c.col)),
                  "tile_" + std::to_string(g.tile(c.row, c.col)->adjacentMine));
    // An opened flagged tile can no longer be unflagged.
    ASSERT_TRUE(g.h.TapObject("flagOff"));
    // Flag mode is on again, and this tap would have lifted the flag while the tile was still
    // closed.
    ASSERT_TRUE(g.Tap(n));
    EXPECT_TRUE(nt->isFlagged);
    EXPECT_TRUE(nt->flag->activeSelf());
    // Nor does flag mode touch an opened tile.
    ASSERT_TRUE(g.Tap(z));
    EXPECT_FALSE(zt->isFlagged);
    EXPECT_FALSE(zt->flag->activeSelf());
}

TEST(MSGameFlags, SoundSwitchInTheTopBar) {
    MSGame g(2);
    EXPECT_TRUE(g.h.IsActive("soundOnButton"));
    EXPECT_FALSE(g.h.IsActive("soundOffButton"));
    ASSERT_TRUE(g.h.TapObject("soundOnButton"));
    // A stored 1 goes with soundOffButton showing and 0 with soundOnButton; -1 would mean that the
    // tap wrote nothing.
    EXPECT_EQ(g.h.prefs().GetInt("TovaniSound", -1), 1);
    EXPECT_TRUE(g.h.IsActive("soundOffButton"));
    // The screen's own reference must lead to the same object as the search by name.
    EXPECT_EQ(g.screen()->soundOffButton.get(), g.h.Find("soundOffButton"));
    ASSERT_TRUE(g.h.TapObject("soundOffButton"));
    EXPECT_EQ(g.h.prefs().GetInt("TovaniSound", -1), 0);
    EXPECT_TRUE(g.h.IsActive("soundOnButton"));
}

TEST(MSGameLeave, MenuButtonOpensTheStartMenuRestartOpensANewBoard) {
    {
        MSGame g(4);
        // The game is lost on purpose, as the button tried here sits on the game-over panel. The
        // 1.1 s that follow outlast the panel's delay.
        ASSERT_TRUE(g.Tap(g.Mines().front()));
        g.h.StepSeconds(1.1);
        ASSERT_TRUE(g.h.TapObject(kPanels + "gameOverPanel/Card/GoTop"));
        EXPECT_EQ(g.h.SceneName(), "CS_StartMenu");
    }
    {
        // The first game has ended with its block, so this one starts alone.
        MSGame g(4);
        // Flag mode and the pause are both on before the restart, so the checks below show that
        // neither carries over to the new board.
        ASSERT_TRUE(g.h.TapObject("flagOff"));
        ASSERT_TRUE(g.h.TapObject("Pause"));
        // This reference reads as null once its object is destroyed, which a plain pointer to the
        // old board could not show.
        const engine::Ref<Board> before = g.board();
        ASSERT_TRUE(g.h.TapObject(kPanels + "pausePanel/Card/Restart"));
        // One step completes the restart before the new board is looked at.
        g.h.Step();
        EXPECT_EQ(g.h.SceneName(), "MSGame");
        EXPECT_EQ(before.get(), nullptr) << "the old board went with its scene";
        ASSERT_NE(g.board(), nullptr);
        EXPECT_FALSE(g.hub()->IsPause);
        EXPECT_FALSE(g.hub()->IsFlagMode);
        EXPECT_FALSE(g.hub()->IsGameOver);
        EXPECT_EQ(g.h.TextOf("time"), "00:00");
    }
}

TEST(MSGameTutorial, BlocksTheBoardAndOpensAgainFromItsButton) {
    // The other games here start with the tutorial counted as seen, since an open panel would take
    // their taps.
    MSGame g(5, /*tutorialSeen=*/false);
    EXPECT_TRUE(g.h.IsActive("MStutorial"));
    const Cell c = g.ClosedSafe().front();
    // The tap reports success even though the panel takes it, so only the state of the tile tells
    // whether it reached the board.
    ASSERT_TRUE(g.Tap(c));
    EXPECT_FALSE(g.tile(c.row, c.col)->isVisited) << "the panel takes the tap";
    ASSERT_TRUE(g.h.TapObject("CloseMStutorial"));
    EXPECT_FALSE(g.h.IsActive("MStutorial"));
    ASSERT_TRUE(g.h.TapObject("OpenMStutorial"));
    EXPECT_TRUE(g.h.IsActive("MStutorial"));
    ASSERT_TRUE(g.Tap(c));
    EXPECT_FALSE(g.tile(c.row, c.col)->isVisited) << "opened again, it takes the tap again";
    ASSERT_TRUE(g.h.TapObject("CloseMStutorial"));
    // Uses the same cell as the two blocked taps, so the closed panel is what makes the
    // difference.
    ASSERT_TRUE(g.Tap(c));
    EXPECT_TRUE(g.tile(c.row, c.col)->isVisited);
}

}  // namespace
}  // namespace minesweeper::testing
