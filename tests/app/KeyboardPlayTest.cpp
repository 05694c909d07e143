// Every game by keyboard alone, from the start menu and back: the consent
// notice answered with Return, the game's card reached with Tab and opened
// with Return, its first-launch help closed with Return, a few moves with
// the game's own keys (which must change what the player sees), its pause
// panel opened from the top bar with Tab and Return and closed with Return,
// and Escape back to the start menu. One row per game of the catalogue.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/SceneTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/services/Alert.h"
#include "engine/services/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Focus.h"
#include "engine/ui/World.h"
#include "games/2048falling/scene/GameManager2048.h"
#include "games/2048falling/scene/UIManager2048.h"
#include "games/energylink/scene/GameData.h"
#include "games/energylink/scene/MainScript.h"
#include "hub/GameCatalog.h"
#include "kit/PrefKeys.h"
#include "kit/TutorialTable.h"
#include "uifw/Utilities.h"

using namespace engine;
using engine::testing::Harness;

namespace {

using K = KeyCode;

struct KeyGame {
    const char* card;  // the start menu card; a 2048 game sits behind the 2048 card
    const char* scene;
    const char* help;  // the first-launch help panel, or empty
    // The keys that reach play from the game's first screen (a category,
    // a level), then a few moves.
    std::vector<K> start;
    std::vector<K> moves;
    bool pauseButton = true;  // a pause button in the top bar
};

const std::vector<KeyGame>& Games() {
    static const std::vector<KeyGame> all = {
        {"WordScrambleCard",
         "WordScramble",
         "TutorialScramble",
         {K::Return, K::Return},
         {K::RightArrow, K::Return, K::DownArrow, K::Return},
         false},
        {"CrosswordCard",
         "Crossword",
         "",
         {K::Return, K::DownArrow, K::RightArrow, K::Return},
         {K::A, K::B, K::RightArrow},
         false},
        {"TriviaQuizCard", "CS_Game", "", {K::Return, K::Return}, {K::Alpha1}},
        {"MinesweeperCard", "MSGame", "MStutorial", {}, {K::RightArrow, K::UpArrow}},
        {"SudokuCard", "Sudoku", "Sudokututorial", {}, {K::RightArrow, K::DownArrow, K::Alpha5}},
        {"Classic2048Card",
         "Quorvel/Scenes/2048Classic",
         "Classic2048Tutorial",
         {},
         {K::LeftArrow, K::UpArrow, K::RightArrow},
         false},
        {"Falling2048Card",
         "2048Falling",
         "Falling048Tutorial",
         {K::Return},
         {K::LeftArrow, K::DownArrow}},
        {"ColorBlocksCard",
         "ColorBlocks",
         "BlocksTutorial",
         {K::Return},
         {K::RightArrow, K::Return, K::R, K::LeftArrow, K::Return}},
        {"WordSearchCard",
         "WordSearch",
         "WordSearchtutorial",
         {K::Return},
         {K::RightArrow, K::Return, K::RightArrow, K::Return},
         false},
        {"MemoryCard", "Memory", "Memorytutorial", {K::Return}, {K::RightArrow, K::Return}},
        {"SlidingPuzzleCard",
         "SlidingPuzzle",
         "Slidingtutorial",
         {K::Return},
         {K::RightArrow, K::DownArrow, K::LeftArrow}},
        {"HangmanCard", "Hangman", "HangMantutorial", {}, {K::E, K::A}},
        {"EnergyLinkCard",
         "MainMenu",
         "",
         {K::Return, K::Return, K::Return},
         {K::RightArrow, K::Return, K::DownArrow, K::Return},
         false},
        {"ChimpTestCard", "ChimpTest", "", {K::Return}, {K::Return, K::RightArrow, K::DownArrow}},
        {"TileRecallCard",
         "TileRecall",
         "BrainTraintutorial",
         {K::Return},
         {K::RightArrow, K::Return},
         false},
    };
    return all;
}

// What the player sees, as text: every shown text, image colour and place.
// Numbers alone (a running clock) are left out, so only the moves count.
std::string Screen(Engine& e) {
    std::ostringstream out;
    for (Graphic* g : e.FindObjectsOfType<Graphic>()) {
        if (!g->gameObject()->activeInHierarchy()) continue;
        Rect r = g->transform()->WorldRect();
        out << g->gameObject()->name << ' ' << r.x << ',' << r.y << ' ' << g->color.r << g->color.g
            << g->color.b << g->color.a;
        if (auto* t = dynamic_cast<Text*>(g))
            if (t->text.find_first_not_of("0123456789:. ") != std::string::npos)
                out << ' ' << t->text;
        out << '\n';
    }
    for (SpriteRenderer* r : e.FindObjectsOfType<SpriteRenderer>()) {
        if (!r->gameObject()->activeInHierarchy()) continue;
        const Vector3 p = r->transform()->position();
        out << r->gameObject()->name << ' ' << p.x << ',' << p.y << ' ' << r->color.r << r->color.g
            << r->color.b << r->color.a << '\n';
    }
    return out.str();
}

// The panels on screen, for the failure messages.
std::string Panels(Engine& e) {
    std::string out;
    for (Graphic* g : e.FindObjectsOfType<Graphic>()) {
        const std::string& n = g->gameObject()->name;
        if (g->gameObject()->activeInHierarchy() &&
            (n.find("anel") != std::string::npos || n.find("utorial") != std::string::npos ||
             n.find("Popup") != std::string::npos))
            out += n + " ";
    }
    return out;
}

std::string Focused() {
    GameObject* g = EventSystem::current()->currentSelectedGameObject();
    return g ? g->name : "";
}

// Tab until the focus is on `name` (at most `limit` presses).
bool TabTo(Harness& h, const std::string& name, int limit = 40) {
    for (int i = 0; i < limit; ++i) {
        if (Focused() == name && EventSystem::current()->focusRingShown()) return true;
        h.Key(K::Tab);
    }
    return Focused() == name;
}

class KeyboardPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Resources::SetContentDir(std::filesystem::path(TOVANI_SOURCE_DIR) / "content");
        _2048FALLING::GameManager2048::isRestart = false;
        _2048FALLING::UIManager2048::wasShowStartUI = false;
        energylink::GameManager2::inited = false;
        energylink::GameManager2::init();
        energylink::GameData::getInstance().cLevel = 0;
    }
    void TearDown() override {
        Alert::Clear();
        Resources::SetContentDir({});
    }
};

TEST_F(KeyboardPlayTest, EveryGameFromTheStartMenuAndBackByKeysAlone) {
    for (const KeyGame& g : Games()) {
        SCOPED_TRACE(g.scene);
        Harness h(3);
        // The screens' slides run on the simulated clock.
        tovani::uifw::ScopedClock frames{tovani::uifw::Utilities::EngineFrameClock()};
        tovani::RegisterAllScenes(h.engine());
        ASSERT_TRUE(h.Load("CS_StartMenu"));
        h.Step(5);
        h.Key(K::Return);
        EXPECT_EQ(h.prefs().GetInt(tovani::keys::kTovaniConsent), 1) << "Return accepts";
        h.Step(30);

        const std::string card = g.card;
        if (card.starts_with("Classic2048") || card.starts_with("Falling2048")) {
            ASSERT_TRUE(TabTo(h, "MoreTwoOFourEightGames"));
            h.Key(K::Return);
            h.Step(30);
        }
        ASSERT_TRUE(TabTo(h, card)) << "focus on " << Focused();
        h.Key(K::Return);
        h.StepSeconds(1.5);
        ASSERT_EQ(h.SceneName(), g.scene);
        h.Step(30);

        if (*g.help) {
            ASSERT_TRUE(h.IsActive(g.help));
            h.Key(K::Return);
            h.Step(20);
            EXPECT_FALSE(h.IsActive(g.help)) << "Return closes the help";
        }
        for (K k : g.start) {
            h.Key(k);
            h.StepSeconds(1.5);  // long enough for a screen's slide or a scene's fade
        }
        h.StepSeconds(2);
        const std::string before = Screen(h.engine());
        for (K k : g.moves) {
            h.Key(k);
            h.Step(10);
        }
        h.StepSeconds(1);
        EXPECT_TRUE(Screen(h.engine()) != before)
            << "the moves changed nothing; " << Panels(h.engine());

        if (g.pauseButton) {
            h.Key(K::Tab);
            h.Key(K::Return);
            h.Step(20);
            EXPECT_TRUE(EventSystem::current()->ModalScopeOpen())
                << "no pause panel; focus " << Focused() << "; " << Panels(h.engine());
            h.Key(K::Return);
            h.Step(20);
            EXPECT_FALSE(EventSystem::current()->ModalScopeOpen()) << "Return resumes";
            EXPECT_EQ(h.SceneName(), g.scene);
        }
        h.Key(K::Escape);
        h.StepSeconds(1.5);
        EXPECT_EQ(h.SceneName(), "CS_StartMenu");
        Time::SetTimeScale(1);
        Alert::Clear();
    }
}

// Panels reached by their own keys: the arrows move to a button that is
// not the default and Return presses it.
TEST_F(KeyboardPlayTest, PanelButtonsBeyondTheDefaultAnswerTheArrows) {
    struct Case {
        const char* name;
        const char* scene;
        std::function<void(Harness&)> open;
        std::vector<K> keys;
        std::function<bool(Harness&)> done;
    };
    const Case cases[] = {
        {"Falling 2048 pause: MENU",
         "2048Falling",
         [](Harness& h) {
             h.Key(K::Return);  // starts the game
             h.Step(10);
             h.Key(K::P);
         },
         // The first arrow shows the ring on RESUME; two more reach MENU.
         {K::DownArrow, K::DownArrow, K::DownArrow, K::Return},
         [](Harness& h) { return h.SceneName() == "CS_StartMenu"; }},
        {"Falling 2048 characters: BACK",
         "2048Falling",
         [](Harness&) {
             FindObjectOfType<_2048FALLING::UIManager2048>()->ShowCharacterSelectionScene();
         },
         {K::DownArrow, K::DownArrow, K::Return},
         [](Harness& h) { return !h.IsActive("characterSelectionScreen"); }},
        {"Sliding puzzle pop-up: close",
         "SlidingPuzzle",
         [](Harness& h) { h.TapObject("OpenLevelMenuPS"); },
         {K::UpArrow, K::UpArrow, K::UpArrow, K::UpArrow, K::RightArrow, K::Return},
         [](Harness& h) { return !h.IsActive("popup"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(3);
        tovani::uifw::ScopedClock frames{tovani::uifw::Utilities::EngineFrameClock()};
        for (const tovani::TutorialInfo& t : tovani::tutorials::kAll) h.prefs().SetInt(t.key, 1);
        tovani::RegisterAllScenes(h.engine());
        ASSERT_TRUE(h.Load(c.scene));
        h.Step(30);
        c.open(h);
        h.Step(30);
        ASSERT_TRUE(EventSystem::current()->ModalScopeOpen());
        for (K k : c.keys) h.Key(k);
        h.StepSeconds(1.5);
        EXPECT_TRUE(c.done(h)) << "focus on " << Focused();
        Time::SetTimeScale(1);
    }
}

}  // namespace
