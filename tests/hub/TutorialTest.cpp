// First-launch help panels: shown until closed once, every game's class
// with its own key and names, the particulars of Falling 2048, Hangman and
// Sudoku, and the panel the builder makes.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "kit/TutorialPanel.h"
#include "kit/Tutorials.h"
#include "tests/hub/HubTest.h"

using namespace engine;
using namespace tovani;

namespace {

using Factory = std::function<FirstLaunchTutorial*(GameObject*)>;

// Gives each class a factory of the same type: the explicit return type turns T* into the base
// pointer, so a class that does not derive from FirstLaunchTutorial fails to compile here.
template <class T>
Factory Make() {
    return [](GameObject* g) -> FirstLaunchTutorial* { return g->AddComponent<T>(); };
}

// Built on the first call and then shared. Each string must equal the className in the class's
// TutorialInfo row, because the loop over all classes compares the two. A new game needs a row
// here and higher counts in TutorialTableTest.
const std::vector<std::pair<std::string, Factory>>& AllClasses() {
    static const std::vector<std::pair<std::string, Factory>> all = {
        {"ScrambleTutorial", Make<ScrambleTutorial>()},
        {"MSTutorial", Make<MSTutorial>()},
        {"SudokuTutorial", Make<SudokuTutorial>()},
        {"Tutorial2048Classic", Make<Tutorial2048Classic>()},
        {"Tutorial2048Falling", Make<Tutorial2048Falling>()},
        {"BlockTutorial", Make<BlockTutorial>()},
        {"WordSearchTutorial", Make<WordSearchTutorial>()},
        {"memoryTutorial", Make<memoryTutorial>()},
        {"SlidingPuzzleTutorial", Make<SlidingPuzzleTutorial>()},
        {"HangTutorial", Make<HangTutorial>()},
        {"DotsTutorial", Make<DotsTutorial>()},
        {"BrainTutorial", Make<BrainTutorial>()},
    };
    return all;
}

class TutorialTest : public hubtest::HubTest {
  protected:
    // A game scene with the tutorial of `factory`, its built panel, a help
    // button and a board button beneath the panel that counts presses.
    void RegisterGame(const Factory& factory, int* boardPresses = nullptr) {
        // The lambda runs at each load of the scene, after RegisterGame has returned, so it copies
        // the factory. Only the pointer to the counter is copied: the int must live as long as the
        // scene can be tapped.
        h.Register("Game", [factory, boardPresses](Scene&) {
            auto* canvas = Canvas::CreateRoot("Canvas");
            auto* board = GameObject::CreateUI("BoardButton", canvas);
            // Stretched over the whole canvas, so a tap that the panel lets through lands on this
            // button and is counted.
            board->transform()->Stretch();
            board->AddComponent<Image>();
            board->AddComponent<Button>()->onClick.AddListener([boardPresses] {
                if (boardPresses) ++*boardPresses;
            });
            auto* tut = factory(GameObject::Create("GameController"));
            // Three pages are the fewest that give a first, a middle and a last one, which the
            // paging tests tell apart.
            BuildTutorialPanel(tut, {"HOW TO PLAY", {"Page one.", "Page two.", "Page three."}});
            BuildTutorialOpenButton(tut, canvas, {1, 1}, {-80, -80});
        });
    }
    // Searches by the base type, so one lookup serves every game. Call it again after a load,
    // since the component belongs to the scene it was found in.
    FirstLaunchTutorial* Tutorial() { return FindObjectOfType<FirstLaunchTutorial>(); }
};

TEST(TutorialTableTest, EveryRowHasItsOwnKeyAndClassesUseTheirRows) {
    // Sets drop duplicates: if two of twelve rows shared a key, 11 would remain, and closing one
    // game's panel would also silence the other's.
    std::set<std::string_view> keys, classes;
    for (const TutorialInfo& row : TutorialTable()) {
        keys.insert(row.key);
        classes.insert(row.className);
    }
    EXPECT_EQ(keys.size(), 12u);
    EXPECT_EQ(classes.size(), 12u);
    // Spelled out because these keys are stored in players' preferences: after a rename, a panel
    // that was already closed would show again.
    EXPECT_EQ(MSTutorial().info().key, "MSfirstlaunch");
    EXPECT_EQ(Tutorial2048Falling().info().key, "Falling048Tutorial");
    EXPECT_EQ(HangTutorial().info().particular, TutorialParticular::BoardStartPiece);
}

TEST_F(TutorialTest, EveryGameShowsItsPanelUntilClosedOnceThenHelpReopensIt) {
    for (const auto& [className, factory] : AllClasses()) {
        SCOPED_TRACE(className);
        // Each class starts with no stored keys, so nothing from the round before decides whether
        // its panel shows.
        prefs.DeleteAll();
        RegisterGame(factory);
        h.engine().LoadNow("Game");
        h.Step();
        FirstLaunchTutorial* tut = Tutorial();
        ASSERT_NE(tut, nullptr);
        // Read again after the scene has been reloaded, so info() must refer to data that outlives
        // the component.
        const TutorialInfo& info = tut->info();
        EXPECT_EQ(info.className, className);
        // The handler names double as object names: TapObject below finds the close and help
        // buttons by them.
        std::string panel(info.panelField), close(info.closeHandler), open(info.openHandler);
        EXPECT_EQ(tut->panel(), h.Find(panel));
        EXPECT_TRUE(h.IsActive(panel));

        // Leaving with the panel up stores nothing: it is back next time.
        h.engine().LoadNow("Game");
        h.Step();
        EXPECT_TRUE(h.IsActive(panel));
        EXPECT_FALSE(prefs.HasKey(info.key));

        ASSERT_TRUE(h.TapObject(close));
        EXPECT_FALSE(h.IsActive(panel));
        // The key was absent until this tap, so it is closing, not showing, that marks the panel
        // as seen.
        EXPECT_EQ(prefs.GetInt(info.key), 1);
        Time::SetTimeScale(1);

        h.engine().LoadNow("Game");
        h.Step();
        EXPECT_FALSE(h.IsActive(panel));
        ASSERT_TRUE(h.TapObject(open));
        EXPECT_TRUE(h.IsActive(panel));
        EXPECT_EQ(prefs.GetInt(info.key), 1);
        // The round ends with the panel open, and Tutorial2048Falling holds the time scale at 0
        // while it is. The scale is shared state, so it is put back before the next class runs.
        Time::SetTimeScale(1);
    }
}

TEST_F(TutorialTest, ClearedKeysBringThePanelBack) {
    prefs.SetInt("MSfirstlaunch", 1);
    RegisterGame(Make<MSTutorial>());
    h.Load("Game");
    EXPECT_FALSE(h.IsActive("MStutorial"));
    // Clearing the keys is followed by a new load because the choice to show the panel is made as
    // the scene starts.
    prefs.DeleteAll();
    h.engine().LoadNow("Game");
    h.Step();
    EXPECT_TRUE(h.IsActive("MStutorial"));
}

TEST_F(TutorialTest, PanelBlocksTheBoardBeneathAndPagesThroughTheHelp) {
    int presses = 0;
    RegisterGame(Make<MSTutorial>(), &presses);
    h.Load("Game");
    h.Tap(540, 300);  // on the dimmer, over the board
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(h.TextOf("MStutorialCanvas/MStutorial/Card/Body"), "Page one.");
    EXPECT_FALSE(h.IsActive("MStutorialCanvas/MStutorial/Card/PreviousPage"));
    // Two taps lead from page 1 to page 3, where the next arrow disappears just as the previous
    // arrow was missing on page 1.
    ASSERT_TRUE(h.TapObject("MStutorialCanvas/MStutorial/Card/NextPage"));
    ASSERT_TRUE(h.TapObject("MStutorialCanvas/MStutorial/Card/NextPage"));
    EXPECT_EQ(h.TextOf("MStutorialCanvas/MStutorial/Card/Body"), "Page three.");
    EXPECT_EQ(h.TextOf("MStutorialCanvas/MStutorial/Card/Page"), "3 / 3");
    EXPECT_FALSE(h.IsActive("MStutorialCanvas/MStutorial/Card/NextPage"));
    ASSERT_TRUE(h.TapObject("MStutorialCanvas/MStutorial/Card/PreviousPage"));
    EXPECT_EQ(h.TextOf("MStutorialCanvas/MStutorial/Card/Body"), "Page two.");

    ASSERT_TRUE(h.TapObject("CloseMStutorial"));
    // The same point as the first tap. It gave 0 presses then and gives 1 now, so the panel had
    // been stopping it. The exact count also shows that no tap on an arrow or on the close button
    // leaked through.
    h.Tap(540, 300);
    EXPECT_EQ(presses, 1);
    // The panel was closed on page 2, so finding page 1 here proves that opening resets the page.
    ASSERT_TRUE(h.TapObject("OpenMStutorial"));
    EXPECT_EQ(h.TextOf("MStutorialCanvas/MStutorial/Card/Body"),
              "Page one.");  // reopens at the start
}

TEST_F(TutorialTest, EveryPanelPagesWithLeftAndRightAndClosesWithReturn) {
    for (const auto& [className, factory] : AllClasses()) {
        SCOPED_TRACE(className);
        prefs.DeleteAll();
        int presses = 0;
        RegisterGame(factory, &presses);
        h.engine().LoadNow("Game");
        h.Step();
        const TutorialInfo& info = Tutorial()->info();
        // The builder derives its object names from panelField: "MStutorial" gives
        // "MStutorialCanvas/MStutorial/Card/".
        std::string card =
            std::string(info.panelField) + "Canvas/" + std::string(info.panelField) + "/Card/";
        h.Key(KeyCode::RightArrow);
        h.Key(KeyCode::RightArrow);
        // One press more than there are pages to turn: 1, 2, 3, then still 3. The single step left
        // must then show page 2. Had the index run on past the end, it would still show page 3.
        h.Key(KeyCode::RightArrow);
        EXPECT_EQ(h.TextOf(card + "Body"), "Page three.") << "stops on the last page";
        h.Key(KeyCode::LeftArrow);
        EXPECT_EQ(h.TextOf(card + "Body"), "Page two.");
        h.Key(KeyCode::Return);
        EXPECT_FALSE(h.IsActive(std::string(info.panelField)));
        // Return must store the key just as a tap on the close button does, or the panel would
        // come back at the next load.
        EXPECT_EQ(prefs.GetInt(info.key), 1);
        EXPECT_EQ(presses, 0) << "the board beneath kept still";
        Time::SetTimeScale(1);
    }
}

TEST_F(TutorialTest, SinglePageHasNoArrows) {
    // Builds its own scene because RegisterGame always makes three pages.
    h.Register("Game", [](Scene&) {
        auto* tut = GameObject::Create("C")->AddComponent<memoryTutorial>();
        BuildTutorialPanel(tut, {"HOW TO PLAY", {"Only page."}});
    });
    h.Load("Game");
    EXPECT_EQ(h.Find("MemorytutorialCanvas/Memorytutorial/Card/NextPage"), nullptr);
    EXPECT_EQ(h.Find("MemorytutorialCanvas/Memorytutorial/Card/PreviousPage"), nullptr);
    EXPECT_EQ(h.TextOf("MemorytutorialCanvas/Memorytutorial/Card/Body"), "Only page.");
    // Without arrows, the close button must still be there as the way out.
    EXPECT_NE(h.Find("CloseMemorytutorial"), nullptr);
}

TEST_F(TutorialTest, FallingTutorialFreezesTheClockFromTheFirstFrame) {
    RegisterGame(Make<Tutorial2048Falling>());
    h.Load("Game");
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    // Still exactly 0: had the freeze come a frame late, the clock would already have moved.
    EXPECT_FLOAT_EQ(Time::time(), 0.f);
    ASSERT_TRUE(h.TapObject("CloseSlidingtutorial"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    ASSERT_TRUE(h.TapObject("OpenSlidingtutorial"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    // The panel was left open with the scale at 0. Setting 1 by hand makes the last check
    // meaningful: the key is stored by now, so the new scene must leave the scale alone.
    Time::SetTimeScale(1);

    // Seen before: no freeze at creation.
    h.engine().LoadNow("Game");
    h.Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}

TEST_F(TutorialTest, HangmanHidesItsStartBoardWhileThePanelIsUp) {
    auto build = [](Scene&) {
        auto* board = GameObject::Create("BoardStartPiece");
        auto* tut = GameObject::Create("C")->AddComponent<HangTutorial>();
        // Set after AddComponent has returned, yet the board is hidden once the scene is loaded,
        // so the tutorial must not rely on this field while it is being added.
        tut->BoardStartPiece = board;
        BuildTutorialPanel(tut, {"HOW TO PLAY", {"Guess the word."}});
    };
    h.Register("Game", build);
    h.Load("Game");
    EXPECT_FALSE(h.IsActive("BoardStartPiece"));
    auto* tut = FindObjectOfType<HangTutorial>();
    // The handlers are called directly because this scene has no help button. This close also
    // stores the key that the later loads depend on.
    tut->CloseHangMantutorial();
    EXPECT_TRUE(h.IsActive("BoardStartPiece"));
    tut->OpenHangMantutorial();
    EXPECT_FALSE(h.IsActive("BoardStartPiece"));
    EXPECT_TRUE(h.IsActive("HangMantutorial"));

    // Seen: only the panel is hidden; the board stays as designed.
    h.Register("Hidden", [](Scene&) {
        auto* board = GameObject::Create("BoardStartPiece");
        // Hidden by the scene itself, so a tutorial that showed the board whenever its panel stays
        // closed would fail here.
        board->SetActive(false);
        auto* tut = GameObject::Create("C")->AddComponent<HangTutorial>();
        tut->BoardStartPiece = board;
        BuildTutorialPanel(tut, {"HOW TO PLAY", {"Guess the word."}});
    });
    h.engine().LoadNow("Hidden");
    h.Step();
    EXPECT_FALSE(h.IsActive("HangMantutorial"));
    EXPECT_FALSE(h.IsActive("BoardStartPiece"));
    h.engine().LoadNow("Game");
    h.Step();
    // The opposite case: this scene leaves its board shown, so a tutorial that always hid it would
    // fail.
    EXPECT_TRUE(h.IsActive("BoardStartPiece"));
}

TEST_F(TutorialTest, SudokuZoomPictureOpensAndCloses) {
    h.Register("Game", [](Scene&) {
        auto* zoom = GameObject::Create("ZoomImageSoduku");
        // Starts hidden so that the effect of opening can be seen. No panel is built in this
        // scene, so the tutorial must also start without one.
        zoom->SetActive(false);
        auto* tut = GameObject::Create("C")->AddComponent<SudokuTutorial>();
        tut->ZoomImageSoduku = zoom;
    });
    h.Load("Game");
    auto* tut = FindObjectOfType<SudokuTutorial>();
    tut->OpenZoomHelpImage();
    EXPECT_TRUE(h.IsActive("ZoomImageSoduku"));
    tut->CloseZoomHelpImage();
    EXPECT_FALSE(h.IsActive("ZoomImageSoduku"));
}

}  // namespace
