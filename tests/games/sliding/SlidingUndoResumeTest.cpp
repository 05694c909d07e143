// The sliding puzzle's undo and redo keys, and the puzzle in progress kept,
// clock and all, across a visit to the start menu.
#include <filesystem>

#include "SlidingFixture.h"
#include "engine/services/DataDir.h"
#include "kit/ResumeFile.h"

namespace sliding::test {
namespace {

using engine::KeyCode;

// Counts the files set aside directly in the folder, without going into subfolders. Each
// comparison adds 0 or 1.
int DamagedFiles(const std::filesystem::path& dir) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        n += e.path().filename().string().find(".damaged-") != std::string::npos;
    return n;
}

TEST_F(SlidingFixture, UndoAndRedoKeysSlideThePiecesBack) {
    Load();
    const std::vector<int> start = board().Cells();
    h.Key(KeyCode::U);  // nothing to take back yet
    EXPECT_EQ(board().Cells(), start);
    h.Key(KeyCode::RightArrow);
    h.Key(KeyCode::DownArrow);
    const std::vector<int> moved = board().Cells();
    // One slide is taken back with each key binding, so both must work for the board to return to
    // its start.
    h.Key(KeyCode::U);
    h.Chord(KeyCode::Z, engine::kModCtrl);
    EXPECT_EQ(board().Cells(), start);
    h.Step(8);
    // The pieces glide back onto their cells.
    for (const tile& t : game().tiles) {
        const engine::Vector2 at = t.mainTile->transform()->anchoredPosition;
        // CellOf turns a piece into the cell it now occupies, and that cell's base tile gives the
        // position the piece must have reached.
        const engine::Vector2 cell =
            game()
                .baseTiles[static_cast<size_t>(board().CellOf(t.originalBaseTile))]
                ->transform()
                ->anchoredPosition;
        EXPECT_LT((at - cell).magnitude(), 0.5f) << t.originalBaseTile;
    }
    h.Key(KeyCode::R);
    h.Chord(KeyCode::Y, engine::kModCtrl);
    EXPECT_EQ(board().Cells(), moved);
    // Without Shift this chord is undo. If Shift were ignored, a slide would be taken back and the
    // cells would differ from moved.
    h.Chord(KeyCode::Z, engine::kModCtrl | engine::kModShift);  // nothing more to redo
    EXPECT_EQ(board().Cells(), moved);
}

TEST_F(SlidingFixture, LeftWithEscapeContinuedAndSolvedWithTheClockCarriedOn) {
    Load();
    // At least one slide is needed, or there would be nothing to continue.
    h.Key(KeyCode::RightArrow);
    h.StepSeconds(2);
    const std::vector<int> cells = board().Cells();
    const float played = game().time;
    h.Key(KeyCode::Escape);
    h.Step(2);
    ASSERT_EQ(h.SceneName(), "CS_StartMenu");

    ASSERT_TRUE(h.Load(kSlidingScene));
    ASSERT_TRUE(Shown("confirmPanel"));
    EXPECT_EQ(Text("ConfirmYes"), "CONTINUE");
    h.StepSeconds(1);
    EXPECT_NEAR(game().time, played, 0.05f) << "no clock while the question is up";
    h.Key(KeyCode::Return);
    h.StepSeconds(1.5);
    EXPECT_EQ(board().Cells(), cells);
    // The clock goes on from the saved time; a restart from zero would fall below played.
    EXPECT_GE(game().time, played);

    // The solution is worked out from the restored board, so this also shows that a continued game
    // can be finished.
    for (int cell : Solution()) TapCell(cell);
    EXPECT_TRUE(game().solved());
    // Solving removes the saved game, which is why the next load asks no question.
    EXPECT_FALSE(engine::DataDir::Exists(tovani::kit::resume::kSliding));
    h.StepSeconds(3);
    ASSERT_TRUE(h.Load(kSlidingScene));
    EXPECT_FALSE(Shown("confirmPanel"));
}

TEST_F(SlidingFixture, AGameWithNoSlideLeavesNothingToContinue) {
    Load();
    h.Key(KeyCode::RightArrow);
    // The undo brings the board back to its shuffled start, which counts the same as no slide at
    // all.
    h.Key(KeyCode::U);
    ASSERT_TRUE(h.Load(kSlidingScene));
    EXPECT_FALSE(Shown("confirmPanel"));
}

TEST_F(SlidingFixture, DamagedResumeFilesAreSetAside) {
    // Easy is 3 x 3: two moves from home is a valid game.
    auto file = [](int level, int size, double time, std::vector<int> cells) {
        return engine::WriteJson(engine::Json{{"version", 1},
                                              {"level", level},
                                              {"size", size},
                                              {"moves", 2},
                                              {"time", time},
                                              {"cells", cells}});
    };
    // The gap is in the centre. Piece 4 slides left from cell 5 to 4, then piece 5 goes up from
    // cell 8 to 5, and the board is solved.
    const std::vector<int> fine{0, 1, 2, 3, kGap, 4, 6, 7, 5};
    // The gap written as the largest unsigned number: it must not wrap round to -1.
    std::string wrapped = file(0, 3, 4, fine);
    // The gap is the only -1 in the text, as the clock is 4, so the first match is the right one.
    wrapped.replace(wrapped.find("-1"), 2, "18446744073709551615");
    // Each case spoils the valid game in one way, so its refusal can be put down to that fault.
    // The swapped pieces still form a full set, and only the solvability check can catch them.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"truncated", file(0, 3, 4, fine).substr(0, 40)},
        {"another size", file(0, 4, 4, fine)},
        {"another level", file(2, 3, 4, fine)},
        {"eight cells", file(0, 3, 4, {0, 1, 2, 3, kGap, 4, 6, 7})},
        {"a piece twice", file(0, 3, 4, {0, 0, 2, 3, kGap, 4, 6, 7, 5})},
        {"a piece out of range", file(0, 3, 4, {0, 1, 2, 3, kGap, 4, 6, 7, 9})},
        {"a number past any integer", wrapped},
        {"two pieces swapped", file(0, 3, 4, {1, 0, 2, 3, kGap, 4, 6, 7, 5})},
        {"already solved", file(0, 3, 4, {0, 1, 2, 3, 4, 5, 6, 7, kGap})},
        {"a negative clock", file(0, 3, -1, fine)},
        {"a huge file", std::string(tovani::kit::resume::kMaxBytes + 1, 'x')},
    };
    // The valid file goes first: if it were refused too, the refusals below would prove nothing.
    ASSERT_TRUE(engine::DataDir::WriteText(tovani::kit::resume::kSliding, file(0, 3, 4, fine)));
    Load();
    ASSERT_TRUE(Shown("confirmPanel")) << "the valid file is taken";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(engine::DataDir::WriteText(tovani::kit::resume::kSliding, c.text));
        // Files set aside by earlier cases stay in the folder, so each case compares with a fresh
        // count.
        const int before = DamagedFiles(h.dataDir());
        ASSERT_TRUE(h.Load(kSlidingScene));
        h.StepSeconds(1.5);
        EXPECT_FALSE(Shown("confirmPanel"));
        // A refused file must still leave the player with a new board.
        EXPECT_FALSE(game().tiles.empty());
        EXPECT_EQ(DamagedFiles(h.dataDir()), before + 1);
    }
    EXPECT_TRUE(h.log().Contains("holds no valid game"));
}

}  // namespace
}  // namespace sliding::test
