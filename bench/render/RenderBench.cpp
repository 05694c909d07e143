// Cost of drawing a 1080 x 1920 canvas of 300 images (rectangles, rounded
// rectangles, circles, icons) and 100 texts with SDL's software renderer,
// as screenshots and CI draw it: a frame where nothing changed (also per
// kind of image), and a frame where every text changed. Counters: heap
// allocations and text rasterizations per frame (both 0 in steady state).
// Nearly all of a frame is SDL's pixel work; the scene walk is a few percent.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/testing/Harness.h"
#include "engine/testing/alloc/AllocCounter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/World.h"

using namespace engine;

namespace {

constexpr int kImages = 300;
constexpr int kTexts = 100;

std::vector<Text*> g_texts;
// -1: the mixed canvas; 0..3: its 300 images all of one kind and no texts
// (rectangles, rounded rectangles, circles, icons); 4: nothing but the background.
int g_kind = -1;

void BuildCanvas(Scene&) {
    GameObject* cam = GameObject::Create("Cam");
    cam->AddComponent<Camera>();
    GameObject* canvas = Canvas::CreateRoot("Canvas");
    const char* icons[] = {"star", "heart", "flag", "mine", "gear", "sound_on", "trophy", "clock"};
    // 15 columns x 20 rows of 64 x 80 cells.
    for (int i = 0; i < (g_kind == 4 ? 0 : kImages); ++i) {
        GameObject* g = GameObject::CreateUI("Image" + std::to_string(i), canvas);
        float x = 20 + static_cast<float>(i % 15) * 70, y = 20 + static_cast<float>(i / 15) * 94;
        g->transform()->Anchor({0, 1}, {x, -y}, {64, 84});
        auto* img = g->AddComponent<Image>();
        img->color = Color::Hex(0x204060 + static_cast<uint32_t>(i) * 0x030507);
        switch (g_kind >= 0 ? g_kind : i % 4) {
            case 0:
                break;  // plain rectangle
            case 1:
                img->sprite = Sprite::Rounded(14);
                break;
            case 2:
                img->sprite = Sprite::MakeCircle();
                break;
            case 3:
                img->sprite = Sprite::MakeIcon(icons[(i / 4) % 8]);
                break;
        }
    }
    g_texts.clear();
    for (int i = 0; i < (g_kind >= 0 ? 0 : kTexts); ++i) {
        GameObject* g = GameObject::CreateUI("Text" + std::to_string(i), canvas);
        float x = 20 + static_cast<float>(i % 5) * 210, y = 40 + static_cast<float>(i / 5) * 94;
        g->transform()->Anchor({0, 1}, {x, -y}, {200, 60});
        auto* t = g->AddComponent<Text>();
        t->text = "Label " + std::to_string(i);
        t->fontSize = 32 + (i % 3) * 8;
        t->bold = i % 2 == 0;
        g_texts.push_back(t);
    }
}

struct Fixture {
    testing::Harness h;
    sdl::OffscreenCanvas canvas;
    Fixture() {
        h.Register("Bench", BuildCanvas);
        h.Load("Bench");
        for (int i = 0; i < 3; ++i) canvas.Render(h.engine());
    }
};

void Report(benchmark::State& state, long allocations, uint64_t renders) {
    double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["textRenders/frame"] = static_cast<double>(renders) / frames;
}

// Nothing changes between frames: every text comes from the cache.
// The argument picks the mixed canvas (-1) or one kind of image (see g_kind).
void BM_RenderStaticCanvas(benchmark::State& state) {
    g_kind = static_cast<int>(state.range(0));
    Fixture f;
    uint64_t renders0 = f.canvas.renderer().stats().textRenders;
    long a0 = engine::testing::AllocationCount();
    for (auto _ : state) f.canvas.Render(f.h.engine());
    Report(state, engine::testing::AllocationCount() - a0,
           f.canvas.renderer().stats().textRenders - renders0);
}
BENCHMARK(BM_RenderStaticCanvas)
    ->Arg(-1)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond);

// Every text changes every frame (a worst case: 100 rasterizations).
void BM_RenderChangingTexts(benchmark::State& state) {
    g_kind = -1;
    Fixture f;
    uint64_t renders0 = f.canvas.renderer().stats().textRenders;
    long frame = 0;
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++frame;
        for (size_t i = 0; i < g_texts.size(); ++i)
            g_texts[i]->text = std::to_string(frame * 1000 + static_cast<long>(i));
        long a0 = engine::testing::AllocationCount();
        state.ResumeTiming();
        f.canvas.Render(f.h.engine());
        allocations += engine::testing::AllocationCount() - a0;
    }
    Report(state, allocations, f.canvas.renderer().stats().textRenders - renders0);
}
BENCHMARK(BM_RenderChangingTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
