// Pointer routing: the topmost UI element takes a press, events bubble to
// the nearest handler, world touch areas get what UI does not take.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/World.h"

using namespace engine;
using engine::testing::Harness;

namespace {

struct WorldTap : Component {
    int downs = 0, clicks = 0;
    void OnMouseDown() override { ++downs; }
    void OnMouseUpAsButton() override { ++clicks; }
};

GameObject* MakeButton(const std::string& name, GameObject* parent, Vector2 pos, int* counter) {
    auto* g = GameObject::CreateUI(name, parent);
    g->transform()->Anchor({0.5f, 0.5f}, pos, {200, 100});
    g->AddComponent<Image>();
    g->AddComponent<Button>()->onClick.AddListener([counter] { ++*counter; });
    auto* label = GameObject::CreateUI("Label", g);
    label->transform()->Stretch();
    label->AddComponent<Text>()->text = name;
    label->GetComponent<Text>()->raycastTarget = true;  // a label that would catch the press
    return g;
}

TEST(UiInputTest, PressOnLabelBubblesToTheButtonAndTopmostWins) {
    Harness h;
    static int under = 0, over = 0;
    under = over = 0;
    h.Register("S", [](Scene&) {
        auto* canvas = Canvas::CreateRoot("Canvas");
        MakeButton("Under", canvas, {0, 0}, &under);
        MakeButton("Over", canvas, {50, 0}, &over);  // drawn later, overlaps the right part
    });
    h.Load("S");
    h.Tap(540 - 80, 960);  // left part: only "Under"
    EXPECT_EQ(under, 1);
    h.Tap(540 + 20, 960);  // overlap: "Over" is on top
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
    h.Find("Over")->GetComponent<Button>()->SetInteractable(false);
    h.Tap(540 + 20, 960);
    EXPECT_EQ(over, 1);  // disabled buttons do nothing and still block
    EXPECT_EQ(under, 1);
}

TEST(UiInputTest, ReleaseOutsideTheButtonIsNoClick) {
    Harness h;
    static int n = 0;
    n = 0;
    h.Register("S", [](Scene&) { MakeButton("B", Canvas::CreateRoot("Canvas"), {0, 0}, &n); });
    h.Load("S");
    h.Down(540, 960);
    h.Up(900, 300);
    EXPECT_EQ(n, 0);
}

// The focus does not outlive its object: after a scene switch it reads as
// none, and the next press (which ends text entry) finds nothing stale.
TEST(UiInputTest, TheFocusIsGoneWithTheSceneThatHeldIt) {
    Harness h;
    static int n = 0;
    n = 0;
    h.Register("A", [](Scene&) { MakeButton("B", Canvas::CreateRoot("Canvas"), {0, 0}, &n); });
    h.Register("Other", [](Scene&) { MakeButton("C", Canvas::CreateRoot("Canvas"), {0, 0}, &n); });
    h.Load("A");
    EventSystem* es = h.engine().eventSystem();
    es->SetSelectedGameObject(h.Find("B"));
    ASSERT_EQ(es->currentSelectedGameObject(), h.Find("B"));
    h.Load("Other");
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
    h.Tap(100, 100);  // off the button: a press that clears the focus
    h.Tap(540, 960);
    EXPECT_EQ(n, 1);
}

TEST(UiInputTest, WorldTouchAreaGetsTapsThatNoUiElementTakes) {
    Harness h;
    static int n = 0;
    h.Register("S", [](Scene&) {
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 5;
        auto* tile = GameObject::Create("Tile");
        tile->transform()->SetPosition({1, 1, 0});
        tile->AddComponent<BoxCollider2D>();
        tile->AddComponent<WorldTap>();
        MakeButton("Cover", Canvas::CreateRoot("Canvas"), {0, -600}, &n);
    });
    h.Load("S");
    auto* tap = FindObjectOfType<WorldTap>();
    Vector2 c = h.CenterOf(h.Find("Tile"));
    EXPECT_NEAR(c.x, 540 + 192, 0.5);  // 1 unit = 1920 / 10 canvas units
    EXPECT_NEAR(c.y, 960 - 192, 0.5);
    h.Tap(c.x, c.y);
    EXPECT_EQ(tap->downs, 1);
    EXPECT_EQ(tap->clicks, 1);
    h.Tap(540, 960 + 600);  // on the UI button: the world does not see it
    EXPECT_EQ(tap->downs, 1);
}

TEST(UiInputTest, CanvasGroupAlphaAndBlocking) {
    Harness h;
    static int n = 0;
    n = 0;
    h.Register("S", [](Scene&) {
        auto* canvas = Canvas::CreateRoot("Canvas");
        auto* group = GameObject::CreateUI("Group", canvas);
        group->transform()->Stretch();
        auto* cg = group->AddComponent<CanvasGroup>();
        cg->alpha = 0.5f;
        MakeButton("B", group, {0, 0}, &n);
    });
    h.Load("S");
    EXPECT_FLOAT_EQ(h.Find("B")->GetComponent<Image>()->DrawColor().a, 0.5f);
    h.Find("Group")->GetComponent<CanvasGroup>()->blocksRaycasts = false;
    h.Tap(540, 960);
    EXPECT_EQ(n, 0);
}

TEST(UiInputTest, GridLayoutPlacesChildrenAfterTheLayoutPass) {
    Harness h;
    h.Register("S", [](Scene&) {
        auto* canvas = Canvas::CreateRoot("Canvas");
        auto* grid = GameObject::CreateUI("Grid", canvas);
        grid->transform()->Anchor({0.5f, 0.5f}, {0, 0}, {420, 420});
        auto* g = grid->AddComponent<GridLayoutGroup>();
        g->cellSize = {100, 100};
        g->spacing = {10, 10};
        g->padding = {5, 5, 5, 5};
        g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        g->constraintCount = 3;
        for (int i = 0; i < 5; ++i) GameObject::CreateUI(std::to_string(i), grid);
    });
    h.Load("S");
    Rect r0 = h.Find("0")->transform()->WorldRect();
    Rect r4 = h.Find("4")->transform()->WorldRect();
    // Grid's top-left is at (540-210, 960+210); padding 5.
    EXPECT_NEAR(r0.x, 335, 0.01);
    EXPECT_NEAR(r0.yMax(), 1165, 0.01);
    EXPECT_NEAR(r4.x, 335 + 110, 0.01);
    EXPECT_NEAR(r4.yMax(), 1165 - 110, 0.01);
    EXPECT_NEAR(r4.width, 100, 0.01);
}

TEST(UiInputTest, KeysAndTypedTextArriveForOneFrame) {
    Harness h;
    struct Keys : Component {
        int escapes = 0;
        std::string typed;
        void Update() override {
            if (Input::GetKeyDown(KeyCode::Escape)) ++escapes;
            typed += Input::inputString();
        }
    };
    h.Register("S", [](Scene&) { GameObject::Create("K")->AddComponent<Keys>(); });
    h.Load("S");
    h.Key(KeyCode::Escape);
    h.Type("ab");
    h.Step(3);
    auto* k = FindObjectOfType<Keys>();
    EXPECT_EQ(k->escapes, 1);
    EXPECT_EQ(k->typed, "ab");
}

// Ctrl+Z is a chord: it is never a plain Z, neither down nor up, and the
// plain key still is.
TEST(UiInputTest, ChordsAreNotPlainKeys) {
    InputState s;
    InputEvent down(InputEvent::Type::KeyDown);
    down.key = KeyCode::Z;
    down.mods = kModCtrl;
    s.BeginFrame({down});
    EXPECT_FALSE(s.GetKeyDown(KeyCode::Z));
    EXPECT_FALSE(s.GetKey(KeyCode::Z));
    EXPECT_TRUE(s.keysDownThisFrame().empty());
    EXPECT_TRUE(s.GetChordDown(KeyCode::Z, kModCtrl));
    EXPECT_FALSE(s.GetChordDown(KeyCode::Z, kModCtrl | kModShift));
    InputEvent up(InputEvent::Type::KeyUp);
    up.key = KeyCode::Z;
    s.BeginFrame({up});
    EXPECT_FALSE(s.GetKeyUp(KeyCode::Z));
    EXPECT_FALSE(s.GetChordDown(KeyCode::Z, kModCtrl));  // one frame only
    down.mods = kModNone;
    s.BeginFrame({down});
    EXPECT_TRUE(s.GetKeyDown(KeyCode::Z));
    EXPECT_FALSE(s.GetChordDown(KeyCode::Z, kModCtrl));
}

}  // namespace

namespace {

// The limit counts characters, and a cut never splits one: the text stays
// valid UTF-8 however it was typed.
TEST(UiInputTest, InputFieldLimitCountsCharactersAndNeverSplitsOne) {
    Harness h;
    h.Register("S", [](Scene&) {
        auto* g = GameObject::CreateUI("Field", Canvas::CreateRoot("Canvas"));
        g->AddComponent<Image>();
        g->AddComponent<InputField>()->characterLimit = 3;
    });
    h.Load("S");
    auto* field = FindObjectOfType<InputField>();
    field->SetText("h\xC3\xA9llo");  // "héllo"
    EXPECT_EQ(field->text(), "h\xC3\xA9l");
    field->SetText("");
    field->ActivateInputField();
    h.Type("ab");
    h.Type("\xC3\xA9");  // "é" as the third character
    h.Type("c");         // over the limit
    EXPECT_EQ(field->text(), "ab\xC3\xA9");
    field->SetText("\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC");  // four euro signs
    EXPECT_EQ(field->text(), "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC");
}

}  // namespace

namespace {

// The caret: typing goes where it stands, the arrows move it the way they
// point on screen (so in a Hebrew line Left moves towards the end of the
// text), Backspace and Delete take the character before and after it, and
// a character of several bytes is passed over whole.
TEST(UiInputTest, InputFieldCaretFollowsTheArrowsInEitherDirection) {
    using K = KeyCode;
    struct Step {
        K key = K::None;
        const char* typed = nullptr;
    };
    const std::string alef = "\xD7\x90", bet = "\xD7\x91", gimel = "\xD7\x92", dalet = "\xD7\x93";
    struct Case {
        const char* what;
        std::string start;
        std::vector<Step> steps;
        std::string text;
        size_t caret;
    };
    const Case cases[] = {
        {"left twice, then type",
         "abc",
         {{K::LeftArrow}, {K::LeftArrow}, {K::None, "X"}},
         "aXbc",
         2},
        {"backspace in the middle", "abc", {{K::LeftArrow}, {K::Backspace}}, "ac", 1},
        {"delete in the middle", "abc", {{K::LeftArrow}, {K::LeftArrow}, {K::Delete}}, "ac", 1},
        {"stops at both ends",
         "ab",
         {{K::RightArrow}, {K::LeftArrow}, {K::LeftArrow}, {K::LeftArrow}, {K::Backspace}},
         "ab",
         0},
        {"over a two-byte letter", "a\xC3\xA9", {{K::LeftArrow}, {K::None, "X"}}, "aX\xC3\xA9", 2},
        {"right-to-left: Right goes back",
         alef + bet + gimel,
         {{K::RightArrow}, {K::None, dalet.c_str()}},
         alef + bet + dalet + gimel,
         6},
        {"right-to-left: Left goes on",
         alef + bet + gimel,
         {{K::RightArrow}, {K::RightArrow}, {K::LeftArrow}, {K::Delete}},
         alef + bet,
         4},
        {"a digit first, then Hebrew",
         "1" + alef + bet,
         {{K::RightArrow}, {K::Backspace}},
         "1" + bet,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.Register("S", [](Scene&) {
            auto* g = GameObject::CreateUI("Field", Canvas::CreateRoot("Canvas"));
            g->AddComponent<Image>();
            auto* shown = GameObject::CreateUI("Shown", g)->AddComponent<Text>();
            g->AddComponent<InputField>()->textComponent = shown;
        });
        h.Load("S");
        auto* field = FindObjectOfType<InputField>();
        field->ActivateInputField();
        h.Type(c.start);
        for (const Step& s : c.steps) {
            if (s.typed)
                h.Type(s.typed);
            else
                h.Key(s.key);
        }
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->caret(), c.caret);
        // A caret that has just moved is shown where it stands.
        std::string withCaret = c.text;
        withCaret.insert(c.caret, "|");
        h.Key(K::LeftArrow);
        h.Key(K::RightArrow);
        if (field->caret() == c.caret) {
            EXPECT_EQ(h.TextOf("Shown"), withCaret);
        }
    }
}

}  // namespace
