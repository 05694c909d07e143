// Keyboard focus: arrows move between the buttons of the scope opened last,
// Return or Space presses, a panel takes the focus and gives it back, the
// ring is drawn round the focused control and reads on any colour.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Layout.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// Builds a small scene in the harness, sends it keys and taps, and reads the outcome back from
// EventSystem: the name of the selected object and whether the ring is active. The fixture's
// buttons count their clicks in presses under their own names, so a test can tell which control a
// key reached. Its scene has two scopes, a screen of five buttons and a hidden panel, and the
// tests step a frame after opening or closing the panel before they read the focus. The scroll and
// contrast tests do without this scene.
struct Fixture {
    Harness h;
    std::map<std::string, int> presses;
    GameObject* panel = nullptr;

    Button* Add(const std::string& name, GameObject* parent, Vector2 pos) {
        auto* g = GameObject::CreateUI(name, parent);
        g->transform()->Anchor({0.5f, 0.5f}, pos, {200, 100});
        g->AddComponent<Image>();
        auto* b = g->AddComponent<Button>();
        // The name is copied but this is held as a pointer, so the Fixture must stay at one
        // address while its buttons live.
        b->onClick.AddListener([this, name] { ++presses[name]; });
        return b;
    }

    // A 2 x 2 grid of buttons (A B over C D) on a screen scope, and a hidden
    // panel with OK and CANCEL whose default is OK.
    Fixture() {
        h.Register("S", [this](Scene&) {
            auto* canvas = Canvas::CreateRoot("Canvas");
            Button* a = Add("A", canvas, {-150, 100});
            Add("B", canvas, {150, 100});
            Add("C", canvas, {-150, -100});
            Button* d = Add("D", canvas, {150, -100});
            // D keeps its place in the grid but cannot be pressed, which leaves a gap below B that
            // the Down arrow has to cross to reach E.
            d->SetInteractable(false);
            Add("E", canvas, {150, -300});
            canvas->AddComponent<FocusScope>()->first = {a};
            auto* top = Canvas::CreateRoot("PanelCanvas", 10);
            panel = GameObject::CreateUI("Panel", top);
            panel->transform()->Stretch();
            Button* ok = Add("OK", panel, {150, 0});
            Add("CANCEL", panel, {-150, 0});
            AddDefaultScope(panel, ok);
            panel->SetActive(false);
        });
        // A gtest ASSERT returns from its function, which a constructor does not allow, so a
        // failed load is only recorded here and the test goes on.
        EXPECT_TRUE(h.Load("S"));
    }
    std::string Focused() {
        GameObject* g = EventSystem::current()->currentSelectedGameObject();
        return g ? g->name : "";
    }
    bool RingShown() {
        // The ring object may be null; that counts as hidden, just as an inactive ring does.
        GameObject* r = EventSystem::current()->focusRing();
        return r && r->activeInHierarchy();
    }
};

TEST(FocusTest, ArrowsMoveBetweenPressableButtonsAndReturnOrSpacePresses) {
    Fixture f;
    EXPECT_FALSE(f.RingShown()) << "a mouse player never sees it";
    f.h.Key(KeyCode::DownArrow);
    EXPECT_EQ(f.Focused(), "A") << "the first key only shows the focus";
    EXPECT_TRUE(f.RingShown());

    struct Move {
        KeyCode key;
        const char* to;
    };
    // D cannot be pressed, so Down from B skips to E; the edges stop the focus.
    const Move moves[] = {{KeyCode::RightArrow, "B"}, {KeyCode::RightArrow, "B"},
                          {KeyCode::DownArrow, "E"},  {KeyCode::LeftArrow, "C"},
                          {KeyCode::UpArrow, "A"},    {KeyCode::UpArrow, "A"},
                          {KeyCode::Tab, "B"},        {KeyCode::Tab, "C"}};
    // Each step starts from where the one before left the focus, so the order of the table
    // matters. The second Right and the second Up find no button ahead and stay put.
    for (const Move& m : moves) {
        f.h.Key(m.key);
        EXPECT_EQ(f.Focused(), m.to) << KeyCodeName(m.key);
    }
    f.h.Key(KeyCode::Return);
    f.h.Key(KeyCode::Space);
    // The moves ended on C, so Return and Space both count there.
    EXPECT_EQ(f.presses["C"], 2);
    EXPECT_EQ(f.presses["A"], 0);

    // The ring surrounds the focused button, outside its edge.
    f.h.Step();
    Rect ring = EventSystem::current()->focusRing()->transform()->WorldRect();
    Rect c = f.h.Find("C")->transform()->WorldRect();
    EXPECT_LT(ring.xMin(), c.xMin());
    EXPECT_GT(ring.xMax(), c.xMax());
    EXPECT_LT(ring.yMin(), c.yMin());
    EXPECT_GT(ring.yMax(), c.yMax());

    // A tap hides the ring; the keys bring it back where the focus was.
    f.h.Tap(1000, 100);
    EXPECT_FALSE(f.RingShown());
}

TEST(FocusTest, PanelTakesTheKeysOnItsDefaultAndGivesTheFocusBack) {
    Fixture f;
    f.h.Key(KeyCode::DownArrow);
    f.h.Key(KeyCode::RightArrow);
    // B is not the scope's first control, so finding B again after the panel closes shows that the
    // focus was remembered and not reset to A.
    ASSERT_EQ(f.Focused(), "B");
    f.panel->SetActive(true);
    f.h.Step();
    EXPECT_EQ(f.Focused(), "OK");
    EXPECT_TRUE(EventSystem::current()->ModalScopeOpen());
    f.h.Key(KeyCode::LeftArrow);
    EXPECT_EQ(f.Focused(), "CANCEL") << "the keys stay on the panel";
    f.h.Key(KeyCode::Return);
    EXPECT_EQ(f.presses["CANCEL"], 1);
    EXPECT_EQ(f.presses["A"] + f.presses["B"], 0);
    f.panel->SetActive(false);
    f.h.Step();
    EXPECT_EQ(f.Focused(), "B") << "closing gives the focus back";
    EXPECT_TRUE(f.RingShown());
}

TEST(FocusTest, OneReturnNeverOpensAPanelAndAnswersIt) {
    Fixture f;
    // This listener runs within the press of A, so the panel opens while that Return is being
    // handled; OK must not count the same key.
    f.h.Find("A")->GetComponent<Button>()->onClick.AddListener([&f] { f.panel->SetActive(true); });
    f.h.Key(KeyCode::Return);  // a screen without a default: only shows the focus
    EXPECT_EQ(f.presses["A"], 0);
    f.h.Key(KeyCode::Return);
    EXPECT_EQ(f.presses["A"], 1);
    EXPECT_EQ(f.presses["OK"], 0);
    // The tap hides the ring but leaves the panel open, so the next Return has to reach OK through
    // the scope's default.
    f.h.Tap(1000, 100);
    f.h.Key(KeyCode::Return);
    EXPECT_EQ(f.presses["OK"], 1) << "no ring: Return presses the default";
    EXPECT_FALSE(f.RingShown());
}

TEST(FocusTest, TheFocusScrollsIntoView) {
    Harness h;
    h.Register("S", [](Scene&) {
        auto* canvas = Canvas::CreateRoot("Canvas");
        auto* view = GameObject::CreateUI("View", canvas);
        view->transform()->Anchor({0.5f, 0.5f}, {0, 0}, {400, 400});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        auto* content = GameObject::CreateUI("Content", view);
        content->transform()->Anchor({0.5f, 1}, {0, 0}, {400, 1200});
        scroll->content = content;
        for (int i = 0; i < 6; ++i) {
            auto* g = GameObject::CreateUI("Row" + std::to_string(i), content);
            // Row5 is placed at -20 - 200 * 5 = -1020 from the top of the content, well below the
            // 400 units the view shows, so it is only visible after scrolling.
            g->transform()->Anchor({0.5f, 1}, {0, -20.f - 200.f * i}, {360, 160});
            g->AddComponent<Image>();
            g->AddComponent<Button>();
        }
        canvas->AddComponent<FocusScope>();
    });
    ASSERT_TRUE(h.Load("S"));
    // Six keys make five moves: the first only shows the focus, on Row0, and the others step down
    // to Row5.
    for (int i = 0; i < 6; ++i) h.Key(KeyCode::DownArrow);
    ASSERT_EQ(EventSystem::current()->currentSelectedGameObject(), h.Find("Row5"));
    h.Step(2);
    Rect v = h.Find("View")->transform()->WorldRect();
    Rect r = h.Find("Row5")->transform()->WorldRect();
    EXPECT_GE(r.yMin(), v.yMin());
    EXPECT_LE(r.yMax(), v.yMax());
}

TEST(FocusRing, OneOfItsBandsReadsOnAnyColour) {
    EXPECT_GE(focus::ContrastRatio(focus::kRingLight, focus::kRingDark), 4.5f);
    // 255 is 17 steps of 15, so both ends are covered: 18 values a channel, 5832 colours in all.
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15) {
                Color bg = Color::RGBA(r, g, b);
                // Only the better of the two bands has to stand out, since the ring shows a light
                // and a dark one together.
                float best = std::max(focus::ContrastRatio(focus::kRingLight, bg),
                                      focus::ContrastRatio(focus::kRingDark, bg));
                ASSERT_GE(best, 4.5f) << r << "," << g << "," << b;
            }
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21, the largest ratio there is, which pins
    // the scale that the limits above rely on.
    EXPECT_NEAR(focus::ContrastRatio(Color::white(), Color::black()), 21.f, 0.01f);
}

}  // namespace
