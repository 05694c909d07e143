// The board sizes in the scene: the stored choice builds its board with its
// mine count, the first tap never loses (many seeds, corners and centre),
// flags planted before it are kept, a win stores the size's own best time,
// and the buttons at the foot of the screen switch sizes with a new game.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "games/minesweeper/rules/PlayTime.h"
#include "games/minesweeper/rules/Presets.h"
#include "games/minesweeper/scene/Board.h"
#include "games/minesweeper/scene/GameManagerMS.h"
#include "games/minesweeper/scene/GameUIMS.h"
#include "games/minesweeper/scene/MSGameScene.h"

namespace minesweeper {
namespace {

using engine::FindObjectOfType;
using engine::testing::Harness;

// Builds the game scene on a stored board size, plays it by tapping named objects, and checks that
// the rules, tiles, texts and prefs agree. PresetGame fills the prefs and then loads the scene, so
// a test checks loaded before it uses the board. The board and hub are looked up on each call,
// which keeps them current after a size button has started a new game.
struct PresetGame {
    explicit PresetGame(uint64_t seed, int preset) : h(seed) {
        h.Register(kMSGameScene, BuildMSGameScene);
        h.Register("CS_StartMenu", [](engine::Scene&) {});
        h.prefs().SetInt("MSfirstlaunch", 1);
        // Stored before Load, because the board takes its size from this key while the scene is
        // built.
        h.prefs().SetInt(kPresetKey, preset);
        loaded = h.Load(kMSGameScene);
    }
    Board* board() { return FindObjectOfType<Board>(); }
    GameManagerMS* hub() { return FindObjectOfType<GameManagerMS>(); }
    bool Tap(int row, int col) {
        return h.TapObject("tile_" + std::to_string(row) + "_" + std::to_string(col));
    }
    Harness h;
    bool loaded = false;
};

TEST(MSPresetScene, EachSizeBuildsItsBoardAndTheFirstTapNeverLoses) {
    // Starts at 1 because index 0 is the classic board, which has no fixed mine count.
    for (int index = 1; index < kPresetCount; ++index) {
        const Preset& p = PresetAt(index);
        SCOPED_TRACE(std::string(p.name));
        const Cell firsts[] = {
            {0, 0}, {p.rows - 1, p.cols - 1}, {p.rows / 2, p.cols / 2}, {0, p.cols - 1}};
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            PresetGame g(seed, index);
            ASSERT_TRUE(g.loaded);
            Board* b = g.board();
            // boardWidth counts rows and boardHeight counts columns, so a 16 by 30 board has a
            // width of 16.
            ASSERT_EQ(b->boardWidth, p.rows);
            ASSERT_EQ(b->boardHeight, p.cols);
            EXPECT_EQ(g.h.TextOf("mineText"), std::to_string(p.mines));
            // Seeds 1 to 12 go through the four cells three times: seed 1 takes the bottom right,
            // seed 2 the centre, seed 3 the top right and seed 4 the top left.
            const Cell first = firsts[seed % 4];
            ASSERT_TRUE(g.Tap(first.row, first.col));
            EXPECT_FALSE(g.hub()->IsGameOver) << "seed " << seed;
            EXPECT_TRUE(b->TileAt(first.row, first.col)->isVisited);
            EXPECT_EQ(b->field().MineCount(), p.mines);
            int mines = 0;
            for (int r = 0; r < p.rows; ++r)
                for (int c = 0; c < p.cols; ++c) mines += b->TileAt(r, c)->isMine ? 1 : 0;
            EXPECT_EQ(mines, p.mines) << "the tiles show the mines the rules hold";
        }
    }
}

TEST(MSPresetScene, FlagsBeforeTheFirstTapStayAndAWinKeepsTheSizesOwnBest) {
    PresetGame g(5, 1);
    ASSERT_TRUE(g.loaded);
    ASSERT_TRUE(g.h.TapObject("flagOff"));  // flag mode on
    ASSERT_TRUE(g.Tap(8, 8));
    ASSERT_TRUE(g.h.TapObject("flagOn"));  // and off
    ASSERT_TRUE(g.Tap(0, 0));
    Board* b = g.board();
    EXPECT_TRUE(b->field().IsFlagged(8, 8));
    EXPECT_TRUE(b->TileAt(8, 8)->isFlagged);
    // The winning loop below takes no account of flags, so this one is lifted first. Flag mode
    // must end too, or the loop's taps would plant flags.
    ASSERT_TRUE(g.h.TapObject("flagOff"));
    ASSERT_TRUE(g.Tap(8, 8));  // lift the flag again
    ASSERT_TRUE(g.h.TapObject("flagOn"));
    g.h.StepSeconds(2);
    // One tap can open a whole blank area, so isVisited is read again before each tap, and both
    // loops stop once the game is over.
    for (int r = 0; r < b->boardWidth && !g.hub()->IsGameOver; ++r)
        for (int c = 0; c < b->boardHeight && !g.hub()->IsGameOver; ++c)
            if (!b->TileAt(r, c)->isMine && !b->TileAt(r, c)->isVisited) {
                ASSERT_TRUE(g.Tap(r, c));
            }
    ASSERT_TRUE(g.hub()->IsGameOver);
    EXPECT_TRUE(b->field().IsWon());
    const int played = FindObjectOfType<GameUIMS>()->playTime;
    // The default of -1 keeps a missing key from passing as a time.
    EXPECT_EQ(g.h.prefs().GetInt("BestTimeBeginner", -1), played);
    EXPECT_FALSE(g.h.prefs().HasKey(kBestTimeKey)) << "the classic best time is the classic's";
}

TEST(MSPresetScene, TheSizeButtonsStartANewGameOnTheChosenSize) {
    PresetGame g(2, 0);
    ASSERT_TRUE(g.loaded);
    EXPECT_EQ(g.board()->boardWidth, 9);
    EXPECT_EQ(g.board()->fixedMines, 0) << "the classic board draws its own mines";
    ASSERT_TRUE(g.h.TapObject("PresetExpert"));
    g.h.Step(3);
    EXPECT_EQ(g.h.prefs().GetInt(kPresetKey), 3);
    EXPECT_EQ(g.board()->boardWidth, 16);
    EXPECT_EQ(g.board()->boardHeight, 30);
    EXPECT_EQ(g.h.TextOf("mineText"), "99");
    EXPECT_EQ(g.h.TextOf("time"), "00:00");
    ASSERT_TRUE(g.h.TapObject("PresetClassic"));
    g.h.Step(3);
    // Classic has 9 columns against Expert's 30, so this shows that the board was built again.
    EXPECT_EQ(g.board()->boardHeight, 9);
}

}  // namespace
}  // namespace minesweeper
