// The scene renderer, looked at through the offscreen canvas: the UI test
// scene's colours at known places, drawing order, clipping, fills, the text
// cache, bad fonts and pictures, odd output sizes, and a steady state that
// does not allocate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FrontendTestUtil.h"
#include "app/TestScenes.h"
#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/backend/sdl/Png.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/World.h"

using namespace engine;
using engine::sdl::OffscreenCanvas;
using engine::testing::Harness;
using frontend_test::ColorNear;

namespace {

namespace ui = tovani::uitest;

// Shared start for the UI scene tests: a harness that runs the engine and an offscreen canvas that
// holds the drawn pixels. GoogleTest builds a new fixture for each test, so a tap, a hidden title
// or a raised counter in one test does not carry over to the next.
struct UITestFixture : ::testing::Test {
    Harness h;
    OffscreenCanvas canvas;
    // The scene has to be registered before it can be loaded by name, and one full frame is drawn
    // at the end so that tests start with pixels and renderer counters in place. A failed ASSERT
    // here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(canvas.ok());
        h.Register(tovani::kUITestScene, tovani::BuildUITest);
        ASSERT_TRUE(h.Load(tovani::kUITestScene));
        canvas.Render(h.engine());
    }
};

TEST_F(UITestFixture, ScreenshotShowsTheSceneAtItsPlaces) {
    struct Probe {
        const char* what;
        int x, y;
        unsigned rgb;
    };
    // Coordinates are canvas pixels with y counted from the top. Several shapes are probed in
    // pairs, once inside and once just outside, so a shape drawn as its whole bounding box fails:
    // the circle is green at (520, 300), but (426, 206) in the corner of its box must still show
    // the background.
    const Probe probes[] = {
        {"red panel", 210, 300, ui::kRed},
        {"red panel's rounded corner", 62, 202, ui::kBackground},
        {"green circle", 520, 300, ui::kGreen},
        {"outside the circle, inside its box", 426, 206, ui::kBackground},
        {"radial fill, right", 900, 300, ui::kYellow},
        {"radial fill, bottom", 820, 380, ui::kYellow},
        {"radial fill, lower left", 760, 330, ui::kYellow},
        {"radial fill, upper right", 870, 250, ui::kYellow},
        {"radial fill, the empty quarter", 770, 250, ui::kBackground},
        {"fill bar, filled half", 200, 490, ui::kBlue},
        {"fill bar, empty half", 800, 490, ui::kBarBack},
        {"button", 100, 600, ui::kButton},
        {"indicator", 930, 650, ui::kIndicatorOff},
        {"first row", 100, 1150, ui::kRowA},
        {"second row", 100, 1260, ui::kRowB},
        {"row four below the view is clipped", 100, 1565, ui::kBackground},
        {"row five would be here", 70, 1585, ui::kBackground},
        {"world sprite under the canvas", 252, 1805, ui::kWorldSprite},
    };
    for (const Probe& p : probes) EXPECT_TRUE(ColorNear(canvas, p.x, p.y, p.rgb)) << p.what;

    // The title's glyphs are white on the background.
    int white = 0;
    // The area is 680 by 110 pixels, 74800 in all. Asking for more than 2000 white ones proves
    // that glyphs were drawn without tying the test to exact letter shapes or edge smoothing.
    for (int y = 40; y < 150; ++y)
        for (int x = 200; x < 880; ++x)
            if (ColorNear(canvas, x, y, 0xffffff, 10)) ++white;
    EXPECT_GT(white, 2000);
    // Bars drawn in place of text count as placeholders, so zero here also shows that a font was
    // found.
    EXPECT_EQ(canvas.renderer().stats().placeholders, 0);

    std::string error;
    EXPECT_TRUE(canvas.WritePng(std::string(TOVANI_BINARY_DIR) + "/frontend-uitest.png", &error))
        << error;
}

TEST_F(UITestFixture, TappingTheButtonShowsItsEffect) {
    // The counter runs on from the frame drawn in SetUp, so the tap's cost is the difference from
    // this value.
    uint64_t rendersBefore = canvas.renderer().stats().textRenders;
    ASSERT_TRUE(h.TapObject("TapButton"));
    canvas.Render(h.engine());
    EXPECT_TRUE(ColorNear(canvas, 930, 650, ui::kIndicatorOn));
    EXPECT_EQ(h.TextOf("CounterText"), "Taps: 1");
    // Only the changed text was rasterized again.
    EXPECT_EQ(canvas.renderer().stats().textRenders, rendersBefore + 1);
}

TEST_F(UITestFixture, UnchangedTextsAreDrawnFromTheCacheAndUnusedOnesLeave) {
    auto& r = canvas.renderer();
    uint64_t renders = r.stats().textRenders;
    size_t cached = r.stats().cachedTexts;
    EXPECT_GT(renders, 10u);
    for (int i = 0; i < 5; ++i) canvas.Render(h.engine());
    EXPECT_EQ(r.stats().textRenders, renders);

    // The title is hidden for 130 frames, far beyond the age limit of 10, so its entry must leave
    // the cache. The other texts are still drawn each frame and must stay, which is why the count
    // falls by exactly one and no text is rasterized again.
    r.maxCacheAge = 10;
    h.Find("Title")->SetActive(false);
    for (int i = 0; i < 130; ++i) canvas.Render(h.engine());
    EXPECT_EQ(r.stats().cachedTexts, cached - 1);
    EXPECT_EQ(r.stats().textRenders, renders);
}

TEST_F(UITestFixture, SteadyStateDrawingDoesNotAllocate) {
    auto& r = canvas.renderer();
    // The first draws may still fill caches and grow buffers, so they run before counting starts.
    // Draw is called on the renderer directly, which keeps the rest of the canvas's Render out of
    // the measurement.
    for (int i = 0; i < 3; ++i) r.Draw(h.engine(), canvas.width(), canvas.height());
    // Without working counters the zero below would pass and prove nothing, so the test is skipped
    // instead. GTEST_SKIP returns from the test body.
    if (!engine::testing::Counting())
        GTEST_SKIP() << "allocations are not counted under sanitizers";
    frontend_test::AllocationCounter count;
    for (int i = 0; i < 5; ++i) r.Draw(h.engine(), canvas.width(), canvas.height());
    EXPECT_EQ(count.value(), 0);
}

TEST_F(UITestFixture, ScrollingMovesTheClippedContent) {
    // The finger moves 200 pixels up the screen, and the steps after it let the scene run on
    // before the frame is drawn.
    h.Drag(540, 1500, 540, 1300, 0.3);
    h.Step(30);
    canvas.Render(h.engine());
    // Row 1 went up out of the view; the view's top now shows a later row.
    EXPECT_FALSE(ColorNear(canvas, 100, 1150, ui::kRowA) &&
                 ColorNear(canvas, 100, 1255, ui::kRowB));
    // The content moved but the clip did not: just below the view (1565) and just above it (1130)
    // the background must still show, though rows have now been pushed towards the upper edge.
    EXPECT_TRUE(ColorNear(canvas, 100, 1565, ui::kBackground));
    EXPECT_TRUE(ColorNear(canvas, 100, 1130, ui::kBackground));
}

TEST_F(UITestFixture, OddOutputSizesDrawWithoutTrouble) {
    // One pixel, a very tall strip and a very flat one: extreme aspect ratios must still give a
    // usable viewport with a finite scale. The height is called h2 because h would hide the
    // harness that Render needs inside the loop.
    for (auto [w, h2] : {std::pair{1, 1}, std::pair{3, 1000}, std::pair{2000, 7}}) {
        OffscreenCanvas tiny(w, h2);
        tiny.Render(h.engine());
        EXPECT_TRUE(tiny.renderer().viewport().valid());
        EXPECT_TRUE(std::isfinite(tiny.renderer().viewport().scale));
    }
    // With no area to draw into there is no meaningful scale, so the draw must come back with a
    // viewport that reports itself as not valid.
    canvas.renderer().Draw(h.engine(), 0, 0);
    EXPECT_FALSE(canvas.renderer().viewport().valid());
}

// ------------------------------------------------------------ small scenes

struct SceneFixture : ::testing::Test {
    Harness h;
    OffscreenCanvas canvas;
    // The camera clears to this colour, so a probe that finds it means that nothing was drawn
    // there.
    static constexpr unsigned kBg = 0x102030;
    // Registers a scene made of a camera plus whatever the callback creates, loads it and draws
    // one full frame. The callback has run by the time Build returns, so pointers it stores in the
    // test's locals can be used afterwards. A failed ASSERT leaves Build alone, not the calling
    // test.
    void Build(std::function<void()> build) {
        // The callback is captured by value, because the registered scene function outlives this
        // call's parameter.
        h.Register("S", [build](Scene&) {
            GameObject* cam = GameObject::Create("Cam");
            auto* c = cam->AddComponent<Camera>();
            c->backgroundColor = Color::Hex(kBg);
            build();
        });
        ASSERT_TRUE(h.Load("S"));
        canvas.Render(h.engine());
    }
    // Places a plain coloured rectangle by its offset from the parent's centre, with y pointing
    // up. Directly under a canvas root, {0, 300} is therefore centred at canvas pixel (540, 960 -
    // 300) = (540, 660). The image is returned so that callers can add a sprite or change the
    // alpha.
    static Image* Box(GameObject* parent, const std::string& name, unsigned rgb, Vector2 pos,
                      Vector2 size) {
        GameObject* g = GameObject::CreateUI(name, parent);
        g->transform()->Anchor({0.5f, 0.5f}, pos, size);
        auto* img = g->AddComponent<Image>();
        img->color = Color::Hex(rgb);
        return img;
    }
};

TEST_F(SceneFixture, RectanglesLandWhereTheirTransformsSay) {
    // Nested anchors, pivots and scales: the drawn box matches WorldRect.
    Build([] {
        GameObject* canvasRoot = Canvas::CreateRoot("C");
        GameObject* panel = GameObject::CreateUI("Panel", canvasRoot);
        panel->transform()->anchorMin = {0.1f, 0.2f};
        panel->transform()->anchorMax = {0.9f, 0.6f};
        panel->transform()->sizeDelta = {-40, -20};
        // Scale applies after the anchors have set the size. The panel is 0.8 * 1080 - 40 = 824
        // wide, the child spans half of that, 412, and the scale halves it to 206 on screen. The
        // child's height becomes 200 * 0.75 = 150.
        panel->transform()->SetLocalScale({0.5f, 0.75f, 1});
        GameObject* child = GameObject::CreateUI("Child", panel);
        child->transform()->anchorMin = {0, 1};
        child->transform()->anchorMax = {0.5f, 1};
        child->transform()->pivot = {0, 1};
        child->transform()->anchoredPosition = {30, -40};
        child->transform()->sizeDelta = {0, 200};
        child->AddComponent<Image>()->color = Color::Hex(0xff0000);
    });
    Rect r = h.Find("Child")->transform()->WorldRect();
    int x0 = static_cast<int>(std::lround(r.xMin())), x1 = static_cast<int>(std::lround(r.xMax()));
    // World y grows upwards and canvas rows grow downwards, so the rectangle's yMax gives the top
    // row y0 and its yMin the bottom row y1.
    int y0 = static_cast<int>(std::lround(kCanvasHeight - r.yMax())),
        y1 = static_cast<int>(std::lround(kCanvasHeight - r.yMin()));
    EXPECT_TRUE(ColorNear(canvas, (x0 + x1) / 2, (y0 + y1) / 2, 0xff0000));
    // The probes stay two or three pixels to either side of each edge, so rounding of the edge
    // itself cannot decide the result.
    EXPECT_TRUE(ColorNear(canvas, x0 + 2, y0 + 2, 0xff0000));
    EXPECT_TRUE(ColorNear(canvas, x1 - 3, y1 - 3, 0xff0000));
    EXPECT_TRUE(ColorNear(canvas, x0 - 3, (y0 + y1) / 2, kBg));
    EXPECT_TRUE(ColorNear(canvas, x1 + 2, (y0 + y1) / 2, kBg));
    EXPECT_TRUE(ColorNear(canvas, (x0 + x1) / 2, y0 - 3, kBg));
    EXPECT_TRUE(ColorNear(canvas, (x0 + x1) / 2, y1 + 2, kBg));
}

// The frame a window shows before its first full one: the camera's colour
// and plain panels, nothing that needs rasterizing (texts, shapes, world
// sprites), and the next full frame draws everything.
TEST_F(SceneFixture, TheBackdropShowsPlainPanelsOnly) {
    Build([] {
        GameObject* c = Canvas::CreateRoot("C");
        Image* panel = Box(c, "Panel", 0x00ff00, {0, 300}, {600, 300});
        GameObject* label = GameObject::CreateUI("Label", panel->gameObject());
        label->transform()->Anchor({0.5f, 0.5f}, {0, 0}, {500, 200});
        auto* t = label->AddComponent<Text>();
        t->text = "WWWW";
        t->fontSize = 150;
        t->color = Color::Hex(0xff0000);
        Box(c, "Round", 0x0000ff, {0, -300}, {400, 200})->sprite = Sprite::Rounded(20);
        GameObject* w = GameObject::Create("WorldSprite");
        w->AddComponent<SpriteRenderer>()->color = Color::Hex(0xffff00);
    });
    // Samples every eighth pixel in both directions, 135 by 240 points for the whole canvas. Each
    // kind of object has its own colour, so a count tells whether that kind was drawn at all.
    auto countNear = [&](unsigned rgb) {
        int n = 0;
        for (int y = 0; y < kCanvasHeight; y += 8)
            for (int x = 0; x < kCanvasWidth; x += 8) n += ColorNear(canvas, x, y, rgb) ? 1 : 0;
        return n;
    };
    // The counts from the full frame are taken first and must be above zero; otherwise finding no
    // red or blue in the backdrop would prove nothing. They also serve as the reference for the
    // full frame drawn after it.
    const int redFull = countNear(0xff0000), blueFull = countNear(0x0000ff);
    ASSERT_GT(redFull, 0) << "the full frame draws the text";
    ASSERT_GT(blueFull, 0) << "the full frame draws the rounded panel";

    canvas.RenderBackdrop(h.engine());
    EXPECT_EQ(countNear(0xff0000), 0) << "no text in the backdrop";
    EXPECT_EQ(countNear(0x0000ff), 0) << "no shapes in the backdrop";
    EXPECT_EQ(countNear(0xffff00), 0) << "no world sprites in the backdrop";
    EXPECT_TRUE(ColorNear(canvas, kCanvasWidth / 2, kCanvasHeight / 2 - 300, 0x00ff00));
    EXPECT_TRUE(ColorNear(canvas, kCanvasWidth / 2, kCanvasHeight / 2 + 300, kBg));
    EXPECT_TRUE(ColorNear(canvas, 20, 20, kBg));

    canvas.Render(h.engine());
    EXPECT_EQ(countNear(0xff0000), redFull);
    EXPECT_EQ(countNear(0x0000ff), blueFull);
}

// A software window draws only what changed over the frame it shows: after
// every kind of change the pixels are exactly those of a full frame, and a
// small change is drawn as a small area.
TEST_F(SceneFixture, DrawingOnlyTheChangesGivesTheFullFrame) {
    Build([] {
        GameObject* c = Canvas::CreateRoot("C");
        Image* panel = Box(c, "Panel", 0x2a4060, {0, 300}, {700, 400});
        panel->sprite = Sprite::Rounded(30);
        GameObject* label = GameObject::CreateUI("Clock", panel->gameObject());
        label->transform()->Anchor({0.5f, 0.5f}, {0, 0}, {600, 200});
        auto* t = label->AddComponent<Text>();
        t->text = "00:01";
        t->fontSize = 90;
        Box(c, "Tile", 0xe0a020, {-200, -300}, {160, 160})->sprite = Sprite::Rounded(20);
        // What lies behind a blended box has to be drawn again before the box is; blending it over
        // its own old pixels would make it more opaque with each partial frame.
        Box(c, "Half", 0x40ff40, {200, -300}, {160, 160})->color.a = 0.5f;  // blended
        GameObject* w = GameObject::Create("WorldSprite");
        w->AddComponent<SpriteRenderer>()->color = Color::Hex(0xffff00);
        // An opaque box far larger than the mask that clips it: it covers
        // only the mask's part of the screen.
        GameObject* mask = GameObject::CreateUI("Mask", c);
        mask->transform()->Anchor({0.5f, 0.5f}, {300, 700}, {200, 200});
        mask->AddComponent<RectMask2D>();
        Box(mask, "Under", 0x804020, {0, 0}, {700, 700});
        // The spot reaches from 860 to 900 above the centre. That is outside the mask, whose top
        // is at 800, but inside the unclipped box of Under, which would reach 1050. A renderer
        // that took the whole box as opaque cover would skip what belongs behind the spot.
        Box(c, "Spot", 0xffffff, {300, 880}, {40, 40})->color.a = 0.5f;
    });
    // This canvas keeps its pixels and receives partial frames, while the fixture's canvas is
    // fully redrawn as the reference. RenderChanges returns true when it drew a part and false
    // when it drew the whole frame.
    OffscreenCanvas partial;
    ASSERT_FALSE(partial.RenderChanges(h.engine())) << "the first frame is drawn whole";

    Text* clock = h.Find("Clock")->GetComponent<Text>();
    GameObject* tile = h.Find("Tile");
    GameObject* half = h.Find("Half");
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool small;  // drawn as a part of the canvas
    };
    // The changes build on each other in this order. The tile, for example, goes from x = -200 to
    // -237 and later to -217, and the hidden box has to be hidden before it can be shown.
    // Inserting or moving an entry changes the start of those after it.
    const Change changes[] = {
        {"nothing yet", [] {}, true},
        {"a text", [&] { clock->text = "00:02"; }, true},
        {"a longer text", [&] { clock->text = "10:02:33"; }, true},
        {"a colour", [&] { tile->GetComponent<Image>()->color = Color::Hex(0x3080ff); }, true},
        {"a move", [&] { tile->transform()->anchoredPosition.x -= 37; }, true},
        {"a pop in size",
         [&] {
             tile->transform()->SetLocalScale({1.15f, 1.15f, 1});
         },
         true},
        {"two changes far apart, drawn as two areas",
         [&] {
             clock->text = "00:03";
             tile->transform()->anchoredPosition.x += 20;
         },
         true},
        {"a turn", [&] { tile->transform()->SetRotation(30); }, true},
        {"a blended box moved over others",
         [&] {
             // The box now overlaps the turned tile, so both the place it left and the place it
             // reached must be redrawn with everything beneath them.
             half->transform()->anchoredPosition = {-150, -280};
         },
         true},
        {"an object hidden", [&] { half->SetActive(false); }, true},
        {"an object shown", [&] { half->SetActive(true); }, true},
        {"a world sprite moved",
         [&] {
             h.Find("WorldSprite")->transform()->SetPosition({1, 1, 0});
         },
         true},
        {"a box moved beside a mask, over what the mask hides",
         [&] { h.Find("Spot")->transform()->anchoredPosition.x += 30; }, true},
        {"a new object",
         [&] {
             Box(h.Find("C"), "New", 0xff00ff, {0, 700}, {300, 100});
         },
         true},
        {"nothing", [] {}, true},
        {"the whole panel",
         [&] {
             // The panel grows from 700 by 400 to 1120 by 960, wider than the canvas and half as
             // high, so here a full redraw is expected.
             h.Find("Panel")->transform()->SetLocalScale({1.6f, 2.4f, 1});
         },
         false},
    };
    std::vector<uint32_t> got, want;
    const uint64_t covered = partial.renderer().stats().coveredCalls;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        EXPECT_EQ(partial.RenderChanges(h.engine()), c.small);
        canvas.Render(h.engine());
        partial.ReadPixels(got);
        canvas.ReadPixels(want);
        ASSERT_EQ(got.size(), want.size());
        size_t differ = 0;
        // The comparison is exact, with no tolerance, because a partial frame must not be
        // distinguishable from a full one. Counting the differences lets a failure show how much
        // of the picture is off.
        for (size_t i = 0; i < got.size(); ++i) differ += got[i] != want[i] ? 1 : 0;
        EXPECT_EQ(differ, 0u) << "pixels unlike a full frame";
    }
    EXPECT_GT(partial.renderer().stats().coveredCalls, covered)
        << "what an opaque panel covers is not drawn";
}

TEST_F(SceneFixture, RotatedAndMirroredImagesTurnWithTheirTransform) {
    Build([] {
        GameObject* c = Canvas::CreateRoot("C");
        Image* bar = Box(c, "Bar", 0x00ff00, {0, 300}, {400, 60});
        // The 400 by 60 bar turns into one 60 wide and 400 high, covering x 510 to 570 and y 460
        // to 860. Both probes at 170 from the centre are inside, and the one 150 to the side is
        // well clear.
        bar->transform()->SetLocalRotation(90);
        bar->sprite = Sprite::Rounded(10);
        Image* arrow = Box(c, "Arrow", 0xffffff, {0, -300}, {200, 200});
        arrow->sprite = Sprite::MakeIcon("arrow_right");
        arrow->transform()->SetLocalScale({-1, 1, 1});  // mirrored: points left
    });
    // The bar stands upright around (540, 660).
    EXPECT_TRUE(ColorNear(canvas, 540, 660 - 170, 0x00ff00));
    EXPECT_TRUE(ColorNear(canvas, 540, 660 + 170, 0x00ff00));
    EXPECT_TRUE(ColorNear(canvas, 540 + 150, 660, kBg));
    // The mirrored arrow's barbs are on the left (the icon spans 440..640 x 1160..1360).
    EXPECT_TRUE(ColorNear(canvas, 440 + 66, 1160 + 74, 0xffffff, 30));
    // 134 is 200 - 66, the same spot reflected across the icon's middle. An arrow drawn without
    // mirroring would have its barb here.
    EXPECT_TRUE(ColorNear(canvas, 440 + 134, 1160 + 74, kBg, 30));
}

TEST_F(SceneFixture, CanvasesByOrderWorldByLayerAndGroupsFade) {
    Build([] {
        SortingLayers::Define({"FrontendBack", "FrontendFront"});
        auto sprite = [](const char* name, unsigned rgb, const char* layer, int order, float x) {
            GameObject* g = GameObject::Create(name);
            g->transform()->SetPosition({x, 0, 0});
            auto* sr = g->AddComponent<SpriteRenderer>();
            sr->color = Color::Hex(rgb);
            sr->sortingLayerName = layer;
            sr->sortingOrder = order;
        };
        // Same layer: the higher order is on top. Different layers: the later layer wins.
        sprite("A", 0xff0000, "Default", 1, -2);
        // Shares its place with A and is created after it, so creation order alone would put B on
        // top. The sorting order must decide instead. Likewise C, with order -5 in the later
        // layer, must beat D with order 10.
        sprite("B", 0x0000ff, "Default", 0, -2);
        sprite("C", 0x00ff00, "FrontendFront", -5, 2);
        sprite("D", 0xffff00, "FrontendBack", 10, 2);

        // Created first but with the higher order, so its box must cover the cyan one of the
        // canvas made after it.
        GameObject* top = Canvas::CreateRoot("Top", 5);
        Box(top, "TopBox", 0xff00ff, {0, 600}, {200, 200});
        GameObject* below = Canvas::CreateRoot("Below", 0);
        Box(below, "BelowBox", 0x00ffff, {0, 600}, {200, 200});
        GameObject* faded = GameObject::CreateUI("Faded", below);
        faded->transform()->Stretch();
        faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
        Box(faded, "Half", 0xffffff, {-300, -600}, {100, 100});
        GameObject* hidden = GameObject::CreateUI("Hidden", below);
        hidden->transform()->Stretch();
        hidden->AddComponent<CanvasGroup>()->alpha = 0;
        Box(hidden, "Gone", 0xffffff, {300, -600}, {100, 100});
    });
    // A camera of size 5 shows 10 world units from top to bottom, so one unit is 1920 / 10 = 192
    // pixels and the sprites at x = -2 and 2 are centred on 156 and 924.
    float k = kCanvasHeight / 10;  // camera size 5
    EXPECT_TRUE(ColorNear(canvas, static_cast<int>(540 - 2 * k), 960, 0xff0000));
    EXPECT_TRUE(ColorNear(canvas, static_cast<int>(540 + 2 * k), 960, 0x00ff00));
    EXPECT_TRUE(ColorNear(canvas, 540, 360, 0xff00ff));
    // In the red channel, half of 255 plus half of 16 is about 136, which is 0x88.
    EXPECT_TRUE(ColorNear(canvas, 240, 1560, 0x888f97, 6));  // white at half over the background
    EXPECT_TRUE(ColorNear(canvas, 840, 1560, kBg));
}

// Opaque fills are written into the canvas's pixels by the renderer itself:
// pixel for pixel what SDL's own fill gives, for rectangles at fractions of a
// pixel, thinner than one, partly off the canvas, cut by a mask, under blends
// and in a partial redraw.
TEST_F(SceneFixture, DirectFillsMatchSdlsFills) {
    Build([] {
        GameObject* c = Canvas::CreateRoot("C");
        // Its left and right edges fall at 188.85 and 490.55, so the two ways of filling must
        // agree on how partly covered columns are rounded.
        Box(c, "Frac", 0xff0000, {-200.3f, 500.6f}, {301.7f, 99.45f});
        // Spans x from 640.0 to 640.4, less than a single column.
        Box(c, "Thin", 0x00ff00, {100.2f, 300.1f}, {0.4f, 250.f});
        // Reaches from -120 to 80 across and from 1810 to 2010 down, so it crosses the left and
        // the bottom border. Writing pixels directly has to cut it to the canvas first.
        Box(c, "Off", 0x0000ff, {-560.f, -950.f}, {200.f, 200.f});
        Box(c, "Round", 0xffaa00, {200.f, 0.f}, {420.f, 380.f})->sprite = Sprite::Rounded(37);
        Box(c, "Veil", 0xffffff, {150.f, 40.f}, {300.f, 300.f})->color = Color(1, 1, 1, 0.4f);
        GameObject* mask = GameObject::CreateUI("Mask", c);
        mask->transform()->Anchor({0.5f, 0.5f}, {-250.5f, -400.25f}, {130.3f, 90.7f});
        mask->AddComponent<RectMask2D>();
        Box(mask, "Clipped", 0x00ffff, {10.f, 0.f}, {400.f, 400.f});
    });
    std::vector<uint32_t> direct, sdl;
    // Takes the frame already on the canvas as the direct result, then turns direct fills off,
    // draws the same scene in full and compares pixel for pixel. The fill target stays off
    // afterwards, so it has to be set again before more direct fills are tested.
    auto both = [&](const char* when) {
        canvas.ReadPixels(direct);
        canvas.renderer().SetFillTarget(nullptr);
        canvas.Render(h.engine());
        canvas.ReadPixels(sdl);
        ASSERT_EQ(direct.size(), sdl.size());
        size_t differ = 0;
        for (size_t i = 0; i < direct.size(); ++i) differ += direct[i] != sdl[i] ? 1 : 0;
        EXPECT_EQ(differ, 0u) << when;
    };
    both("a full frame");

    // Partial redraws over frames drawn with direct fills.
    canvas.renderer().SetFillTarget(canvas.surface());
    canvas.RenderChanges(h.engine());  // whole: the frame the next ones draw over
    h.Find("Frac")->transform()->anchoredPosition = {-180.7f, 520.2f};
    h.Find("Clipped")->transform()->anchoredPosition = {-30.4f, 5.5f};
    // This has to be a real partial frame; a full one would merely repeat the first comparison.
    ASSERT_TRUE(canvas.RenderChanges(h.engine()));
    both("a partial frame");
}

TEST_F(SceneFixture, PicturesAreUploadedAgainWhenTheirPixelsChange) {
    auto tex = std::make_shared<Texture>(2, 2, Color::red());
    // With point filtering each of the 2 by 2 texels becomes a flat block of 100 by 100 pixels, so
    // probes 50 from the centre read a pure colour.
    tex->pointFilter = true;
    Build([tex] {
        GameObject* c = Canvas::CreateRoot("C");
        Image* img = Box(c, "Picture", 0xffffff, {0, 0}, {200, 200});
        img->sprite = Sprite::FromTexture(tex);
    });
    EXPECT_TRUE(ColorNear(canvas, 540, 960, 0xff0000));
    uint64_t uploads = canvas.renderer().stats().textureUploads;
    canvas.Render(h.engine());
    EXPECT_EQ(canvas.renderer().stats().textureUploads, uploads);
    tex->FillRect(0, 0, 2, 2, Color(0, 0, 1, 1));
    tex->SetPixel(0, 1, Color::green());  // top left (y counts from the bottom)
    // Both edits come before the one Apply, and the next frame uploads the picture once for them.
    tex->Apply();
    canvas.Render(h.engine());
    EXPECT_EQ(canvas.renderer().stats().textureUploads, uploads + 1);
    EXPECT_TRUE(ColorNear(canvas, 540 + 50, 960 + 50, 0x0000ff));
    EXPECT_TRUE(ColorNear(canvas, 540 - 50, 960 - 50, 0x00ff00));
}

// A picture drawn at a quarter of its size is uploaded reduced: each drawn
// pixel is the mean of the texels under it, and a part of the picture shows
// that part alone. Drawn full size again, its own texels come back.
TEST_F(SceneFixture, PicturesDrawnSmallAreReducedWithTheirMeanColour) {
    // Quadrants, y from the bottom: green top left, a red and blue one-texel
    // checkerboard top right, yellow bottom left, white bottom right.
    auto tex = std::make_shared<Texture>(400, 400, Color::white());
    tex->FillRect(0, 200, 200, 200, Color::green());
    tex->FillRect(0, 0, 200, 200, Color(1, 1, 0, 1));
    // Red and blue alternate texel by texel, so a correct mean is purple, 0x800080. Picking single
    // texels while reducing would give pure red or pure blue instead.
    for (int y = 200; y < 400; ++y)
        for (int x = 200; x < 400; ++x)
            tex->SetPixel(x, y, (x + y) % 2 ? Color::red() : Color(0, 0, 1, 1));
    Image* whole = nullptr;
    Build([&] {
        GameObject* c = Canvas::CreateRoot("C");
        whole = Box(c, "Whole", 0xffffff, {-200, 0}, {100, 100});
        whole->sprite = Sprite::FromTexture(tex);
        // 200 texels on 50 pixels is the same quarter as 400 on 100, so both images can use one
        // reduced picture, and the pixel count below allows for just one.
        Box(c, "Part", 0xffffff, {200, 0}, {50, 50})->sprite =
            Sprite::FromTexture(tex, Rect{0, 0, 200, 200});
    });
    EXPECT_EQ(canvas.renderer().stats().texturePixels, 100u * 100u) << "a quarter a side";
    EXPECT_TRUE(ColorNear(canvas, 540 - 200 - 25, 960 - 25, 0x00ff00));
    EXPECT_TRUE(ColorNear(canvas, 540 - 200 + 25, 960 - 25, 0x800080, 8)) << "the mean";
    EXPECT_TRUE(ColorNear(canvas, 540 - 200 + 25, 960 + 25, 0xffffff));
    // The outer probes are 3 pixels from the edges of the 50 pixel box. Green and white adjoin
    // this quadrant in the picture and would tint them if neighbouring texels leaked in.
    for (int dx : {-22, 0, 22})
        for (int dy : {-22, 0, 22})
            EXPECT_TRUE(ColorNear(canvas, 540 + 200 + dx, 960 + dy, 0xffff00, 8))
                << dx << "," << dy;

    // Grown a little: up whole at once, not a step at a time.
    whole->transform()->sizeDelta = {150, 150};
    const uint64_t uploads = canvas.renderer().stats().textureUploads;
    canvas.Render(h.engine());
    // At 150 pixels a size between the reduced and the full one would do, but the full picture is
    // uploaded at once. Growing on to 400 then needs no further upload, so the total rises by one.
    EXPECT_EQ(canvas.renderer().stats().texturePixels, 400u * 400u);
    whole->transform()->sizeDelta = {400, 400};
    canvas.Render(h.engine());
    EXPECT_EQ(canvas.renderer().stats().textureUploads, uploads + 1);
    // The shift drops the alpha in the lowest byte. Either colour of the checkerboard is accepted,
    // since which texel lands here does not matter, but a mixture is not.
    const uint32_t p = canvas.RgbaAt(540 - 200 + 100, 960 - 100) >> 8;
    EXPECT_TRUE(p == 0xff0000 || p == 0x0000ff) << std::hex << p << ": its own texels";
}

TEST_F(SceneFixture, ABrokenTextureDrawsThePlaceholderAndLogsOnce) {
    auto tex = std::make_shared<Texture>(4, 4);
    // A 4 by 4 texture needs 16 pixels, so the renderer must notice the mismatch before it reads
    // them.
    tex->pixels.resize(3);  // does not match its size
    Build([tex] {
        GameObject* c = Canvas::CreateRoot("C");
        Box(c, "Broken", 0xffffff, {0, 0}, {200, 200})->sprite = Sprite::FromTexture(tex);
    });
    // Build has already drawn this picture once. The second frame meets the same broken texture,
    // which gives the count of one error below its meaning.
    canvas.Render(h.engine());
    EXPECT_TRUE(ColorNear(canvas, 540, 960, 0xff00ff));
    int errors = 0;
    for (const LogLine& l : h.log().Lines())
        if (l.level == LogLevel::Error &&
            l.text.find("texture: 4 x 4 with 3 pixels") != std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 1);
}

TEST(RenderFontTest, NoFontLogsAndDrawsPlaceholderBars) {
    // The capture has to exist before the font library is created, since the message is looked for
    // right after that, before any scene is drawn.
    LogCapture log;
    auto fonts = std::make_shared<engine::sdl::FontLibrary>(
        std::vector<std::filesystem::path>{"/no/such/font.ttf"});
    EXPECT_FALSE(fonts->ok());
    EXPECT_TRUE(log.Contains("font: no font found (tried /no/such/font.ttf)"));
    Harness h;
    h.Register(tovani::kUITestScene, tovani::BuildUITest);
    ASSERT_TRUE(h.Load(tovani::kUITestScene));
    OffscreenCanvas canvas(1080, 1920, fonts);
    canvas.Render(h.engine());
    // Texts fall back to bars one by one, and the scene has more than ten of them.
    EXPECT_GT(canvas.renderer().stats().placeholders, 10);
    // A bar lighter than the background where the title would be.
    Color c = canvas.PixelAt(540, 95);
    // Channels run from 0 to 1, so the bar must be brighter than the background by about 26 of 255
    // steps.
    EXPECT_GT(c.r, Color::Hex(ui::kBackground).r + 0.1f);
    // The rest of the scene is drawn as usual.
    EXPECT_TRUE(ColorNear(canvas, 210, 300, ui::kRed));
}

}  // namespace
