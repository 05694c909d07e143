/*
 * Plays the sliding puzzle through its scene with simulated taps, drags and keys, then checks that
 * the board's cells, the objects on screen and the stored preferences agree. Preferences that must
 * shape a game are written before Load, because the scene takes them up as it starts. Routines
 * such as the end of a game or a reload run over simulated time, so the tests step the clock
 * before they look at the outcome. The second fixture swaps in a content folder of its own, so
 * that level lists and pictures can be damaged without touching the real ones.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/backend/sdl/Png.h"
#include "engine/services/Resources.h"
#include "tests/games/sliding/SlidingFixture.h"

namespace sliding::test {
namespace {

using engine::KeyCode;
using engine::LogLevel;

// Mirrors the one-decimal form of the best time labels, so 12.34 becomes "12.3" and can be
// compared as text.
std::string OneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

TEST_F(SlidingFixture, AFreshStartShowsAShuffledSolvableEasyBoard) {
    Load();
    for (const char* name :
         {"EasyBestTimePS", "MediumBestTimePS", "HardBestTimePS", "ExpertBestTimePS"})
        EXPECT_EQ(Text(name), "Best: 0.0") << name;
    EXPECT_EQ(Text("levelText"), "- Level 1 -");
    EXPECT_EQ(board().size(), 3);
    EXPECT_TRUE(board().Solvable());
    EXPECT_FALSE(board().IsSolved());
    EXPECT_EQ(board().GapCell(), 8);
    EXPECT_EQ(game().tiles.size(), 8u);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            EXPECT_TRUE(h.Find("Cell" + std::to_string(r) + "_" + std::to_string(c)));
            // Cells count row by row, so row 2, column 2 is 2 * 3 + 2 = 8, the gap, and is left
            // out here.
            if (r * 3 + c < 8) {
                EXPECT_TRUE(Shown("Tile" + std::to_string(r) + "_" + std::to_string(c)));
            }
        }
    EXPECT_FALSE(h.Find("Tile2_2"));  // the missing piece
    EXPECT_FALSE(Shown("popup"));
    // Numbers show by default, and the clock already runs.
    EXPECT_TRUE(h.Find("Tile0_0")->FindChild("Number")->activeSelf());
    // The label is one more than the zero-based piece: piece 0 reads "1", wherever the shuffle put
    // it.
    EXPECT_EQ(h.TextOf("Tile0_0"), "1");
    EXPECT_GT(game().time, 1.0f);
}

TEST_F(SlidingFixture, AWholeGameSolvedByTapsRecordsTheTimeAndEndsWithNiceJob) {
    Load();
    // The range is evaluated once, so all taps follow the solution found for the shuffled board,
    // not one worked out afresh after each move.
    for (int cell : Solution()) TapCell(cell);
    ASSERT_TRUE(board().IsSolved());
    EXPECT_TRUE(game().solved());
    EXPECT_FALSE(game().timer);
    // Taken right after the last tap, this is the value the record must hold and the clock must
    // still show three seconds later.
    const float time = game().time;
    ASSERT_TRUE(h.prefs().HasKey("BestTimeMemoryEasyPS"));
    EXPECT_FLOAT_EQ(h.prefs().GetFloat("BestTimeMemoryEasyPS"), time);
    EXPECT_EQ(Text("EasyBestTimePS"), "Best: " + OneDecimal(time));
    EXPECT_FALSE(h.prefs().HasKey("BestTimeMemoryMediumPS"));
    // Nothing moves any more.
    TapCell(7);
    h.Key(KeyCode::LeftArrow);
    EXPECT_TRUE(board().IsSolved());

    h.StepSeconds(3);  // the end routine
    EXPECT_FLOAT_EQ(game().time, time);
    ASSERT_TRUE(Shown("popup"));
    EXPECT_EQ(Text("GameUI/popup/Card/Title"), "NICE JOB!");
    EXPECT_TRUE(Shown("TrophyIcon"));
    EXPECT_FALSE(Shown("RestartIcon"));
    EXPECT_FALSE(Shown("CloseLevelMenuPS"));
    // The missing piece is back, the gaps are closed, the numbers hidden.
    ASSERT_TRUE(Shown("Tile2_2"));
    EXPECT_EQ(game().spacing, 0);
    // Eight pieces were in play; the ninth is the one that fills the gap for the finished picture.
    ASSERT_EQ(game().tiles.size(), 9u);
    for (const tile& t : game().tiles) {
        EXPECT_FALSE(t.mainTile->FindChild("Number")->activeSelf());
        const engine::Vector2 centre = h.CenterOf(t.mainTile.get());
        // On a solved board each piece lies on its home cell, so its home index also gives the
        // place where it must be drawn.
        EXPECT_NEAR(centre.x, At(t.originalBaseTile).x, 0.5f) << t.originalBaseTile;
        EXPECT_NEAR(centre.y, At(t.originalBaseTile).y, 0.5f) << t.originalBaseTile;
        EXPECT_NEAR(t.mainTile->transform()->size().x, game().cellWidth, 1.5f);
    }
}

TEST_F(SlidingFixture, ASlowerSolveLeavesTheBestAlone) {
    // Stored before Load so that the label shows it from the start. The test relies on a solve by
    // taps taking longer than 1.5 seconds.
    h.prefs().SetFloat("BestTimeMemoryEasyPS", 1.5f);
    Load();
    EXPECT_EQ(Text("EasyBestTimePS"), "Best: 1.5");
    for (int cell : Solution()) TapCell(cell);
    ASSERT_TRUE(game().solved());
    EXPECT_FLOAT_EQ(h.prefs().GetFloat("BestTimeMemoryEasyPS"), 1.5f);
    EXPECT_EQ(Text("EasyBestTimePS"), "Best: 1.5");
}

TEST_F(SlidingFixture, TapsMoveOnlyPiecesBesideTheGap) {
    Load();
    // The gap starts bottom right: cell 0 is far from it, cells 5 and 7 touch it.
    TapCell(0);
    EXPECT_EQ(board().GapCell(), 8);
    // Read before the tap, since cell 7 is the gap afterwards.
    const int piece = board().PieceAt(7);
    TapCell(7);
    EXPECT_EQ(board().GapCell(), 7);
    EXPECT_EQ(board().PieceAt(8), piece);
    // The piece is drawn where the board says it is.
    EXPECT_NEAR(h.CenterOf(game().tiles[static_cast<size_t>(piece)].mainTile.get()).x, At(8).x,
                0.5f);
    // With dragging off a press moves the piece at once.
    game().slide = false;
    // The gap is now in cell 7, and cell 4 lies directly above it (7 - 3).
    const engine::Vector2 p = At(4);
    h.Down(p.x, p.y);
    // Checked before the release, which proves that the press alone made the move.
    EXPECT_EQ(board().GapCell(), 4);
    h.Up(p.x, p.y);
}

TEST_F(SlidingFixture, DragsSnapToTheNearerOfTheCellAndTheGap) {
    Load();
    const int piece = board().PieceAt(5);  // above the gap: it moves down
    struct Case {
        float dx, dy;
        int gapAfter;
    };
    // Offsets are fractions of one cell step, with y growing downwards. The cases share one board,
    // so the one that moves the piece must come last: the first three leave it in cell 5, ready
    // for the next drag.
    const Case cases[] = {
        {0, 0.3f, 8},   // a third of the way: back to its cell
        {0, -0.8f, 8},  // away from the gap: stays
        {0.7f, 0, 8},   // sideways: the gap is not there
        {0, 0.8f, 5},   // most of the way: into the gap
    };
    for (const Case& c : cases) {
        DragFrom(5, c.dx * Step(), c.dy * Step());
        EXPECT_EQ(board().GapCell(), c.gapAfter) << c.dx << "," << c.dy;
        EXPECT_FALSE(game().canMove);
    }
    EXPECT_EQ(board().PieceAt(8), piece);
    // Released pieces are back at full size.
    EXPECT_EQ(game().tiles[static_cast<size_t>(piece)].mainTile->transform()->localScale().x, 1);
}

TEST_F(SlidingFixture, ADraggedPieceFollowsThePointerOnlyTowardsTheGap) {
    Load();
    const int piece = board().PieceAt(7);  // left of the gap
    engine::GameObject* g = game().tiles[static_cast<size_t>(piece)].mainTile.get();
    // Movement is measured from this resting position, so the pointer's own coordinates need no
    // conversion.
    const float x0 = g->transform()->anchoredPosition.x;
    const engine::Vector2 p = At(7);
    h.Down(p.x, p.y);
    EXPECT_FLOAT_EQ(g->transform()->localScale().x, game().dragTileScale);
    h.Move(p.x + Step() * 0.4f, p.y);
    EXPECT_NEAR(g->transform()->anchoredPosition.x, x0 + Step() * 0.4f, 0.5f);
    // Three steps of pointer travel must be cut down to one, which puts the piece exactly on the
    // gap.
    h.Move(p.x + Step() * 3, p.y);  // never past the gap
    EXPECT_NEAR(g->transform()->anchoredPosition.x, x0 + Step(), 0.5f);
    h.Move(p.x - Step(), p.y);  // never away from it
    EXPECT_NEAR(g->transform()->anchoredPosition.x, x0, 0.5f);
    // The last move brought the piece back to its own cell, so the release leaves the board alone.
    // Let go at the full step, it would have gone into the gap.
    h.Up(p.x - Step(), p.y);
    EXPECT_EQ(board().GapCell(), 8);
}

TEST_F(SlidingFixture, TheRestartPopUpStopsTheClockAndBlocksTheBoard) {
    Load();
    ASSERT_TRUE(h.TapObject("OpenLevelMenuPS"));
    ASSERT_TRUE(Shown("popup"));
    EXPECT_EQ(Text("GameUI/popup/Card/Title"), "RESTART");
    EXPECT_TRUE(Shown("RestartIcon"));
    EXPECT_TRUE(Shown("CloseLevelMenuPS"));
    EXPECT_FALSE(Shown("TrophyIcon"));
    const float t = game().time;
    h.StepSeconds(2);
    EXPECT_FLOAT_EQ(game().time, t);
    h.Key(KeyCode::LeftArrow);
    EXPECT_EQ(board().GapCell(), 8);
    ASSERT_TRUE(h.TapObject("CloseLevelMenuPS"));
    EXPECT_FALSE(Shown("popup"));
    h.StepSeconds(1);
    // Slightly under the full second, to leave room for a frame or so lost while the pop-up
    // closes.
    EXPECT_GT(game().time, t + 0.9f);
}

TEST_F(SlidingFixture, LevelButtonsStoreTheLevelAndStoredLevelsAreClamped) {
    Load();
    ASSERT_TRUE(h.TapObject("OpenLevelMenuPS"));
    ASSERT_TRUE(h.TapObject("newGameHardPS"));
    h.StepSeconds(1.5);
    // Stored levels count from 0 and the label from 1, so the third level is stored as 2, reads
    // "Level 3" and has a board 5 wide.
    EXPECT_EQ(h.prefs().GetInt(keys::kLevel), 2);
    EXPECT_EQ(h.prefs().GetInt(keys::kLevelTypeScore), 2);
    EXPECT_EQ(board().size(), 5);
    EXPECT_EQ(Text("levelText"), "- Level 3 -");
    EXPECT_FALSE(Shown("popup"));
    struct Case {
        int stored, type, size;
        const char* text;
    };
    // Too large a level falls to the last one (17 becomes 3, a 6 x 6 board) and a negative one to
    // the first (-2 becomes 0, 3 x 3).
    const Case cases[] = {{17, 9, 6, "- Level 4 -"}, {-2, -1, 3, "- Level 1 -"}};
    for (const Case& c : cases) {
        h.prefs().SetInt(keys::kLevel, c.stored);
        h.prefs().SetInt(keys::kLevelTypeScore, c.type);
        Load();
        EXPECT_EQ(board().size(), c.size);
        EXPECT_EQ(Text("levelText"), c.text);
        // The score type is stored apart from the level and needs its own clamp; 9 and -1 both lie
        // outside 0 to 3.
        EXPECT_GE(game().bestTimeRecorderSwitchPS, 0);
        EXPECT_LE(game().bestTimeRecorderSwitchPS, 3);
    }
}

TEST_F(SlidingFixture, TheNumbersSwitchIsStoredAndTakesEffectNextGame) {
    Load();
    ASSERT_TRUE(h.TapObject("Toggle_NumberLabelsOff"));
    EXPECT_EQ(h.prefs().GetInt(keys::kShowNumbers), 0);
    EXPECT_TRUE(h.Find("Tile0_0")->FindChild("Number")->activeSelf());  // not yet
    // The reload builds new tiles, and only then is the stored setting applied to their numbers.
    ASSERT_TRUE(h.TapObject("reload"));
    h.StepSeconds(1.5);
    EXPECT_FALSE(game().displayNumbers);
    EXPECT_FALSE(h.Find("Tile0_0")->FindChild("Number")->activeSelf());
    EXPECT_FALSE(h.Find("Toggle_NumberLabelsOff")->GetComponent<engine::Toggle>()->isOn());
}

TEST_F(SlidingFixture, ArrowKeysSlideThePieceBesideTheGap) {
    Load();
    // The gap goes from 8 to 7 to 6 with two presses, stays at 6 on the third, then rises to 3 as
    // the piece in cell 3 comes down.
    const int right = board().PieceAt(7);
    h.Key(KeyCode::RightArrow);  // the piece left of the gap moves right
    EXPECT_EQ(board().PieceAt(8), right);
    h.Key(KeyCode::RightArrow);
    EXPECT_EQ(board().GapCell(), 6);
    h.Key(KeyCode::RightArrow);  // nothing left of the first column
    EXPECT_EQ(board().GapCell(), 6);
    h.Key(KeyCode::DownArrow);  // the piece above moves down
    EXPECT_EQ(board().GapCell(), 3);
}

// A content folder of our own for the level list.
class SlidingContent : public SlidingFixture {
  protected:
    // The base class is built before this member, so h can already be used in the initialiser.
    std::filesystem::path dir = h.dataDir() / "content";
    // The folder is switched last: the copy of mosaic.png still has to read from the content
    // folder in force before.
    void SetUp() override {
        SlidingFixture::SetUp();
        std::filesystem::create_directories(dir / "SlidingPuzzle");
        std::filesystem::copy_file(engine::Resources::ContentDir() / "SlidingPuzzle" / "mosaic.png",
                                   dir / "SlidingPuzzle" / "mosaic.png");
        engine::Texture wide(60, 30, engine::Color::white());
        engine::sdl::WritePng(dir / "SlidingPuzzle" / "wide.png", wide);
        std::ofstream(dir / "SlidingPuzzle" / "broken.png") << "not a picture";
        engine::Resources::SetContentDir(dir);
    }
    // The content folder is a static setting, so it would carry over into later tests if it were
    // left pointing here.
    void TearDown() override { engine::Resources::SetContentDir(""); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything loads it. A second call replaces the list.
    void WriteList(const std::string& text) {
        std::ofstream(dir / "SlidingPuzzle" / "levels.txt") << text;
    }
};

TEST_F(SlidingContent, BadLevelsAreLoggedAndGetAPaintedPicture) {
    WriteList(
        "3 SlidingPuzzle/mosaic\n4 SlidingPuzzle/missing\n12 SlidingPuzzle/mosaic\n5 "
        "SlidingPuzzle/wide\n"
        "3 SlidingPuzzle/broken\n");
    const std::vector<puzzle> p = LoadPuzzles();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].image->width, 1200);
    for (const puzzle& level : p) {
        ASSERT_TRUE(level.image);
        EXPECT_EQ(level.image->width, level.image->height);
    }
    EXPECT_TRUE(h.log().Contains("line 3"));
    EXPECT_TRUE(h.log().Contains("SlidingPuzzle/missing is missing"));
    EXPECT_TRUE(h.log().Contains("SlidingPuzzle/wide is not square"));
    EXPECT_TRUE(h.log().Contains("SlidingPuzzle/broken does not load"));
}

// The folder has pictures but WriteList is not called, so the game must fall back on its built-in
// levels.
TEST_F(SlidingContent, WithoutAListTheStandardLevelsArePlayable) {
    Load();
    EXPECT_TRUE(h.log().Contains("level list SlidingPuzzle/levels.txt is missing"));
    EXPECT_EQ(game().puzzles.size(), 4u);
    EXPECT_EQ(board().size(), 3);
    for (int cell : Solution()) TapCell(cell);
    EXPECT_TRUE(game().solved());
}

}  // namespace
}  // namespace sliding::test
