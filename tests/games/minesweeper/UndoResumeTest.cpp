// Minesweeper's undo and redo (a fatal tap too, which still counts as a
// loss), the new-game key's question, and the game in progress kept across a
// visit to the start menu.
#include <filesystem>

#include "engine/services/DataDir.h"
#include "games/minesweeper/rules/PlayTime.h"
#include "kit/ResumeFile.h"
#include "tests/games/minesweeper/MSSceneFixture.h"

namespace minesweeper::testing {
namespace {

using engine::KeyCode;

// Drives whole games with taps and keys, then compares tiles, panels, clock text, prefs and the
// stored game with what was noted earlier. PlayableSeed finds a board worth playing, and
// NumberTile picks the opening tile on a new game with that same seed, before anything is tapped.
// The resume tests load the scene a second time, since that is when a stored game is read. The
// last one writes the stored text itself and uses DamagedFiles to count the names in the data
// directory that contain ".damaged-".
int DamagedFiles(const std::filesystem::path& dir) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        n += e.path().filename().string().find(".damaged-") != std::string::npos;
    return n;
}

// A board with mines and a safe tile that opens alone (a number), so one
// tap leaves plenty to play.
uint64_t PlayableSeed() {
    // A board without mines is refused because the fatal tap needs one. SeedWhere gives 0 when
    // none of its 60 seeds fits.
    return SeedWhere([](const MSGame& g) {
        if (g.Mines().empty()) return false;
        for (Cell c : g.ClosedSafe())
            if (g.tile(c.row, c.col)->adjacentMine > 0) return true;
        return false;
    });
}

Cell NumberTile(const MSGame& g) {
    for (Cell c : g.ClosedSafe())
        if (g.tile(c.row, c.col)->adjacentMine > 0) return c;
    // Not reached on an untouched PlayableSeed board, whose predicate has already found such a
    // tile.
    return {};
}

TEST(MSUndo, AFatalTapTakenBackPlaysOnButSetsNoBestTime) {
    const uint64_t seed = PlayableSeed();
    ASSERT_NE(seed, 0u);
    MSGame g(seed);
    const Cell safe = NumberTile(g);
    ASSERT_TRUE(g.Tap(safe));
    g.h.StepSeconds(2);
    const Cell mine = g.Mines().front();
    ASSERT_TRUE(g.Tap(mine));
    ASSERT_TRUE(g.hub()->IsGameOver);
    g.h.StepSeconds(1.5);
    ASSERT_TRUE(g.h.IsActive("gameOverPanel"));
    const std::string stopped = g.h.TextOf("time");

    // Takes back the fatal tap alone: the safe tile opened before it stays open, while the mine
    // closes and its burst is hidden.
    g.h.Chord(KeyCode::Z, engine::kModCtrl);
    EXPECT_FALSE(g.hub()->IsGameOver);
    EXPECT_FALSE(g.h.IsActive("gameOverPanel"));
    EXPECT_TRUE(g.tile(safe.row, safe.col)->isVisited);
    EXPECT_FALSE(g.tile(mine.row, mine.col)->isVisited);
    EXPECT_FALSE(g.tile(mine.row, mine.col)->burst->activeSelf());
    // Two seconds are enough to change a clock text that shows whole seconds, so equal texts would
    // mean the clock stayed stopped.
    g.h.StepSeconds(2);
    EXPECT_NE(g.h.TextOf("time"), stopped) << "the clock runs on";

    // The redo loses again; UNDO on the panel takes it back once more.
    g.h.Key(KeyCode::R);
    EXPECT_TRUE(g.hub()->IsGameOver);
    g.h.StepSeconds(1.5);
    ASSERT_TRUE(g.h.TapObject("UndoMove"));
    EXPECT_FALSE(g.hub()->IsGameOver);

    // Taps safe tiles only, so the one loss on record is the mine that was taken back.
    g.WinByTapping();
    ASSERT_TRUE(g.board()->field().IsWon());
    g.h.StepSeconds(1.5);
    EXPECT_TRUE(g.h.IsActive("gameClearPanel"));
    EXPECT_FALSE(g.h.prefs().HasKey(kBestTimeKey)) << "a game with a mine gone off sets no best";
    g.h.Key(KeyCode::U);  // a win is final
    EXPECT_TRUE(g.board()->field().IsWon());
}

TEST(MSUndo, FlagsAndOpensStepBackAndForth) {
    const uint64_t seed = PlayableSeed();
    MSGame g(seed);
    const Cell safe = NumberTile(g);
    // Chosen while the board is untouched, as the last safe tile in row-major order. The number
    // tapped first opens alone and leaves this one closed to take the flag.
    const Cell other = g.ClosedSafe().back();
    ASSERT_TRUE(g.Tap(safe));
    g.screen()->FlagModeOn();
    ASSERT_TRUE(g.Tap(other));
    ASSERT_TRUE(g.tile(other.row, other.col)->isFlagged);
    g.h.Key(KeyCode::U);
    EXPECT_FALSE(g.tile(other.row, other.col)->isFlagged);
    EXPECT_FALSE(g.tile(other.row, other.col)->flag->activeSelf());
    g.h.Key(KeyCode::U);
    EXPECT_FALSE(g.tile(safe.row, safe.col)->isVisited);
    g.h.Key(KeyCode::U);  // nothing before the first tap
    // The history holds two moves, the open and then the flag. Two undos emptied it and the third
    // did nothing, so two redos, one by each shortcut, must bring back both in that order.
    g.h.Chord(KeyCode::Y, engine::kModCtrl);
    g.h.Chord(KeyCode::Z, engine::kModCtrl | engine::kModShift);
    EXPECT_TRUE(g.tile(safe.row, safe.col)->isVisited);
    EXPECT_TRUE(g.tile(other.row, other.col)->isFlagged);
}

TEST(MSNewGame, TheKeyAsksOnceTilesAreOpen) {
    const uint64_t seed = PlayableSeed();
    MSGame g(seed);
    const Cell safe = NumberTile(g);
    ASSERT_TRUE(g.Tap(safe));
    g.h.Key(KeyCode::N);
    ASSERT_TRUE(g.h.IsActive("confirmPanel"));
    EXPECT_EQ(g.h.TextOf("ConfirmYes"), "NEW GAME");
    // Backspace answers no: the panel closes, the pause ends and the opened tile stays.
    g.h.Key(KeyCode::Backspace);
    EXPECT_FALSE(g.h.IsActive("confirmPanel"));
    EXPECT_FALSE(g.hub()->IsPause);
    EXPECT_TRUE(g.tile(safe.row, safe.col)->isVisited);
    // F2 raises the same question as N, and Return accepts it.
    g.h.Key(KeyCode::F2);
    g.h.Key(KeyCode::Return);
    g.h.Step(2);
    EXPECT_TRUE(g.Cells([](const Tile& t) { return t.isVisited; }).empty());
    EXPECT_FALSE(engine::DataDir::Exists(tovani::kit::resume::kMinesweeper));
}

TEST(MSResume, LeftWithEscapeContinuedAndWon) {
    const uint64_t seed = PlayableSeed();
    MSGame g(seed);
    const Cell safe = NumberTile(g);
    // Noted before leaving, to show that the continued game has the same mines and not a new draw.
    const std::vector<Cell> mines = g.Mines();
    ASSERT_TRUE(g.Tap(safe));
    g.h.StepSeconds(3);
    g.h.Key(KeyCode::Escape);
    g.h.Step(2);
    ASSERT_EQ(g.h.SceneName(), "CS_StartMenu");

    ASSERT_TRUE(g.h.Load(kMSGameScene));
    ASSERT_TRUE(g.h.IsActive("confirmPanel"));
    EXPECT_EQ(g.h.TextOf("ConfirmYes"), "CONTINUE");
    EXPECT_EQ(g.Mines(), mines);
    EXPECT_TRUE(g.tile(safe.row, safe.col)->isVisited);
    EXPECT_EQ(g.h.TextOf("time"), "00:03");
    g.h.StepSeconds(2);
    EXPECT_EQ(g.h.TextOf("time"), "00:03") << "no clock while the question is up";
    g.h.Key(KeyCode::Return);
    EXPECT_FALSE(g.hub()->IsPause);
    g.WinByTapping();
    ASSERT_TRUE(g.board()->field().IsWon());
    EXPECT_TRUE(g.h.prefs().HasKey(kBestTimeKey));
    // Times are in milliseconds, so the 3 seconds played before leaving must count towards the
    // best time.
    EXPECT_GE(g.h.prefs().GetInt(kBestTimeKey, 0), 3000);
    EXPECT_FALSE(engine::DataDir::Exists(tovani::kit::resume::kMinesweeper));
}

TEST(MSResume, DamagedFilesAreSetAside) {
    const int n = 81;
    // Builds a stored game with 9 columns and no flags. The arguments let a case spoil one part
    // and keep the rest valid.
    auto file = [&](int rows, std::vector<bool> mines, std::vector<bool> visited, int ms) {
        return engine::WriteJson(engine::Json{{"version", 1},
                                              {"rows", rows},
                                              {"cols", 9},
                                              {"ms", ms},
                                              {"exploded", false},
                                              {"mines", mines},
                                              {"visited", visited},
                                              {"flagged", std::vector<bool>(n, false)}});
    };
    std::vector<bool> mines(n, false), visited(n, false);
    // On a 9 by 9 board, index 0 is a corner, 40 is the centre (4 * 9 + 4) and 80 is the opposite
    // corner, so the opened tile touches neither mine.
    mines[0] = mines[40] = true;
    visited[80] = true;
    std::vector<bool> openMine = visited;
    openMine[40] = true;
    std::vector<bool> allOpen(n, true);
    // All 79 safe tiles are open and both mines closed, which is a game already won with nothing
    // left to continue.
    allOpen[0] = allOpen[40] = false;
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"truncated", file(9, mines, visited, 100).substr(0, 60)},
        {"another size", file(8, mines, visited, 100)},
        {"80 tiles", file(9, std::vector<bool>(80, false), visited, 100)},
        {"an open mine", file(9, mines, openMine, 100)},
        {"every safe tile open", file(9, mines, allOpen, 100)},
        {"a negative clock", file(9, mines, visited, -5)},
        {"a huge file", std::string(tovani::kit::resume::kMaxBytes * 2, '\n')},
    };
    {
        // The unspoiled file must be accepted first, or the refusals below could come from a
        // mistake in the format. The mine count of 2 shows that the board came from the file.
        MSGame valid(3);
        ASSERT_TRUE(engine::DataDir::WriteText(tovani::kit::resume::kMinesweeper,
                                               file(9, mines, visited, 100)));
        ASSERT_TRUE(valid.h.Load(kMSGameScene));
        EXPECT_TRUE(valid.h.IsActive("confirmPanel")) << "the valid file is taken";
        EXPECT_EQ(valid.board()->mineCount, 2);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MSGame g(3);
        // Written between the two loads: the constructor has already loaded the scene once, and
        // the next Load has to find this text.
        ASSERT_TRUE(engine::DataDir::WriteText(tovani::kit::resume::kMinesweeper, c.text));
        ASSERT_TRUE(g.h.Load(kMSGameScene));
        EXPECT_FALSE(g.h.IsActive("confirmPanel"));
        EXPECT_FALSE(g.hub()->IsPause);
        // Exactly one for each case, so a new MSGame must not see files set aside by the case
        // before.
        EXPECT_EQ(DamagedFiles(g.h.dataDir()), 1);
        EXPECT_TRUE(g.h.log().Contains("holds no valid game"));
    }
}

}  // namespace
}  // namespace minesweeper::testing
