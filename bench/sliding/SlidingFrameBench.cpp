// One frame of a sliding puzzle game in progress on the expert board
// (35 pieces): idle with the clock running, and with a piece held and
// dragged back and forth. Steady frames should allocate nothing.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "engine/testing/alloc/AllocCounter.h"
#include "games/sliding/scene/SlidingKeys.h"
#include "games/sliding/scene/SlidingScene.h"
#include "kit/TutorialTable.h"

namespace {

engine::testing::Harness* Expert(engine::testing::Harness& h) {
    h.Register(sliding::kSlidingScene, sliding::BuildSlidingScene);
    h.prefs().SetInt(tovani::tutorials::kSliding.key, 1);
    h.prefs().SetInt(sliding::keys::kLevel, 3);
    h.prefs().SetInt(sliding::keys::kLevelTypeScore, 3);
    h.Load(sliding::kSlidingScene);
    h.StepSeconds(2);  // every piece shown
    return &h;
}

void BM_SlidingIdleFrame(benchmark::State& state) {
    engine::testing::Harness h(3);
    Expert(h);
    long allocs = 0, frames = 0;
    for (auto _ : state) {
        const long before = engine::testing::AllocationCount();
        h.Step(1);
        allocs += engine::testing::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_SlidingIdleFrame);

void BM_SlidingDragFrame(benchmark::State& state) {
    engine::testing::Harness h(3);
    Expert(h);
    auto* game = engine::FindObjectOfType<sliding::SlidingPuzzle>();
    // The piece left of the gap (bottom right), held and moved.
    const engine::Vector2 c = game->CellCentre(game->size * game->size - 2);
    const float x = c.x, y = engine::kCanvasHeight - c.y;
    h.Down(x, y);
    long allocs = 0, frames = 0;
    float dx = 0;
    for (auto _ : state) {
        dx = dx > 100 ? 0 : dx + 7;
        const long before = engine::testing::AllocationCount();
        h.Move(x + dx, y);
        allocs += engine::testing::AllocationCount() - before;
        ++frames;
    }
    h.Up(x, y);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_SlidingDragFrame);

}  // namespace

BENCHMARK_MAIN();
