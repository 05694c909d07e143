// Frames of a crossword in progress: an 11 x 11 puzzle open with a cell
// selected and the clock running, and frames that type a letter and erase it
// again with hardware keys. Neither should allocate.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "engine/testing/alloc/AllocCounter.h"
#include "games/crossword/scene/CrosswordController.h"
#include "games/crossword/scene/CrosswordScene.h"
#include "uifw/Utilities.h"

namespace {

using crossword::CrosswordController;

// Opens the first puzzle of the last section and selects its first white cell.
CrosswordController* OpenLarge(engine::testing::Harness& h) {
    h.Register(crossword::kCrosswordScene, crossword::BuildCrosswordScene);
    h.Load(crossword::kCrosswordScene);
    h.Step(3);
    auto* ctl = engine::FindObjectOfType<CrosswordController>(true);
    const int last = static_cast<int>(ctl->sectionInfos.size()) - 1;
    ctl->OnCrosswordButtonClicked(last, 0);
    h.StepSeconds(1);
    for (const auto& row : ctl->activeCrossword()->cells)
        for (const auto& cell : row)
            if (!cell.isBlock && !ctl->session().selectedCellPos())
                ctl->SetSelectedCell(cell.thisPos);
    h.StepSeconds(1);
    return ctl;
}

void BM_CrosswordSteadyFrame(benchmark::State& state) {
    tovani::uifw::ScopedClock clock(tovani::uifw::Utilities::EngineFrameClock());
    engine::testing::Harness h(3);
    OpenLarge(h);
    long allocs = 0, frames = 0;
    for (auto _ : state) {
        const long before = engine::testing::AllocationCount();
        h.Step(1);
        allocs += engine::testing::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_CrosswordSteadyFrame);

void BM_CrosswordTypeLetter(benchmark::State& state) {
    tovani::uifw::ScopedClock clock(tovani::uifw::Utilities::EngineFrameClock());
    engine::testing::Harness h(3);
    OpenLarge(h);
    long allocs = 0, frames = 0;
    bool type = true;
    for (auto _ : state) {
        const long before = engine::testing::AllocationCount();
        // A letter, then Backspace: the cell is filled and emptied again, so
        // no word is ever finished (which would save the file).
        h.Key(type ? engine::KeyCode::Q : engine::KeyCode::Backspace);
        allocs += engine::testing::AllocationCount() - before;
        frames += 2;
        type = !type;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_CrosswordTypeLetter);

// The same frames with a key the game ignores: what the harness and the
// engine's input queue cost, to read the figure above against.
void BM_CrosswordIgnoredKey(benchmark::State& state) {
    tovani::uifw::ScopedClock clock(tovani::uifw::Utilities::EngineFrameClock());
    engine::testing::Harness h(3);
    OpenLarge(h);
    long allocs = 0, frames = 0;
    for (auto _ : state) {
        const long before = engine::testing::AllocationCount();
        h.Key(engine::KeyCode::Tab);
        allocs += engine::testing::AllocationCount() - before;
        frames += 2;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_CrosswordIgnoredKey);

}  // namespace

BENCHMARK_MAIN();
