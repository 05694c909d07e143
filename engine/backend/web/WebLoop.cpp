#include "engine/backend/web/WebLoop.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Background.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/DataDir.h"

// clang-format off
// Input and page events wake a resting loop. Listeners are passive and on
// the capture phase, so SDL's own handlers still see every event.
EM_JS(void, tovani_listen_for_wake, (), {
    const wake = () => { if (Module._tovani_wake) Module._tovani_wake(); };
    Module.tovaniWake = wake;
    for (const type of ["pointerdown", "pointermove", "pointerup", "touchstart", "touchmove",
                        "touchend", "mousedown", "mousemove", "mouseup", "wheel", "keydown",
                        "keyup", "focus", "visibilitychange", "popstate"]) {
        window.addEventListener(type, wake, { capture: true, passive: true });
    }
    window.addEventListener("resize", () => { if (Module._tovani_resized) Module._tovani_resized(); },
                            { capture: true, passive: true });
    // A hidden page gets no animation frames: its frames come from a timer
    // instead, the first at once (after SDL has seen the change), so the game
    // pauses and writes what it keeps, as when the desktop's window loses the
    // focus.
    document.addEventListener("visibilitychange", () => {
        setTimeout(() => { if (Module._tovani_page_shown) Module._tovani_page_shown(document.hidden ? 0 : 1); }, 0);
    });
});

// 1 while a flush to IndexedDB is under way.
EM_JS(int, tovani_storage_flush, (), {
    if (Module.tovaniFlushing) { Module.tovaniFlushAgain = true; return 1; }
    if (Module.tovaniStorageRefused) return 0;
    Module.tovaniFlushing = true;
    FS.syncfs(false, (err) => {
        Module.tovaniFlushing = false;
        if (err && !Module.tovaniFlushFailed) {
            Module.tovaniFlushFailed = true;
            console.warn("[Storage] Could not write to the browser's storage: " + err);
        }
        if (Module.tovaniFlushAgain) {
            Module.tovaniFlushAgain = false;
            Module._tovani_flush_again();
        }
    });
    return 1;
});

// The page follows the scene: a game scene adds a history entry, so the
// browser's back button comes back as the back key (index.html).
EM_JS(void, tovani_scene_changed, (const char* name), {
    if (Module.tovaniSceneChanged) Module.tovaniSceneChanged(UTF8ToString(name));
});

// The app asked to quit (the back key on the start menu): a page cannot
// close itself, so it goes back to the page before it, if there is one.
EM_JS(void, tovani_leave_page, (), {
    if (Module.tovaniLeave) Module.tovaniLeave();
});

EM_JS(char*, tovani_storage_refusal, (), {
    const text = Module.tovaniStorageRefused ? String(Module.tovaniStorageRefused) : "";
    const len = lengthBytesUTF8(text) + 1;
    const p = _malloc(len);
    stringToUTF8(text, p, len);
    return p;
});
// clang-format on

namespace engine::web {
namespace {

// A frame that drew nothing new and has nothing due sooner than this rests:
// the next frame waits for input or for the engine's next due time (a
// routine's wait, a clock text's next change) instead of the next animation
// frame. Anything due sooner is met by animation frames.
constexpr double kShortestRestSeconds = 1.0 / 20.0;
// Frames in a row without a visible change before a scene that the engine
// keeps awake (a component reads the clock yet shows nothing new) rests on a
// slow tick: a tenth of a second.
constexpr int kFramesBeforeTickedRest = 6;
// That slow tick: such a scene still looks in four times a second, in case
// what it reads the clock for comes due.
constexpr int kRestingTickMs = 250;
// Frame costs kept for the bench between two readings (an hour at 60 Hz would
// be 216,000; a reading comes far sooner).
constexpr size_t kFramesKept = 1 << 16;
// A hidden page's frames, until it rests.
constexpr int kHiddenFrameMs = 100;
// One display frame at 60 Hz.
constexpr double kDisplayFrameMs = 1000.0 / 60.0;
// Background work gets this much of a frame.
constexpr double kBackgroundSliceMs = 4.0;

struct Loop {
    Engine* engine = nullptr;
    sdl::SdlBackend* backend = nullptr;
    LoopOptions options;
    int unchanged = 0;
    bool resting = false;
    long restTimer = 0;          // the timeout that ends a rest; 0 = none (input ends it)
    double lastFrameAt = -1;     // when the last frame started (ms, emscripten_get_now)
    int interval = 1;            // animation frames per engine frame
    bool hidden = false;         // the page is hidden (another app, a locked phone)
    bool storageDirty = false;
    std::string scene;  // the scene the page was last told of
    double longestFrameMs = 0;  // since the page last asked (tovani_longest_frame_ms)
    std::vector<float> frameMs;  // the frames' costs since then, for the bench
    uint64_t rests = 0;         // rests begun, for the bench
    double restedSlots = 0;     // display frames slept through since the last reading
    bool firstFrameTold = false;
    bool wokeFromRest = false;  // the next frame follows a rest
};

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

void EndRest(void*);

// Animation frames while the page shows; a hidden page gets none, so there
// the frames come from a timer until the scene rests (the browser slows a
// hidden page's timers further).
void SetTiming(const Loop& loop) {
    if (loop.hidden)
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, kHiddenFrameMs);
    else
        emscripten_set_main_loop_timing(EM_TIMING_RAF, loop.interval);
}

// Stops asking for animation frames; the loop comes back on input (Wake)
// or after `ms`, when it is finite.
void Rest(Loop& loop, double ms) {
    loop.resting = true;
    ++loop.rests;
    emscripten_pause_main_loop();
    if (std::isfinite(ms)) loop.restTimer = emscripten_set_timeout(EndRest, ms, nullptr);
}

void EndRest(void*) {
    TheLoop().restTimer = 0;
    Wake();
}

void Tick() {
    Loop& loop = TheLoop();
    const uint64_t drawnBefore = loop.backend->framesDrawn();
    const double started = emscripten_get_now();
    // After a rest the clock steps over the whole wait: the engine clamps
    // long frames (stalls), not rests.
    if (loop.lastFrameAt >= 0 && loop.wokeFromRest) {
        loop.engine->NoteRest((started - loop.lastFrameAt) / 1000.0);
        // The display frames slept through cost nothing: for the bench's
        // figure per display frame.
        loop.restedSlots += std::floor((started - loop.lastFrameAt) / kDisplayFrameMs) - 1;
    }
    loop.wokeFromRest = false;
    loop.lastFrameAt = started;
    loop.engine->Frame();
    if (loop.engine->quitRequested()) LeavePage(*loop.engine);
    const double spent = emscripten_get_now() - started;
    if (spent > loop.longestFrameMs) loop.longestFrameMs = spent;
    if (loop.frameMs.size() < kFramesKept) loop.frameMs.push_back(static_cast<float>(spent));
    if (!loop.firstFrameTold && loop.backend->framesDrawn() > 0) {
        // The first whole scene on screen, for the page's load figures.
        loop.firstFrameTold = true;
        EM_ASM({ Module.tovaniSceneDrawnAt = performance.now(); });
    }
    if (loop.options.afterFrame) loop.options.afterFrame();
    const int backgroundLeft = RunBackgroundSlices(kBackgroundSliceMs);
    if (loop.storageDirty) {
        loop.storageDirty = false;
        tovani_storage_flush();
    }
    if (loop.engine->activeScene().name != loop.scene) {
        loop.scene = loop.engine->activeScene().name;
        tovani_scene_changed(loop.scene.c_str());
    }
    const bool changed = loop.backend->framesDrawn() != drawnBefore;
    loop.unchanged = changed ? 0 : loop.unchanged + 1;
    const bool busy = backgroundLeft > 0 || (loop.options.busy && loop.options.busy());
    if (!busy && loop.unchanged >= 1) {
        // The screen is settled: sleep until the next thing is due.
        const double until = loop.engine->SecondsUntilNeeded();
        if (until >= kShortestRestSeconds) {
            Rest(loop, std::isinf(until) ? until : std::ceil(until * 1000.0));
            return;
        }
        if (until <= 0 && loop.unchanged >= kFramesBeforeTickedRest) {
            Rest(loop, kRestingTickMs);
            return;
        }
    }
    // A scene asking for 30 frames a second gets every other animation frame.
    const int target = loop.engine->targetFrameRate;
    const int interval = target > 0 && target <= 30 ? 2 : 1;
    if (interval != loop.interval) {
        loop.interval = interval;
        SetTiming(loop);
    }
}

}  // namespace

void StartMainLoop(Engine& engine, sdl::SdlBackend& backend, LoopOptions options) {
    Loop& loop = TheLoop();
    loop.engine = &engine;
    loop.backend = &backend;
    loop.options = std::move(options);
    tovani_listen_for_wake();
    emscripten_set_main_loop(Tick, 0, 0);
}

void Wake() {
    Loop& loop = TheLoop();
    loop.unchanged = 0;
    if (loop.engine && loop.resting) {
        loop.resting = false;
        loop.wokeFromRest = true;
        if (loop.restTimer) emscripten_clear_timeout(loop.restTimer);
        loop.restTimer = 0;
        SetTiming(loop);  // the page may have been hidden or shown meanwhile
        emscripten_resume_main_loop();
    }
}

void PageShown(bool shown) {
    Loop& loop = TheLoop();
    if (!loop.engine || loop.hidden == !shown) return;
    loop.hidden = !shown;
    if (!loop.resting) SetTiming(loop);
    // Hidden: one frame at once, so the game pauses and writes what it keeps.
    if (!shown) FrameNow();
}

void FrameNow() {
    Loop& loop = TheLoop();
    if (!loop.engine) return;
    if (!loop.resting) {
        Tick();
        return;
    }
    // Out of the rest for this one frame; the loop goes on as that frame decides.
    if (loop.restTimer) emscripten_clear_timeout(loop.restTimer);
    loop.restTimer = 0;
    loop.resting = false;
    loop.wokeFromRest = true;
    Tick();
    if (!loop.resting) {
        SetTiming(loop);
        emscripten_resume_main_loop();
    }
}

void Resized() {
    Loop& loop = TheLoop();
    if (!loop.backend || !loop.backend->window()) return;
    // A resize of the page resets the canvas (its pixels are cleared) even
    // where the canvas keeps its size, and then SDL reports no change: the
    // next frame is drawn whole all the same, as after a change of size.
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(loop.backend->window(), &w, &h);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.windowID = SDL_GetWindowID(loop.backend->window());
    e.window.data1 = w;
    e.window.data2 = h;
    SDL_PushEvent(&e);
    Wake();
}

uint64_t RestsBegun() {
    return TheLoop().rests;
}

void LeavePage(Engine& engine) {
    engine.CancelQuit();
    tovani_leave_page();
}

double TakeLongestFrameMs() {
    Loop& loop = TheLoop();
    const double ms = loop.longestFrameMs;
    loop.longestFrameMs = 0;
    loop.frameMs.clear();
    loop.restedSlots = 0;
    return ms;
}

double DisplayFramePercentileMs(double fraction) {
    const Loop& loop = TheLoop();
    std::vector<float> costs = loop.frameMs;
    const double rested = std::max(0.0, loop.restedSlots);
    const double total = static_cast<double>(costs.size()) + rested;
    if (total <= 0) return 0;
    // The rested frames come first in the order of costs (they cost nothing).
    const double at = std::min(total - 1, std::floor(fraction * total));
    if (at < rested || costs.empty()) return 0;
    const size_t i = std::min(costs.size() - 1, static_cast<size_t>(at - rested));
    std::nth_element(costs.begin(), costs.begin() + static_cast<long>(i), costs.end());
    return costs[i];
}

double FrameCostPercentileMs(double fraction) {
    std::vector<float> costs = TheLoop().frameMs;
    if (costs.empty()) return 0;
    const size_t at = std::min(costs.size() - 1, static_cast<size_t>(fraction * costs.size()));
    std::nth_element(costs.begin(), costs.begin() + static_cast<long>(at), costs.end());
    return costs[at];
}

void PressBack() {
    Loop& loop = TheLoop();
    if (!loop.backend) return;
    engine::InputEvent down(engine::InputEvent::Type::KeyDown);
    down.key = engine::KeyCode::Escape;
    engine::InputEvent up(engine::InputEvent::Type::KeyUp);
    up.key = engine::KeyCode::Escape;
    loop.backend->Push(down);
    loop.backend->Push(up);
    Wake();
}

void UsePersistentFolder(const std::string& folder) {
    DataDir::SetRoot(folder);
    DataDir::SetWrittenHook([] { TheLoop().storageDirty = true; });
    const std::string refusal = StorageRefusal();
    if (!refusal.empty()) {
        Log::Error("[Storage] The browser refused its storage (" + refusal +
                   "); progress is kept only until the page is closed");
    }
}

std::string StorageRefusal() {
    char* raw = tovani_storage_refusal();
    std::string text = raw ? raw : "";
    std::free(raw);
    return text;
}

}  // namespace engine::web

extern "C" {
EMSCRIPTEN_KEEPALIVE void tovani_wake() {
    engine::web::Wake();
}
EMSCRIPTEN_KEEPALIVE void tovani_page_shown(int shown) {
    engine::web::PageShown(shown != 0);
}
EMSCRIPTEN_KEEPALIVE void tovani_resized() {
    engine::web::Resized();
}
EMSCRIPTEN_KEEPALIVE void tovani_flush_again() {
    tovani_storage_flush();
}
// The longest engine frame since the last call, in milliseconds; the next
// call measures from now on.
EMSCRIPTEN_KEEPALIVE double tovani_longest_frame_ms() {
    double ms = engine::web::TakeLongestFrameMs();
    return ms;
}
// The 95th percentile of the frames' costs since the last tovani_longest_frame_ms.
EMSCRIPTEN_KEEPALIVE double tovani_frame_p95_ms() {
    return engine::web::FrameCostPercentileMs(0.95);
}
// The browser's back button: the phone's back key, pressed and released.
// The same over the display's frames since then: a frame the page slept
// through costs nothing.
EMSCRIPTEN_KEEPALIVE double tovani_display_frame_p95_ms() {
    return engine::web::DisplayFramePercentileMs(0.95);
}
EMSCRIPTEN_KEEPALIVE double tovani_rests() {
    return static_cast<double>(engine::web::RestsBegun());
}
EMSCRIPTEN_KEEPALIVE void tovani_back() {
    engine::web::PressBack();
}
}
