// Cost of one frame of a scene with 2,000 active objects (a quarter of them
// with an updating component) and 200 running routines, in time and in heap
// allocations per frame. Steady-state frames should allocate nothing.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "engine/testing/alloc/AllocCounter.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override {
        angle += 90 * Time::deltaTime();
        transform()->SetLocalRotation(angle);
    }
};

struct Pulser : Component {
    int beats = 0;
    void Start() override { StartCoroutine(Beat()); }
    Routine Beat() {
        for (;;) {
            co_await WaitForSeconds{0.1f};
            ++beats;
        }
    }
};

void BuildScene(Scene&) {
    GameObject* canvas = Canvas::CreateRoot("Canvas");
    for (int i = 0; i < 2000; ++i) {
        GameObject* g = GameObject::CreateUI("Item" + std::to_string(i), canvas);
        g->transform()->Anchor({0.5f, 0.5f},
                               {static_cast<float>(i % 40) * 20, static_cast<float>(i / 40) * 20},
                               {16, 16});
        g->AddComponent<Image>();
        if (i % 4 == 0) g->AddComponent<Spinner>();
        if (i % 10 == 0) g->AddComponent<Pulser>();
    }
}

void BM_Frame(benchmark::State& state) {
    testing::Harness h(1);
    h.Register("Bench", BuildScene);
    h.Load("Bench");
    h.Step(120);  // warm up: every routine has waited and resumed
    long allocs = 0, frames = 0;
    for (auto _ : state) {
        long before = engine::testing::AllocationCount();
        h.Step(1);
        allocs += engine::testing::AllocationCount() - before;
        ++frames;
    }
    state.counters["routines"] = static_cast<double>(h.engine().RoutineCount());
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
