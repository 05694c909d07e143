// The minesweeper in a real window (SDL's offscreen driver): while the window
// is minimised the app sleeps and no time passes for it, so the play clock
// shows the same time before and after.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Canvas.h"
#include "games/minesweeper/scene/MSGameScene.h"

namespace minesweeper {
namespace {

using namespace engine;

TEST(MSGameWindow, AMinimisedWindowLeavesTheClockWhereItWas) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto b = sdl::SdlBackend::Open({}, &error);
    if (!b) GTEST_SKIP() << "no window: " << error;
    SDL_Window* window = b->window();
    sdl::SdlBackend* backend = b.get();
    Prefs prefs;
    Prefs::SetCurrent(&prefs);
    prefs.SetInt("MSfirstlaunch", 1);
    {
        Engine engine(std::move(b), EngineOptions{4, true});
        engine.RegisterScene("MSGame", BuildMSGameScene);
        ASSERT_TRUE(engine.LoadNow("MSGame"));
        auto clockText = [&] { return engine.FindByName("time")->GetComponent<Text>()->text; };

        // Play in real time until the clock shows a second.
        const auto start = std::chrono::steady_clock::now();
        while (clockText() != "00:01" &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            engine.Frame();
            SDL_Delay(10);
        }
        ASSERT_EQ(clockText(), "00:01");
        const std::string before = clockText();
        const double realBefore = Time::State().realtimeSinceStartup;

        auto push = [window](Uint8 which) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = SDL_GetWindowID(window);
            e.window.event = which;
            SDL_PushEvent(&e);
        };
        push(SDL_WINDOWEVENT_MINIMIZED);
        std::thread restore([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
            push(SDL_WINDOWEVENT_RESTORED);
        });
        const auto away = std::chrono::steady_clock::now();
        engine.Frame();         // the frame that sees the window go
        backend->Throttle(60);  // the main loop sleeps here until the window is back
        restore.join();
        EXPECT_GE(std::chrono::steady_clock::now() - away, std::chrono::milliseconds(2400))
            << "the app did not sleep while minimised";
        engine.Frame();
        engine.Frame();
        EXPECT_EQ(clockText(), before);
        EXPECT_LT(Time::State().realtimeSinceStartup - realBefore, 0.5);
    }
    Prefs::SetCurrent(nullptr);
}

}  // namespace
}  // namespace minesweeper
