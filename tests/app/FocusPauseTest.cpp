// Losing the window's focus stops every game's clock, as a phone app is
// paused when another one comes to the front: a game with a pause panel
// shows it and stays paused until the player resumes; one without freezes
// its clock while the app is away and runs on when it is back. One table
// over every timed game on the headless harness, and Minesweeper in a real
// window that loses its focus.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/SceneTable.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/services/Resources.h"
#include "engine/testing/Harness.h"
#include "games/2048falling/scene/GameBroadManager2048.h"
#include "games/2048falling/scene/GameManager2048.h"
#include "games/2048falling/scene/Keys2048.h"
#include "games/2048falling/scene/UIManager2048.h"
#include "games/chimptest/scene/ChimpScene.h"
#include "games/chimptest/scene/FifteenControler.h"
#include "games/crossword/scene/CrosswordController.h"
#include "games/crossword/scene/CrosswordScene.h"
#include "games/energylink/scene/GameData.h"
#include "games/energylink/scene/MainScript.h"
#include "games/minesweeper/scene/GameManagerMS.h"
#include "games/minesweeper/scene/GameUIMS.h"
#include "games/trivia/scene/OrbGameController.h"
#include "games/trivia/scene/TriviaScene.h"
#include "kit/TutorialTable.h"
#include "uifw/Utilities.h"

using namespace engine;
using engine::testing::Harness;

namespace {

struct TimedGame {
    const char* name;
    const char* scene;
    // From the loaded scene into play, with the clock running.
    std::function<void(Harness&)> start;
    // What the clock reads now.
    std::function<double(Harness&)> clock;
    // The panel the focus loss opens; nullptr for a game without one, whose
    // clock waits while the app is away and runs on when it is back.
    const char* pausePanel;
};

double Shown(Harness& h, const char* name) {
    // A clock's text as a number of its digits, so any change shows.
    double v = 0;
    for (char c : h.TextOf(name))
        if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
    return v;
}

const std::vector<TimedGame>& TimedGames() {
    static const std::vector<TimedGame> games = {
        {"Minesweeper", minesweeper::kMSGameScene, [](Harness&) {},
         [](Harness&) { return FindObjectOfType<minesweeper::GameUIMS>()->playTime; },
         "pausePanel"},
        {"Memory", "Memory",
         [](Harness& h) {
             h.StepSeconds(2);  // the deal
             ASSERT_TRUE(h.TapObject("Card0"));
         },
         [](Harness& h) { return Shown(h, "timerLabel"); }, "PopUPRestartMemory"},
        {"Sliding puzzle", "SlidingPuzzle", [](Harness& h) { h.StepSeconds(1.5); },
         [](Harness& h) { return Shown(h, "timerText"); }, "popup"},
        {"Chimp test", chimp::kChimpScene,
         [](Harness& h) {
             h.Step(2);
             ASSERT_TRUE(h.TapObject("MasterStart"));
             h.Step(2);
         },
         [](Harness&) {
             return static_cast<double>(
                 FindObjectOfType<chimp::FifteenControler>()->game().timeFill());
         },
         "pausePanel"},
        {"Trivia", Orbet::kTriviaScene,
         [](Harness& h) {
             ASSERT_TRUE(h.TapObject("ShowCategories"));
             h.Step(2);
             ASSERT_TRUE(h.TapObject("Geography"));
             h.StepSeconds(1.2);
             ASSERT_TRUE(Orbet::OrbGameController::Instance()->rules().askingQuestion);
         },
         [](Harness&) {
             return static_cast<double>(Orbet::OrbGameController::Instance()->rules().timeLeft);
         },
         "pausePanel"},
        {"Falling 2048", _2048FALLING::kSceneName,
         [](Harness& h) {
             h.Step(2);
             ASSERT_TRUE(h.TapObject("StartGame"));
             h.StepSeconds(0.5);
         },
         [](Harness& h) {
             // The falling tile's way down, and the sum of what has landed.
             (void)h;
             const auto& well = FindObjectOfType<_2048FALLING::GameBroadManager2048>()->well();
             double landed = 0;
             for (const auto& row : well.AllTiles())
                 for (int n : row) landed += n;
             return well.isRow * 1e6 + landed;
         },
         "pausePanel"},
        {"Crossword", crossword::kCrosswordScene,
         [](Harness& h) {
             h.Step(3);
             ASSERT_TRUE(h.TapObject("SectionsButton"));
             h.Step(30);
             ASSERT_TRUE(h.TapObject("Level1"));
             h.Step(30);
             ASSERT_NE(FindObjectOfType<crossword::CrosswordController>()->activeCrossword(),
                       nullptr);
         },
         [](Harness& h) { return Shown(h, "timerText"); }, nullptr},
        {"Energy-link", "Game", [](Harness& h) { h.Step(3); },
         [](Harness&) {
             return static_cast<double>(FindObjectOfType<energylink::MainScript>()->timeCount);
         },
         nullptr},
    };
    return games;
}

class FocusPauseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Resources::SetContentDir(std::filesystem::path(TOVANI_SOURCE_DIR) / "content");
        setenv("LANG", "en_US.UTF-8", 1);
        // Run-wide state starts as it does when the app starts.
        _2048FALLING::GameManager2048::isRestart = false;
        _2048FALLING::UIManager2048::wasShowStartUI = false;
        energylink::GameManager2::inited = false;
        energylink::GameManager2::init();
        energylink::GameData::getInstance().cLevel = 0;
    }
    void TearDown() override { Resources::SetContentDir({}); }
};

TEST_F(FocusPauseTest, LosingFocusStopsEveryTimedGamesClock) {
    for (const TimedGame& g : TimedGames()) {
        SCOPED_TRACE(g.name);
        Harness h(5);
        tovani::uifw::ScopedClock frames{tovani::uifw::Utilities::EngineFrameClock()};
        for (const tovani::TutorialInfo& t : tovani::tutorials::kAll) h.prefs().SetInt(t.key, 1);
        h.prefs().SetInt(tovani::kChimpFirstLaunchKey, 1);
        tovani::RegisterAllScenes(h.engine());
        ASSERT_TRUE(h.Load(g.scene));
        g.start(h);
        if (::testing::Test::HasFatalFailure()) return;
        const double before = g.clock(h);
        h.StepSeconds(1.1);
        const double running = g.clock(h);
        ASSERT_NE(running, before) << "the clock does not run in play";

        h.engine().SendApplicationPause(true);
        h.Step();
        const double away = g.clock(h);
        h.StepSeconds(3);
        EXPECT_EQ(g.clock(h), away) << "the clock ran while the window was away";
        if (g.pausePanel) {
            EXPECT_TRUE(h.IsActive(g.pausePanel));
        }

        h.engine().SendApplicationPause(false);
        h.StepSeconds(1.1);
        if (g.pausePanel) {
            // Back at the window, the game waits for the player to resume.
            EXPECT_TRUE(h.IsActive(g.pausePanel));
            EXPECT_EQ(g.clock(h), away);
        } else {
            EXPECT_NE(g.clock(h), away) << "the clock did not run on when the window came back";
            EXPECT_EQ(Time::timeScale(), 1);
        }
    }
}

// The whole way from the window: SDL reports the focus lost, the backend
// pauses the app, Minesweeper shows its pause panel and its clock stands
// still in real time until the player presses RESUME.
TEST(FocusPauseWindowTest, AWindowThatLosesFocusStopsTheClock) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto b = sdl::SdlBackend::Open({}, &error);
    if (!b) GTEST_SKIP() << "no window: " << error;
    SDL_Window* window = b->window();
    Prefs prefs;
    Prefs::SetCurrent(&prefs);
    prefs.SetInt("MSfirstlaunch", 1);
    {
        Engine engine(std::move(b), EngineOptions{4, true});
        tovani::RegisterAllScenes(engine);
        ASSERT_TRUE(engine.LoadNow(minesweeper::kMSGameScene));
        auto clockText = [&] { return engine.FindByName("time")->GetComponent<Text>()->text; };
        auto runFor = [&](std::chrono::milliseconds span) {
            const auto until = std::chrono::steady_clock::now() + span;
            while (std::chrono::steady_clock::now() < until) {
                engine.Frame();
                SDL_Delay(10);
            }
        };
        auto push = [window](Uint8 which) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = SDL_GetWindowID(window);
            e.window.event = which;
            SDL_PushEvent(&e);
        };
        const auto start = std::chrono::steady_clock::now();
        while (clockText() != "00:01" &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            engine.Frame();
            SDL_Delay(10);
        }
        ASSERT_EQ(clockText(), "00:01");

        push(SDL_WINDOWEVENT_FOCUS_LOST);
        runFor(std::chrono::milliseconds(2200));
        EXPECT_EQ(clockText(), "00:01");
        GameObject* panel = engine.FindByName("pausePanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->activeInHierarchy());

        push(SDL_WINDOWEVENT_FOCUS_GAINED);
        runFor(std::chrono::milliseconds(1200));
        EXPECT_EQ(clockText(), "00:01") << "the game resumed without the player";
        EXPECT_TRUE(panel->activeInHierarchy());

        FindObjectOfType<minesweeper::GameUIMS>()->Resume();
        runFor(std::chrono::milliseconds(1300));
        EXPECT_EQ(clockText(), "00:02");
    }
    Prefs::SetCurrent(nullptr);
}

}  // namespace
