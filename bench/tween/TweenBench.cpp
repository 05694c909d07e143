// Cost of a frame with 1,000 live tweens on 1,000 UI objects, against the
// same scene without tweens, in time and in heap allocations per frame.
// The tweens loop (Reset and Reverse, with and without finish callbacks), so
// runs end and restart during the measurement as they would in play.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "engine/testing/alloc/AllocCounter.h"
#include "engine/ui/Canvas.h"
#include "uifw/Tween.h"

using namespace engine;
using tovani::uifw::Tween;

namespace {

constexpr int kObjects = 1000;
long g_finished = 0;

void BuildObjects(bool withTweens) {
    GameObject* canvas = Canvas::CreateRoot("Canvas");
    for (int i = 0; i < kObjects; ++i) {
        GameObject* g = GameObject::CreateUI("Item" + std::to_string(i), canvas);
        g->transform()->Anchor({0.5f, 0.5f}, {float(i % 40) * 20, float(i / 40) * 20}, {16, 16});
        Image* image = g->AddComponent<Image>();
        if (!withTweens) continue;
        // Durations of 50..549 ms: a few runs end in every frame.
        float ms = 50.f + float(i % 500);
        auto loop = i % 2 ? Tween::LoopType::Reverse : Tween::LoopType::Reset;
        auto style = static_cast<Tween::TweenStyle>(i % 3);
        Tween* t = nullptr;
        switch (i % 4) {
            case 0:
                t = Tween::PositionX(g, style, 0, 300, ms, false, loop)->SetUseRectTransform(true);
                break;
            case 1:
                t = Tween::ScaleY(g, style, 0.5f, 1.5f, ms, loop);
                break;
            case 2:
                t = Tween::Colour(image, style, Color::red(), Color::white(), ms, loop);
                break;
            default:
                t = Tween::PositionY(g, style, 0, -200, ms, true, loop);
                break;
        }
        if (i % 5 == 0)
            t->SetFinishCallback([](GameObject*, const Tween::Objects&) { ++g_finished; });
    }
}

void RunFrames(benchmark::State& state, bool withTweens) {
    testing::Harness h(1);
    h.Register("Bench", [withTweens](Scene&) { BuildObjects(withTweens); });
    h.Load("Bench");
    h.Step(120);  // warm up: every tween has started its clock
    long allocs = 0, frames = 0;
    for (auto _ : state) {
        long before = engine::testing::AllocationCount();
        h.Step(1);
        allocs += engine::testing::AllocationCount() - before;
        ++frames;
    }
    long live = 0;
    for (Component* c : h.engine().Components())
        if (auto* t = dynamic_cast<Tween*>(c); t && !t->isDestroyed) ++live;
    state.counters["live_tweens"] = static_cast<double>(live);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}

void BM_FrameWith1000Tweens(benchmark::State& state) {
    RunFrames(state, true);
}
void BM_FrameWithoutTweens(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_FrameWith1000Tweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
