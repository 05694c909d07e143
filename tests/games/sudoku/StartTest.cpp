// The sudoku scene from its start: the counters, what is hidden and dimmed while the puzzle is
// made, "max clues" and its slider, the highlight toggle, the help panel with its enlarged
// picture, and generation that never holds a frame for long.
#include <chrono>

#include "SudokuFixture.h"

namespace sudoku::test {
namespace {

float Alpha(SudokuGame& g, const char* name) {
    auto* group = g.h.Find(name)->GetComponent<engine::CanvasGroup>();
    return group ? group->alpha : 1;
}

TEST(SudokuStart, AttemptsGrowWithEverySceneStartAndThePercentageIsStored) {
    struct Case {
        int storedAttempts, storedWins, percent;
    };
    // 3 of 4 gives 75, 1 of 8 gives 12 (12.5 to even).
    for (const Case& c : {Case{3, 3, 75}, Case{7, 1, 12}, Case{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.storedWins) + " of " + std::to_string(c.storedAttempts + 1));
        SudokuGame g;
        g.h.prefs().SetInt("SudokuAttemptScore", c.storedAttempts);
        g.h.prefs().SetInt("SudokuWinScore", c.storedWins);
        g.Load();
        EXPECT_EQ(g.Attempts(), c.storedAttempts + 1);
        EXPECT_EQ(g.h.prefs().GetFloat("SudokuPercentScore", -1), static_cast<float>(c.percent));
        EXPECT_EQ(g.h.TextOf("SudokuAttemptScore"), std::to_string(c.storedAttempts + 1));
        EXPECT_EQ(g.h.TextOf("SudokuWinScore"), std::to_string(c.storedWins));
        EXPECT_EQ(g.h.TextOf("SudokuPercentScore"), std::to_string(c.percent) + "%");
    }

    // Leaving at once by the back key still counts the attempt; so does every new puzzle.
    SudokuGame g;
    g.Load();
    EXPECT_EQ(g.Attempts(), 1);
    g.h.Key(engine::KeyCode::Escape);
    g.h.Step(2);
    EXPECT_EQ(g.h.SceneName(), "CS_StartMenu");
    g.Load();
    EXPECT_EQ(g.Attempts(), 2);
    g.WaitForPlay();
    g.game().restart();
    g.h.Step(2);
    EXPECT_EQ(g.h.SceneName(), kScene);
    EXPECT_EQ(g.Attempts(), 3);
}

TEST(SudokuStart, WhileThePuzzleIsMadeThePanelsAreHiddenAndRestartIsRefused) {
    SudokuGame g;
    g.Load();
    Sudoku* first = &g.game();
    const uint64_t firstId = first->GetInstanceID();
    EXPECT_TRUE(first->Generating());
    for (const char* hidden :
         {"numbers", "NewGamePanel", "SudokuScores", "SolutionGamePanel", "newGameWinPanel"}) {
        EXPECT_FALSE(g.h.IsActive(hidden)) << hidden;
    }
    EXPECT_FLOAT_EQ(Alpha(g, "newButton"), 0.3f);
    EXPECT_TRUE(g.h.IsActive("loadingText"));
    EXPECT_EQ(g.h.Find("loadingText")->GetComponent<engine::Text>()->color.a, 1.f);

    first->restart();
    g.h.Step(2);
    EXPECT_EQ(g.game().GetInstanceID(), firstId);
    EXPECT_EQ(g.Attempts(), 1);

    // The scores come with the new-game panel, also while generating.
    ASSERT_TRUE(g.h.TapObject("newButton"));
    EXPECT_TRUE(g.h.IsActive("NewGamePanel"));
    EXPECT_TRUE(g.h.IsActive("SudokuScores"));
    ASSERT_TRUE(g.h.TapObject("CloseNewGamePanel"));
    EXPECT_FALSE(g.h.IsActive("NewGamePanel"));
    EXPECT_FALSE(g.h.IsActive("SudokuScores"));

    g.WaitForPlay();
    EXPECT_FLOAT_EQ(Alpha(g, "newButton"), 1.f);
    EXPECT_EQ(g.h.Find("loadingText")->GetComponent<engine::Text>()->color.a, 0.f);
    for (int i = 0; i < kCells; ++i) {
        ASSERT_FALSE(g.Cell(i)->GetChild(1)->activeInHierarchy()) << "cover of cell " << i;
        EXPECT_EQ(g.Cell(i)->name, std::to_string(i));
        EXPECT_EQ(g.Cell(i)->tag, "cell");
    }
    // Cell 40 is the centre of the board.
    const engine::Vector2 centre = g.CellCentre(40);
    const engine::Vector2 board = g.h.CenterOf(g.h.Find("Board"));
    EXPECT_NEAR(centre.x, board.x, 0.5f);
    EXPECT_NEAR(centre.y, board.y, 0.5f);
}

TEST(SudokuStart, MaxCluesComesFromTheStoreAndTheSlider) {
    struct Case {
        int stored, used;
    };
    for (const Case& c : {Case{0, 50}, Case{30, 30}, Case{81, 81}, Case{5, kMinMaxClues},
                          Case{200, kMaxMaxClues}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        SudokuGame g(static_cast<uint64_t>(c.stored) + 1);
        g.h.prefs().SetInt("max clues", c.stored);
        g.Load();
        Sudoku& game = g.game();
        EXPECT_EQ(game.maxClues, c.used);
        EXPECT_EQ(game.maxCluesSlider->value(), static_cast<float>(c.used));
        EXPECT_EQ(g.h.TextOf("maxCluesText"), std::to_string(c.used));
        const float v = static_cast<float>(c.used);
        EXPECT_EQ(game.maxCluesHandle->color, engine::Color((100 - v) / 100, v / 130, 0.2f, 1));
        g.WaitForPlay();
        const int clues = kCells - static_cast<int>(game.notClues.size());
        EXPECT_LE(clues, c.used);
        EXPECT_EQ(game.solutionCount, 1);
        if (c.used == kCells) {
            EXPECT_TRUE(game.notClues.empty());
            for (int i = 0; i < kCells; ++i) EXPECT_NE(g.CellText(i), "") << "cell " << i;
        }
    }

    // Moving the slider stores the value for the next puzzle and recolours the handle.
    SudokuGame g;
    g.Load();
    g.WaitForPlay();
    const int clues = kCells - static_cast<int>(g.game().notClues.size());
    ASSERT_TRUE(g.h.TapObject("newButton"));
    const engine::GameObject* slider = g.h.Find("maxCluesSlider");
    const engine::Rect r = slider->transform()->WorldRect();
    g.h.Tap(r.xMin() + 1, engine::kCanvasHeight - r.center().y);
    Sudoku& game = g.game();
    EXPECT_EQ(game.maxCluesSlider->value(), static_cast<float>(kMinMaxClues));
    EXPECT_EQ(g.h.prefs().GetInt("max clues", -1), kMinMaxClues);
    EXPECT_EQ(game.maxClues, kMinMaxClues);
    EXPECT_EQ(g.h.TextOf("maxCluesText"), std::to_string(kMinMaxClues));
    const float v = static_cast<float>(kMinMaxClues);
    EXPECT_EQ(game.maxCluesHandle->color, engine::Color((100 - v) / 100, v / 130, 0.2f, 1));
    EXPECT_EQ(kCells - static_cast<int>(game.notClues.size()), clues);  // this puzzle stays
}

TEST(SudokuStart, HighlightToggleFollowsTheStoredKey) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE("isSudokuCheckLabelOn " + std::to_string(stored));
        SudokuGame g(30 + static_cast<uint64_t>(stored));
        g.h.prefs().SetInt("isSudokuCheckLabelOn", stored);
        g.Load();
        g.WaitForPlay();
        Sudoku& game = g.game();
        EXPECT_EQ(game.IsCheckCorrectLabelsONToggle->isOn(), stored == 0);
        EXPECT_EQ(game.IsCorrectLabelon, stored == 0);

        // A right cell: highlighted after the pass only while the key is 0.
        const int open = game.notClues.front();
        g.Drop(game.cells[static_cast<size_t>(open)].solution, open);
        game.showSolution();
        g.h.StepSeconds(6.5);
        EXPECT_EQ(g.CellColor(open), stored == 0 ? game.correctColor : game.emptyColor);

        // The key is written as the opposite of the toggle.
        ASSERT_TRUE(g.h.TapObject("newButton"));
        ASSERT_TRUE(g.h.TapObject("IsCheckCorrectLabelsONToggle"));
        EXPECT_EQ(game.IsCheckCorrectLabelsONToggle->isOn(), stored != 0);
        EXPECT_EQ(g.h.prefs().GetInt("isSudokuCheckLabelOn", -1), stored == 0 ? 1 : 0);
    }
}

TEST(SudokuStart, HelpPanelOnFirstLaunchWithItsEnlargedPicture) {
    SudokuGame g;
    g.Load(false);
    EXPECT_TRUE(g.h.IsActive("Sudokututorial"));
    EXPECT_FALSE(g.h.IsActive("ZoomImageSoduku"));
    ASSERT_TRUE(g.h.TapObject("OpenZoomHelpImage"));
    EXPECT_TRUE(g.h.IsActive("ZoomImageSoduku"));
    ASSERT_TRUE(g.h.TapObject("CloseZoomHelpImage"));
    EXPECT_FALSE(g.h.IsActive("ZoomImageSoduku"));
    EXPECT_EQ(g.h.prefs().GetInt("Sudokufirstlaunch", 0), 0);
    ASSERT_TRUE(g.h.TapObject("CloseSudokututorial"));
    EXPECT_FALSE(g.h.IsActive("Sudokututorial"));
    ASSERT_TRUE(g.h.TapObject("OpenSudokututorial"));
    EXPECT_TRUE(g.h.IsActive("Sudokututorial"));
}

// The frame that opens the scene only builds it: the full grid and the clues are made by the
// slices of the frames after it, and the cells learn the grid's digits when the puzzle shows.
TEST(SudokuStart, TheOpeningFrameMakesNoGridAndThePuzzleIsTheGeneratorsGrid) {
    SudokuGame g;
    g.Load();
    const SudokuGenerator* gen = g.game().generator();
    ASSERT_NE(gen, nullptr);
    EXPECT_EQ(gen->FullGrids(), 0);
    EXPECT_NE(g.Cell(0), nullptr);
    g.h.Step();
    EXPECT_GE(gen->FullGrids(), 1);
    g.WaitForPlay();
    for (int i = 0; i < kCells; ++i) {
        const auto& c = g.game().cells[static_cast<size_t>(i)];
        EXPECT_EQ(c.solution, gen->solution()[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(c.clue, static_cast<bool>(gen->clueMask()[static_cast<size_t>(i)])) << i;
        EXPECT_EQ(g.CellText(i), c.clue ? std::to_string(c.solution) : std::string()) << i;
    }
}

// At the lowest "max clues" the slider offers, generation spreads over frames: no frame holds
// the window for long, and "loading" shows until the puzzle is ready.
TEST(SudokuStart, GenerationAtTheLowestTargetNeverHoldsAFrame) {
    for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SudokuGame g(seed);
        g.h.prefs().SetInt("max clues", kMinMaxClues);
        g.Load();
        double longest = 0;
        int frames = 0;
        while (!g.game().BoardReady() && frames < 60 * 60) {
            EXPECT_EQ(g.h.Find("loadingText")->GetComponent<engine::Text>()->color.a, 1.f);
            const auto start = std::chrono::steady_clock::now();
            g.h.Step();
            longest = std::max(
                longest,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            ++frames;
        }
        ASSERT_TRUE(g.game().BoardReady());
        EXPECT_LT(longest, 0.25) << "a frame took " << longest << " s";
        EXPECT_EQ(g.game().solutionCount, 1);
        const SudokuGenerator* gen = g.game().generator();
        ASSERT_NE(gen, nullptr);
        EXPECT_TRUE(gen->ReachedTarget() || gen->Rounds() == kMaxRounds);
        EXPECT_LE(kCells - static_cast<int>(g.game().notClues.size()),
                  gen->ReachedTarget() ? kMinMaxClues : kCells);
    }
}

}  // namespace
}  // namespace sudoku::test
