// The window backend on SDL's offscreen video driver: it draws the canvas
// letterboxed at the window's size, turns mouse and keys into engine input
// in canvas units, pauses the app when the window loses focus, survives a
// 1 x 1 window, and refuses to start without a display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

#include "FrontendTestUtil.h"
#include "app/TestScenes.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"

using namespace engine;
using engine::sdl::SdlBackend;

namespace {

// Runs the backend inside an engine and feeds it through SDL's own event queue. The fixture opens
// a backend, moves it into the engine, loads the UI test scene and runs one frame, keeping raw
// pointers to look in from outside. Test bodies push SDL events, then either poll the backend
// themselves to see the translated input or run an engine frame to see the scene react. An event
// goes to whichever of the two comes first. The last test opens a backend without the fixture.
struct PauseProbe : Component {
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// Turns its image's colour on each Space, and runs a routine on request.
struct KeyLamp : Component {
    int keys = 0, routineRan = 0;
    double routineRanAt = -1;
    void Update() override {
        if (!Input::GetKeyDown(KeyCode::Space)) return;
        ++keys;
        GetComponent<Image>()->color = keys % 2 ? Color::red() : Color::white();
    }
    // Set: the lamp says its picture changes again 2 ms on, every frame (a
    // colour easing by small steps).
    bool flickers = false;
    void LateUpdate() override {
        if (!flickers) return;
        (void)Time::time();
        Time::NextChangeAfter(0.002f);
    }
    Routine AfterRealSeconds(float s) {
        co_await WaitForSecondsRealtime{s};
        ++routineRan;
        routineRanAt = Time::State().realtimeSinceStartup;
    }
};

class WindowFixture : public ::testing::Test {
  protected:
    // The final 0 given to setenv keeps a driver the caller has already set. When opening fails,
    // the skip returns from here with engine and probe still null and the test body does not run;
    // TearDown still does, with nothing to destroy.
    void SetUp() override {
        // Tests never open a visible window unless the caller chose a driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        sdl::WindowOptions wo;
        std::string error;
        auto b = SdlBackend::Open(wo, &error);
        if (!b) GTEST_SKIP() << "no window: " << error;
        backend = b.get();
        engine = std::make_unique<Engine>(std::move(b), EngineOptions{1, true});
        tovani::RegisterTestScenes(*engine);
        ASSERT_TRUE(engine->LoadNow(tovani::kUITestScene));
        probe = GameObject::Create("Probe")->AddComponent<PauseProbe>();
        engine->Frame(1.0 / 60);
    }
    void TearDown() override { engine.reset(); }

    // A window point where a canvas point (top-left origin) is shown.
    SDL_Point WindowPointOf(float x, float y) {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(backend->window(), &ww, &wh);
        backend->OutputSize(ow, oh);
        Vector2 px = backend->viewport().CanvasToPixel({x, kCanvasHeight - y});
        // CanvasToPixel answers in output pixels, while mouse events use window units, and the two
        // differ on high-density displays. With a window 500 wide and an output 1000 wide, pixel
        // 300 becomes window x 150. The cast drops the fraction.
        return {static_cast<int>(px.x * static_cast<float>(ww) / static_cast<float>(ow)),
                static_cast<int>(px.y * static_cast<float>(wh) / static_cast<float>(oh))};
    }
    // Fits button events alone, as it fills the button member of the event union. SDL copies the
    // event into its queue, where it waits for the next poll or frame.
    void PushMouse(Uint32 type, SDL_Point p) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(backend->window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = p.x;
        e.button.y = p.y;
        SDL_PushEvent(&e);
    }
    void PushKey(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(backend->window());
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
    }
    void PushWindowEvent(Uint8 which) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(backend->window());
        e.window.event = which;
        SDL_PushEvent(&e);
    }
    std::string Counter() {
        GameObject* g = engine->FindByName("CounterText");
        return g ? g->GetComponent<Text>()->text : "";
    }

    // Owned by engine once SetUp has moved it there, and dangling after TearDown.
    SdlBackend* backend = nullptr;
    std::unique_ptr<Engine> engine;
    PauseProbe* probe = nullptr;
};

TEST_F(WindowFixture, DrawsTheCanvasFittedIntoTheWindow) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(backend->Capture(*engine, px, w, h));
    const sdl::Viewport& v = backend->viewport();
    // The smaller ratio wins, so the whole canvas fits: a 540 x 1200 output gives min(0.5, 0.625)
    // = 0.5 and leaves bars above and below.
    EXPECT_NEAR(v.scale, std::min(w / 1080.f, h / 1920.f), 1e-5);
    auto at = [&](float cx, float cy) {
        Vector2 p = v.CanvasToPixel({cx, kCanvasHeight - cy});
        // Pixels are stored row by row, w to a row. Shifting out the low byte leaves the 24 bits
        // compared with the scene's colour constants.
        return px[static_cast<size_t>(static_cast<int>(p.y) * w + static_cast<int>(p.x))] >> 8;
    };
    EXPECT_EQ(at(210, 300), tovani::uitest::kRed);
    EXPECT_EQ(at(520, 300), tovani::uitest::kGreen);
    EXPECT_NEAR(Canvas::scaleFactor(), v.scale, 1e-5);
}

TEST_F(WindowFixture, TheMouseIsTheFirstTouchInCanvasUnits) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(backend->window(), &ww, &wh);
    Vector2 centre =
        backend->WindowToCanvas(static_cast<float>(ww) / 2, static_cast<float>(wh) / 2);
    EXPECT_NEAR(centre.x, 540, 2);
    EXPECT_NEAR(centre.y, 960, 2);

    SDL_Point button = WindowPointOf(280, 650);
    PushMouse(SDL_MOUSEBUTTONDOWN, button);
    std::vector<InputEvent> events;
    // This poll takes the press off the queue, so the engine never sees it; the click further down
    // needs a press of its own, and the counter still ends at 1.
    ASSERT_TRUE(backend->PollEvents(events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[0].pointerId, 0);
    // WindowPointOf cut the point to whole window units, and one pixel spans 1 / scale canvas
    // units, 2 at scale 0.5, so an exact match can't be expected.
    EXPECT_NEAR(events[0].position.x, 280, 3);
    EXPECT_NEAR(events[0].position.y, kCanvasHeight - 650, 3);

    // A press and a release on the button, a frame each: the button fires.
    PushMouse(SDL_MOUSEBUTTONDOWN, button);
    engine->Frame(1.0 / 60);
    PushMouse(SDL_MOUSEBUTTONUP, button);
    engine->Frame(1.0 / 60);
    EXPECT_EQ(Counter(), "Taps: 1");
}

TEST_F(WindowFixture, KeysArriveWithTheirCharacters) {
    PushKey(SDLK_a);
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_KP_ENTER);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "\xc3\xa9", sizeof text.text.text);
    SDL_PushEvent(&text);
    std::vector<InputEvent> events;
    backend->PollEvents(events);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].key, KeyCode::A);
    // No text event was pushed for this key, so the letter comes from the key press itself.
    EXPECT_EQ(events[0].text, "a");
    EXPECT_EQ(events[1].key, KeyCode::Escape);
    EXPECT_EQ(events[2].key, KeyCode::Return);
    EXPECT_EQ(events[3].type, InputEvent::Type::Text);
    EXPECT_EQ(events[3].text, "\xc3\xa9");

    // F11 is the window's own: full screen on and off, nothing for the game.
    PushKey(SDLK_F11);
    events.clear();
    backend->PollEvents(events);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(backend->fullscreen());
    PushKey(SDLK_F11);
    backend->PollEvents(events);
    EXPECT_FALSE(backend->fullscreen());

    PushKey(SDLK_ESCAPE);  // the test scene quits on the back key
    engine->Frame(1.0 / 60);
    EXPECT_TRUE(engine->quitRequested());
}

// A frame that would look like the one on screen is neither drawn nor
// presented; any visible change, or the window being exposed, draws again.
// A colour is compared as drawn, 8 bits a channel.
TEST_F(WindowFixture, AnUnchangedFrameIsNotDrawnAgain) {
    engine->Frame(1.0 / 60);
    engine->Frame(1.0 / 60);
    const uint64_t drawn = backend->framesDrawn();
    const uint64_t skipped = backend->framesSkipped();
    for (int i = 0; i < 5; ++i) engine->Frame(1.0 / 60);
    EXPECT_EQ(backend->framesDrawn(), drawn);
    EXPECT_EQ(backend->framesSkipped(), skipped + 5);

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool shows = true;  // false: too small to change a pixel
    };
    Text* counter = engine->FindByName("CounterText")->GetComponent<Text>();
    Image* button = engine->FindByName("TapButton")->GetComponent<Image>();
    // The entries build on each other and are not undone. The small step adds 0.001 to the green
    // of a red button, about 0.26 of an 8-bit step, so the drawn value stays. Hiding comes after
    // the colour and position entries, because changes to a hidden button would not show.
    const Change changes[] = {
        {"a text", [&] { counter->text += "!"; }},
        {"a colour", [&] { button->color = Color::red(); }},
        {"a colour under one 8-bit step", [&] { button->color.g += 0.001f; }, false},
        {"a position", [&] { button->transform()->anchoredPosition.x += 3; }},
        {"an object hidden", [&] { button->gameObject()->SetActive(false); }},
        {"the window exposed", [&] { PushWindowEvent(SDL_WINDOWEVENT_EXPOSED); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const uint64_t before = backend->framesDrawn();
        c.apply();
        engine->Frame(1.0 / 60);
        const uint64_t drawnNow = before + (c.shows ? 1 : 0);
        EXPECT_EQ(backend->framesDrawn(), drawnNow);
        engine->Frame(1.0 / 60);
        EXPECT_EQ(backend->framesDrawn(), drawnNow) << "drawn again without a change";
    }
}

// The window's own loop (its clock, Throttle's waits) on a scene of one lamp.
struct RestingWindow : WindowFixture {
    KeyLamp* lamp = nullptr;
    void SetUp() override {
        WindowFixture::SetUp();
        if (!engine) return;
        engine->RegisterScene("Lamp", [](Scene&) {
            GameObject* c = Canvas::CreateRoot("C");
            GameObject* g = GameObject::CreateUI("Lamp", c);
            g->transform()->Anchor({0.5f, 0.5f}, {0, 0}, {400, 400});
            g->AddComponent<Image>()->color = Color::white();
            g->AddComponent<KeyLamp>();
        });
        ASSERT_TRUE(engine->LoadNow("Lamp"));
        for (int i = 0; i < 3; ++i) engine->Frame();  // started, drawn, its clock running
        lamp = FindObjectOfType<KeyLamp>();
        ASSERT_NE(lamp, nullptr);
    }
};

// At rest the loop waits for input alone; the key that wakes it is read and
// drawn in the very next frame, and the frame after that is paced again.
TEST_F(RestingWindow, AKeyAtRestIsHandledAndDrawnInTheFrameThatReadsIt) {
    ASSERT_TRUE(std::isinf(engine->SecondsUntilNeeded())) << "a still lamp rests";
    PushKey(SDLK_SPACE);  // queued before the wait, so the wait ends at once
    const uint64_t rests = backend->rests(), drawn = backend->framesDrawn();
    backend->Throttle(60);
    EXPECT_EQ(backend->rests(), rests + 1);
    engine->Frame();
    EXPECT_EQ(lamp->keys, 1);
    EXPECT_EQ(backend->framesDrawn(), drawn + 1) << "drawn in the frame that read the key";
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(backend->Capture(*engine, px, w, h));
    EXPECT_EQ(px[static_cast<size_t>(h / 2 * w + w / 2)] >> 8, 0xff0000u);
    EXPECT_EQ(engine->SecondsUntilNeeded(), 0) << "a frame with input is followed at the full rate";
    backend->Throttle(60);
    EXPECT_EQ(backend->rests(), rests + 1);
}

// A routine due at t wakes a resting loop at t: its frame is the first one
// at or after t, with no frames ticked in between.
TEST_F(RestingWindow, ARoutineDueAtTRunsInTheFirstFrameAtOrAfterIt) {
    lamp->StartCoroutine(lamp->AfterRealSeconds(0.5f));
    const double due = engine->time().realtimeSinceStartup + 0.5;
    int frames = 0;
    while (lamp->routineRan == 0 && frames < 200) {
        backend->Throttle(60);
        engine->Frame();
        ++frames;
    }
    EXPECT_EQ(lamp->routineRan, 1);
    EXPECT_GE(lamp->routineRanAt, due - 1e-6);
    EXPECT_LE(frames, 3) << "rested until it was due instead of ticking";
}

// A change due sooner than the next frame waits for that frame: the loop
// never runs faster than its frame rate.
TEST_F(RestingWindow, ChangesDueWithinAFrameArePacedAtTheFrameRate) {
    lamp->flickers = true;
    engine->Frame();  // its first change said
    const uint64_t start = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    int frames = 0;
    while (static_cast<double>(SDL_GetPerformanceCounter() - start) / freq < 0.3) {
        backend->Throttle(60);
        engine->Frame();
        ++frames;
    }
    EXPECT_LE(frames, 0.3 * 60 + 3);
    EXPECT_GE(frames, 5) << "it still moves";
}

// A small change every frame is drawn as a part of the window, and that
// costs no allocation once the first frames are made.
TEST_F(WindowFixture, RedrawingAChangedPartDoesNotAllocate) {
    Image* button = engine->FindByName("TapButton")->GetComponent<Image>();
    int frame = 0;
    auto step = [&] {
        // Odd frames are red and even ones white, so each frame differs from the one before and
        // can't be skipped as unchanged.
        button->color = (++frame % 2) ? Color::red() : Color::white();
        engine->Frame(1.0 / 60);
    };
    for (int i = 0; i < 6; ++i) step();
    if (!engine::testing::Counting())
        GTEST_SKIP() << "allocations are not counted under sanitizers";
    const uint64_t drawn = backend->framesDrawn();
    frontend_test::AllocationCounter count;
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(count.value(), 0);
    // Without this check the test could pass on skipped frames, which would say nothing about the
    // cost of drawing.
    EXPECT_EQ(backend->framesDrawn(), drawn + 10);
}

TEST_F(WindowFixture, LosingFocusPausesTheAppOnce) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    engine->Frame(1.0 / 60);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine->Frame(1.0 / 60);
    // Four window events but two calls: losing focus and being minimized make one pause, restoring
    // and regaining focus one resume.
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));

    // A scripted run ignores the user's window and mouse.
    backend->SetScripted(true);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushMouse(SDL_MOUSEBUTTONDOWN, WindowPointOf(280, 650));
    std::vector<InputEvent> events;
    backend->PollEvents(events);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(probe->calls.size(), 2u);
}

TEST_F(WindowFixture, ATinyOrLetterboxedWindowMapsAndDrawsSafely) {
    SDL_SetWindowSize(backend->window(), 1, 1);
    engine->Frame(1.0 / 60);
    // Going from window to canvas undoes the scale. At 1 x 1 the fit gives about 1 / 1920, and a
    // scale of zero would turn the result into infinity or NaN.
    Vector2 p = backend->WindowToCanvas(0, 0);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));

    SDL_SetWindowSize(backend->window(), 1000, 960);
    engine->Frame(1.0 / 60);
    int ow = 0, oh = 0;
    backend->OutputSize(ow, oh);
    if (ow != 1000 || oh != 960) GTEST_SKIP() << "the driver did not resize the window";
    // min(1000 / 1080, 960 / 1920) is 0.5, so the canvas is 540 pixels wide and (1000 - 540) / 2 =
    // 230 remain on each side.
    EXPECT_NEAR(backend->viewport().scale, 0.5f, 1e-5);
    EXPECT_NEAR(backend->viewport().left, 230, 1e-3);
    Vector2 c = backend->WindowToCanvas(500, 480);
    EXPECT_NEAR(c.x, 540, 1e-3);
    EXPECT_NEAR(c.y, 960, 1e-3);
    // (100 - 230) / 0.5 is -260: a point in a bar is not clamped to the canvas edge.
    EXPECT_LT(backend->WindowToCanvas(100, 480).x, 0);  // in the bar beside the canvas
}

// A remembered place is used only where it still fits the screen; one from
// a larger or another screen gives way to a window that fits this one.
TEST(WindowPlaceTest, ARememberedPlaceIsUsedOnlyWhereItFits) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_Rect usable{};
    const bool haveBounds = SDL_GetDisplayUsableBounds(0, &usable) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!haveBounds || usable.w < 300 || usable.h < 500) GTEST_SKIP() << "no usable display";
    struct Case {
        const char* what;
        int x, y, w, h;
        bool used;
    };
    const Case cases[] = {
        {"inside the screen", usable.x + 20, usable.y + 30, 270, 480, true},
        {"below the screen", usable.x + 20, usable.y + usable.h - 100, 270, 480, false},
        {"taller than the screen", usable.x, usable.y, 540, usable.h + 200, false},
        {"left of the screen", usable.x - 400, usable.y + 10, 270, 480, false},
        {"too small to play in", usable.x + 20, usable.y + 30, 20, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdl::WindowOptions wo;
        wo.fitToDisplay = true;
        wo.hasPlace = true;
        wo.x = c.x;
        wo.y = c.y;
        wo.width = c.w;
        wo.height = c.h;
        std::string error;
        auto b = SdlBackend::Open(wo, &error);
        ASSERT_NE(b, nullptr) << error;
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(b->window(), &x, &y);
        SDL_GetWindowSize(b->window(), &w, &h);
        if (c.used) {
            EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({c.x, c.y, c.w, c.h}));
        } else {
            EXPECT_GE(x, usable.x);
            EXPECT_GE(y, usable.y);
            EXPECT_LE(x + w, usable.x + usable.w);
            EXPECT_LE(y + h, usable.y + usable.h);
            EXPECT_GE(w * 16, h * 9 - 16) << "the fitted window keeps the 9:16 shape";
        }
    }
}

// Stays off the fixture, whose SetUp chooses the offscreen driver. That choice lasts for the whole
// process, so the variable has to be removed here even if the caller never set it.
TEST(WindowNoDisplayTest, WithoutADisplayItSaysHowToRun) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "a display is present";
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    // getenv returns a pointer into the environment, which unsetenv may invalidate, so the value
    // is copied first.
    std::optional<std::string> keep = saved ? std::optional<std::string>(saved) : std::nullopt;
    unsetenv("SDL_VIDEODRIVER");
    std::string error;
    auto b = SdlBackend::Open({}, &error);
    if (keep) setenv("SDL_VIDEODRIVER", keep->c_str(), 1);
    EXPECT_EQ(b, nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_NE(error.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << error;
}

}  // namespace
