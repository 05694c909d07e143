// One frame of a Memory game in progress: the expert grid dealt, one card
// face up waiting for its partner, the clock running (its label changes
// every few frames). Steady frames should allocate nothing.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "engine/testing/alloc/AllocCounter.h"
#include "games/memory/scene/MemoryKeys.h"
#include "games/memory/scene/MemoryScene.h"
#include "kit/TutorialTable.h"

namespace {

void BM_MemoryFrame(benchmark::State& state) {
    engine::testing::Harness h(3);
    h.Register(memory::kMemoryScene, memory::BuildMemoryScene);
    h.prefs().SetInt(tovani::tutorials::kMemory.key, 1);
    h.prefs().SetInt(memory::keys::kLevel, 3);
    h.prefs().SetInt(memory::keys::kLevelTypeScore, 3);
    h.Load(memory::kMemoryScene);
    h.StepSeconds(2);  // dealt
    h.TapObject("Card0");
    h.StepSeconds(1);  // turned; the clock runs
    long allocs = 0, frames = 0;
    for (auto _ : state) {
        const long before = engine::testing::AllocationCount();
        h.Step(1);
        allocs += engine::testing::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_MemoryFrame);

}  // namespace

BENCHMARK_MAIN();
