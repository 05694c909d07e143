#include "app/Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "app/SceneTable.h"
#include "engine/core/Background.h"
#include "engine/ui/Canvas.h"

namespace tovani {

namespace {

// Taps spread over the canvas, visited in turn: they press buttons, tiles
// and cells much as a player would, without knowing the scene.
constexpr float kTapPoints[][2] = {{540, 960},  {300, 700}, {780, 1200}, {200, 1500}, {880, 400},
                                   {540, 1650}, {150, 300}, {930, 1500}, {540, 560},  {700, 900}};
constexpr int kFramesBetweenTaps = 20;

void Push(engine::HeadlessBackend& backend, engine::InputEvent::Type type, float x, float y) {
    engine::InputEvent e(type);
    e.position = {x, engine::kCanvasHeight - y};
    backend.Push(e);
}

// Waits (at most a few seconds) for the warm-up work to end, as it does
// while a player is still on the start menu, so no later switch frame shares
// the cores with it.
void WaitForWarmUps() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (engine::BackgroundWorkRunning() > 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace

int RunBench(engine::Engine& engine, engine::HeadlessBackend& backend, long frames,
             std::ostream& out) {
    const double step = backend.step();
    char line[256];
    std::snprintf(line, sizeof line, "%-30s %8s %10s %10s %10s %8s %10s\n", "scene", "frames",
                  "mean ms", "p99 ms", "worst ms", "reloads", "switch ms");
    out << line;
    double worstSwitch = 0;
    bool first = true;
    for (const SceneEntry& entry : SceneTable()) {
        // As a card press does a second before the switch: the scene's
        // pictures decoded, its music made.
        if (entry.prepare && !first) {
            entry.prepare();
            WaitForWarmUps();
        }
        // The switch frame: building the scene and its first frame, what a
        // tap that opens it waits for.
        auto s0 = std::chrono::steady_clock::now();
        engine.LoadNow(entry.name);
        engine.Frame(step);
        double switchMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s0)
                .count();
        worstSwitch = std::max(worstSwitch, switchMs);
        if (first) {
            // As at a real start: once the first scene is built, the art the
            // app draws ahead is drawn before a player opens another scene.
            first = false;
            WarmUpScenes();
            WaitForWarmUps();
        }
        for (int i = 1; i < 30; ++i) engine.Frame(step);  // the scene's own start-up animations
        std::vector<double> ms;
        ms.reserve(static_cast<size_t>(frames));
        int reloads = 0;
        size_t tap = 0;
        for (long f = 0; f < frames; ++f) {
            if (f % kFramesBetweenTaps == 0) {
                const auto& p = kTapPoints[tap++ % std::size(kTapPoints)];
                Push(backend, engine::InputEvent::Type::PointerDown, p[0], p[1]);
            } else if (f % kFramesBetweenTaps == 1) {
                const auto& p = kTapPoints[(tap - 1) % std::size(kTapPoints)];
                Push(backend, engine::InputEvent::Type::PointerUp, p[0], p[1]);
            }
            auto t0 = std::chrono::steady_clock::now();
            engine.Frame(step);
            auto t1 = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            if (engine.activeScene().name != entry.name) {
                // A tap left the scene (a menu button): come back and go on.
                engine.LoadNow(entry.name);
                ++reloads;
            }
        }
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        double mean = 0;
        for (double v : ms) mean += v;
        mean /= static_cast<double>(std::max<size_t>(1, ms.size()));
        double p99 =
            sorted.empty()
                ? 0
                : sorted[static_cast<size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
        double worst = sorted.empty() ? 0 : sorted.back();
        std::snprintf(line, sizeof line, "%-30s %8ld %10.3f %10.3f %10.3f %8d %10.3f\n",
                      entry.name.c_str(), frames, mean, p99, worst, reloads, switchMs);
        out << line;
    }
    std::snprintf(line, sizeof line, "worst switch frame: %.3f ms\n", worstSwitch);
    out << line;
    return 0;
}

}  // namespace tovani
