// Desktop play of "MSGame": whole games by the keys alone (arrows, Space,
// F, Return on the result panels) and the right button and chording as a
// table of cases.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "games/minesweeper/scene/KeyPlayMS.h"
#include "tests/games/minesweeper/MSSceneFixture.h"

namespace minesweeper::testing {
namespace {

using engine::InputEvent;
using engine::KeyCode;

// Path prefix for the panels, which are looked up by name under it.
const std::string kPanels = "GameUI/";

// Searches again on each call instead of keeping a pointer, so the result belongs to the scene
// loaded at that moment. The argument takes no part in the search.
KeyPlayMS* Keys(const MSGame&) {
    return engine::FindObjectOfType<KeyPlayMS>();
}

// Walks the cursor to `target` with arrow presses only (rows run left to
// right, columns bottom to top).
void KeyTo(MSGame& g, Cell target) {
    // Limits the walk so that a cursor that does not move ends in a failure and not in an endless
    // loop. On the 9 x 9 board the longest way is 8 + 8 = 16 presses, well below 40. The cell is
    // read anew before each press, and the row is settled before the column.
    for (int guard = 0; guard < 40; ++guard) {
        const tovani::base::GridCell at = Keys(g)->cursor().cell();
        if (at.row == target.row && at.col == target.col) return;
        if (at.row < target.row)
            g.h.Key(KeyCode::RightArrow);
        else if (at.row > target.row)
            g.h.Key(KeyCode::LeftArrow);
        else if (at.col < target.col)
            g.h.Key(KeyCode::UpArrow);
        else
            g.h.Key(KeyCode::DownArrow);
    }
    ADD_FAILURE() << "the cursor never reached " << target.row << "," << target.col;
}

// A right-button click at a canvas point (top-left origin).
void RightClickAt(MSGame& g, engine::Vector2 p) {
    // The press and the release are pushed as two events with a step after each, so the scene gets
    // to handle the press before the release arrives.
    for (auto type : {InputEvent::Type::SecondaryDown, InputEvent::Type::SecondaryUp}) {
        InputEvent e(type);
        e.position = engine::testing::Harness::ToEngine(p.x, p.y);
        g.h.backend().Push(e);
        g.h.Step();
    }
}
// Aims at the middle of the tile, which is found by its object name.
void RightClick(MSGame& g, Cell c) {
    RightClickAt(g, g.h.CenterOf(g.h.Find(TileName(c.row, c.col))));
}

// A safe tile showing 1 with a closed safe neighbour, its mine and that neighbour.
struct OneTile {
    Cell number, mine, safe;
};
// Takes the first fitting tile in a fixed scan order, so the same seed gives the same three cells
// each time. `out` may be null when only the yes or no matters, as in the search for a seed.
bool FindOne(const MSGame& g, OneTile* out) {
    const Board* b = g.board();
    for (int i = 0; i < b->boardWidth; ++i)
        for (int j = 0; j < b->boardHeight; ++j) {
            const Tile* t = b->TileAt(i, j);
            // A count of exactly 1 lets a single flag satisfy the number, which the chording cases
            // rely on.
            if (t->isMine || t->adjacentMine != 1) continue;
            // A row of -1 means not found. The mine is bound to turn up for a tile that counts 1,
            // but a numbered safe neighbour may be lacking, so that one is tested after the loops.
            OneTile o{{i, j}, {-1, -1}, {-1, -1}};
            for (int di = -1; di <= 1; ++di)
                for (int dj = -1; dj <= 1; ++dj) {
                    const Tile* n = b->TileAt(i + di, j + dj);
                    // TileAt gives null beyond the edge, so border tiles need no special case.
                    if ((!di && !dj) || !n) continue;
                    if (n->isMine) o.mine = {i + di, j + dj};
                    // A neighbour that is a number keeps the chord from winning at once.
                    else if (n->adjacentMine > 0)
                        o.safe = {i + di, j + dj};
                }
            if (o.safe.row >= 0) {
                if (out) *out = o;
                return true;
            }
        }
    return false;
}

// Counts the neighbours that are neither open nor flagged. After a chord with the mine flagged
// this must be 0, since the flagged mine itself is left out of the count.
int ClosedNeighbours(const MSGame& g, Cell c) {
    int closed = 0;
    for (int di = -1; di <= 1; ++di)
        for (int dj = -1; dj <= 1; ++dj) {
            const Tile* n = g.tile(c.row + di, c.col + dj);
            if ((di || dj) && n && !n->isVisited && !n->isFlagged) ++closed;
        }
    return closed;
}

TEST(MSKeyPlay, AWholeGameWonByKeysAloneThenReturnPlaysAgain) {
    // Boards depend on their seed, so one with at least one mine is searched for; a result of 0
    // would mean that none was found.
    const uint64_t seed = SeedWhere([](const MSGame& g) { return !g.Mines().empty(); });
    ASSERT_NE(seed, 0u);
    MSGame g(seed);
    EXPECT_FALSE(g.h.IsActive("Board/keyCursor")) << "no frame until a key is used";
    g.h.Key(KeyCode::LeftArrow);
    EXPECT_TRUE(g.h.IsActive("Board/keyCursor"));

    // Flag every mine with F, then open the rest with Space and Return in turn.
    for (const Cell& m : g.Mines()) {
        KeyTo(g, m);
        g.h.Key(KeyCode::F);
        EXPECT_TRUE(g.tile(m.row, m.col)->isFlagged);
        EXPECT_TRUE(g.tile(m.row, m.col)->flag->activeSelf());
    }
    bool space = true;
    for (auto closed = g.ClosedSafe(); !closed.empty() && !g.hub()->IsGameOver;
         closed = g.ClosedSafe()) {
        // The list is rebuilt after each press because opening a zero tile can open many others.
        // With a list made once, the walk would go on to tiles that are already open.
        KeyTo(g, closed.front());
        g.h.Key(space ? KeyCode::Space : KeyCode::Return);
        space = !space;
        // `closed` is not refreshed until the loop's step, so its front is still the tile just
        // pressed. The fatal check matters: if the key had opened nothing, the list would never
        // shrink and the loop would not end.
        ASSERT_TRUE(g.tile(closed.front().row, closed.front().col)->isVisited);
    }
    EXPECT_TRUE(g.hub()->IsGameOver);
    EXPECT_EQ(g.clip(), "win");
    // -1 is returned for a missing key, so a positive value shows that the win stored a time.
    EXPECT_GT(g.h.prefs().GetInt("BestTime", -1), 0);
    // The panel comes up after a delay, and the extra 0.1 s carries the test just past it.
    g.h.StepSeconds(GameUIMS::kResultDelaySeconds + 0.1);
    ASSERT_TRUE(g.h.IsActive(kPanels + "gameClearPanel"));

    // Return presses PLAY AGAIN: a fresh board.
    g.h.Key(KeyCode::Return);
    // Gives the new board a few steps to be set up before it is read.
    g.h.Step(3);
    EXPECT_FALSE(g.hub()->IsGameOver);
    EXPECT_FALSE(g.h.IsActive(kPanels + "gameClearPanel"));
    // The 9 x 9 board has 81 tiles, so this sum means that every safe tile is closed again.
    EXPECT_TRUE(g.ClosedSafe().size() + g.Mines().size() == 81u);
}

TEST(MSKeyPlay, SpaceOnAMineLosesAndReturnTriesAgain) {
    const uint64_t seed = SeedWhere([](const MSGame& g) { return !g.Mines().empty(); });
    MSGame g(seed);
    KeyTo(g, g.Mines().front());
    g.h.Key(KeyCode::Space);
    EXPECT_TRUE(g.hub()->IsGameOver);
    EXPECT_EQ(g.clip(), "game_over");
    // Keys do nothing once the game is over.
    const tovani::base::GridCell at = Keys(g)->cursor().cell();
    // Cursor and count are taken after the loss, so a difference later on could only come from the
    // keys below.
    const size_t closed = g.ClosedSafe().size();
    // Return is left out here because it works the result panel, which is tried once that is up.
    for (KeyCode k : {KeyCode::LeftArrow, KeyCode::UpArrow, KeyCode::RightArrow, KeyCode::DownArrow,
                      KeyCode::Space, KeyCode::F})
        g.h.Key(k);
    EXPECT_EQ(Keys(g)->cursor().cell(), at);
    EXPECT_EQ(g.ClosedSafe().size(), closed);
    g.h.StepSeconds(GameUIMS::kResultDelaySeconds + 0.1);
    ASSERT_TRUE(g.h.IsActive(kPanels + "gameOverPanel"));
    g.h.Key(KeyCode::Return);
    g.h.Step(3);
    EXPECT_FALSE(g.hub()->IsGameOver);
    EXPECT_FALSE(g.h.IsActive(kPanels + "gameOverPanel"));
}

TEST(MSKeyPlay, KeysWaitWhilePausedAndReturnResumes) {
    MSGame g(5);
    ASSERT_TRUE(g.h.TapObject("Pause"));
    ASSERT_TRUE(g.hub()->IsPause);
    const tovani::base::GridCell before = Keys(g)->cursor().cell();
    // If the pause let keys through, the first press would move the cursor and the second would
    // plant a flag.
    g.h.Key(KeyCode::RightArrow);
    g.h.Key(KeyCode::F);
    EXPECT_EQ(Keys(g)->cursor().cell(), before);
    EXPECT_FALSE(g.tile(before.row, before.col)->isFlagged);
    // Return resumes, and the same press does not also open the tile.
    g.h.Key(KeyCode::Return);
    EXPECT_FALSE(g.hub()->IsPause);
    EXPECT_FALSE(g.h.IsActive(kPanels + "pausePanel"));
    EXPECT_FALSE(g.tile(before.row, before.col)->isVisited);
}

// One row of the table: `act` makes the moves and `check` looks at the outcome, both with the
// cells found on the same board.
struct MouseCase {
    const char* name;
    std::function<void(MSGame&, const OneTile&)> act;
    std::function<void(MSGame&, const OneTile&)> check;
};

TEST(MSKeyPlay, RightButtonAndChordingTable) {
    // Passing null asks only whether the board has a fitting tile. The one seed found then serves
    // every row.
    const uint64_t seed = SeedWhere([](const MSGame& g) { return FindOne(g, nullptr); });
    ASSERT_NE(seed, 0u);
    const MouseCase cases[] = {
        {"a right click plants a flag", [](MSGame& g, const OneTile& o) { RightClick(g, o.safe); },
         [](MSGame& g, const OneTile& o) {
             EXPECT_TRUE(g.tile(o.safe.row, o.safe.col)->isFlagged);
             EXPECT_TRUE(g.tile(o.safe.row, o.safe.col)->flag->activeSelf());
             EXPECT_FALSE(g.tile(o.safe.row, o.safe.col)->isVisited);
         }},
        {"a second right click lifts it",
         [](MSGame& g, const OneTile& o) {
             RightClick(g, o.safe);
             RightClick(g, o.safe);
         },
         [](MSGame& g, const OneTile& o) {
             EXPECT_FALSE(g.tile(o.safe.row, o.safe.col)->isFlagged);
             EXPECT_FALSE(g.tile(o.safe.row, o.safe.col)->flag->activeSelf());
         }},
        {"a right click flags even with the flag switch off, and a tap keeps off it",
         [](MSGame& g, const OneTile& o) {
             // The tap that follows would lose the game if the flag did not hold the tile shut, so
             // a game still running proves that it does.
             RightClick(g, o.mine);
             g.Tap(o.mine);
         },
         [](MSGame& g, const OneTile& o) {
             EXPECT_TRUE(g.tile(o.mine.row, o.mine.col)->isFlagged);
             EXPECT_FALSE(g.hub()->IsGameOver);
         }},
        {"a right click on a 1 with its mine flagged opens the rest",
         [](MSGame& g, const OneTile& o) {
             // The number has to be open first, since a right click on a closed tile flags it and
             // does not chord.
             g.Tap(o.number);
             RightClick(g, o.mine);
             RightClick(g, o.number);
         },
         [](MSGame& g, const OneTile& o) {
             EXPECT_EQ(ClosedNeighbours(g, o.number), 0);
             EXPECT_TRUE(g.tile(o.safe.row, o.safe.col)->isVisited);
             // The chord opens around the flag and not under it, and the sound is the one for a
             // safe opening.
             EXPECT_FALSE(g.tile(o.mine.row, o.mine.col)->isVisited);
             EXPECT_EQ(g.clip(), "bingo");
         }},
        {"Space on the 1 chords the same way",
         [](MSGame& g, const OneTile& o) {
             g.Tap(o.number);
             KeyTo(g, o.mine);
             g.h.Key(KeyCode::F);
             KeyTo(g, o.number);
             g.h.Key(KeyCode::Space);
         },
         [](MSGame& g, const OneTile& o) {
             EXPECT_EQ(ClosedNeighbours(g, o.number), 0);
             EXPECT_TRUE(g.tile(o.safe.row, o.safe.col)->isVisited);
         }},
        {"a flag on the wrong neighbour loses",
         [](MSGame& g, const OneTile& o) {
             g.Tap(o.number);
             // One flag meets the count of 1 although it stands on a safe tile, so the chord goes
             // ahead and opens the unflagged mine.
             RightClick(g, o.safe);
             RightClick(g, o.number);
         },
         [](MSGame& g, const OneTile&) {
             EXPECT_TRUE(g.hub()->IsGameOver);
             EXPECT_EQ(g.clip(), "game_over");
         }},
        {"without its flag the 1 does nothing",
         [](MSGame& g, const OneTile& o) {
             g.Tap(o.number);
             // Both ways to chord are tried with no flag planted, and neither may open a
             // neighbour.
             RightClick(g, o.number);
             KeyTo(g, o.number);
             g.h.Key(KeyCode::Space);
         },
         [](MSGame& g, const OneTile& o) {
             EXPECT_FALSE(g.tile(o.safe.row, o.safe.col)->isVisited);
             EXPECT_FALSE(g.hub()->IsGameOver);
         }},
        {"a tap on the 1 never chords (touch play stays as it was)",
         [](MSGame& g, const OneTile& o) {
             g.Tap(o.number);
             // With the mine flagged a chord would be possible, so it is the tap alone that makes
             // the tiles stay closed.
             RightClick(g, o.mine);
             g.Tap(o.number);
         },
         [](MSGame& g, const OneTile& o) {
             EXPECT_FALSE(g.tile(o.safe.row, o.safe.col)->isVisited);
         }},
        {"a right click in the margin above the board flags nothing",
         [](MSGame& g, const OneTile&) {
             RightClickAt(g, {540, 300});
         },
         [](MSGame& g, const OneTile&) {
             // Looks over the whole board, so a flag planted on any tile would be noticed.
             EXPECT_TRUE(g.Cells([](const Tile& t) { return t.isFlagged; }).empty());
         }},
        {"a right click while paused flags nothing",
         [](MSGame& g, const OneTile& o) {
             g.h.TapObject("Pause");
             RightClick(g, o.safe);
         },
         [](MSGame& g, const OneTile& o) {
             EXPECT_FALSE(g.tile(o.safe.row, o.safe.col)->isFlagged);
         }},
    };
    for (const MouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game from the same seed for each row keeps flags and opened tiles from carrying
        // over, and the cells are looked up again on that board.
        MSGame g(seed);
        OneTile o;
        ASSERT_TRUE(FindOne(g, &o));
        c.act(g, o);
        c.check(g, o);
    }
}

}  // namespace
}  // namespace minesweeper::testing
