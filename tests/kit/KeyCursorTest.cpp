// The keyboard cursor and key questions games share, Return on a panel's
// default button, and Return on the in-app dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dialogs/DialogLayer.h"
#include "engine/input/Input.h"
#include "engine/services/Alert.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Controls.h"
#include "kit/KeyCursor.h"

namespace tovani::kit {
namespace {

using engine::InputEvent;
using engine::InputState;
using engine::KeyCode;

// One frame with these keys pressed, in order.
InputState Pressed(const std::vector<KeyCode>& keys) {
    // All the keys go into a single BeginFrame, so they count as pressed in the same frame,
    // repeats included. The result is a separate InputState, which lets the key functions be
    // tested without a running scene.
    std::vector<InputEvent> events;
    for (KeyCode k : keys) {
        InputEvent e(InputEvent::Type::KeyDown);
        e.key = k;
        events.push_back(e);
    }
    InputState s;
    s.BeginFrame(events);
    return s;
}

TEST(KeyCursor, ArrowsStepStopAtTheEdgesAndFollowTheBoardsAxes) {
    struct Case {
        const char* name;
        ArrowSteps steps;
        GridCell start;
        std::vector<KeyCode> keys;
        GridCell end;
    };
    ArrowSteps sideways;  // rows across the screen, columns upwards
    sideways.up = {0, 1};
    sideways.down = {0, -1};
    sideways.left = {-1, 0};
    sideways.right = {1, 0};
    // With the default steps, down raises the first number of a cell and right the second. The
    // board is 3 by 4, so the far corner is {2, 3}.
    const Case cases[] = {
        {"down and right", {}, {0, 0}, {KeyCode::DownArrow, KeyCode::RightArrow}, {1, 1}},
        {"stops at the top-left corner",
         {},
         {0, 0},
         {KeyCode::UpArrow, KeyCode::LeftArrow},
         {0, 0}},
        {"stops at the far edge",
         {},
         {2, 3},
         {KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::RightArrow},
         {2, 3}},
        {"every press of the frame counts",
         {},
         {0, 0},
         {KeyCode::RightArrow, KeyCode::RightArrow},
         {0, 2}},
        {"a sideways board: up raises the column", sideways, {1, 1}, {KeyCode::UpArrow}, {1, 2}},
        {"a sideways board: right raises the row", sideways, {1, 1}, {KeyCode::RightArrow}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyCursor k(3, 4, c.steps);
        k.MoveTo(c.start);
        EXPECT_FALSE(k.shown());
        // The result says that an arrow was pressed, not that the cursor moved: it is true in the
        // corner cases too. Any arrow also makes the cursor visible, even when it is stopped at an
        // edge.
        EXPECT_TRUE(k.ReadArrows(Pressed(c.keys)));
        EXPECT_TRUE(k.shown());
        EXPECT_EQ(k.cell(), c.end);
    }
}

TEST(KeyCursor, OtherKeysLeaveItAloneAndMoveToClampsOntoTheBoard) {
    KeyCursor k(3, 3);
    EXPECT_FALSE(k.ReadArrows(Pressed({KeyCode::Space, KeyCode::A, KeyCode::Alpha5})));
    EXPECT_FALSE(k.shown());
    // Each axis is clamped by itself: on a 3 by 3 board -4 becomes 0 and 10 becomes 2. Moving does
    // not show the cursor unless the second argument asks for it.
    k.MoveTo({-4, 10});
    EXPECT_EQ(k.cell(), (GridCell{0, 2}));
    k.MoveTo({1, 1}, true);
    EXPECT_TRUE(k.shown());
    // A board of no size still has one cell to stand on.
    KeyCursor empty(0, -2);
    // Sizes of 0 and -2 both count as 1, so {5, 5} lands on {0, 0}. The step below would leave
    // that one cell and is refused with false.
    empty.MoveTo({5, 5});
    EXPECT_EQ(empty.cell(), (GridCell{0, 0}));
    EXPECT_FALSE(empty.Step({1, 0}));
}

TEST(KeyQuestions, ActivateDigitAndClear) {
    EXPECT_TRUE(ActivatePressed(Pressed({KeyCode::Space})));
    EXPECT_TRUE(ActivatePressed(Pressed({KeyCode::Return})));
    EXPECT_FALSE(ActivatePressed(Pressed({KeyCode::F})));
    // The A is skipped and the 7 wins because it was pressed before the 3; a scan of the digits
    // from 1 upwards would give 3. Zero is the answer for "no digit".
    EXPECT_EQ(DigitPressed(Pressed({KeyCode::A, KeyCode::Alpha7, KeyCode::Alpha3})), 7);
    EXPECT_EQ(DigitPressed(Pressed({KeyCode::Alpha0})), 0) << "0 is no digit to write";
    EXPECT_EQ(DigitPressed(Pressed({})), 0);
    EXPECT_TRUE(ClearPressed(Pressed({KeyCode::Backspace})));
    EXPECT_TRUE(ClearPressed(Pressed({KeyCode::Delete})));
    EXPECT_FALSE(ClearPressed(Pressed({KeyCode::Escape})));
}

// Records whether the keys were free to a game in each frame Return went down.
class KeyWatcher : public engine::Component {
  public:
    std::vector<bool> freeOnReturn;
    void Update() override {
        // Frames without a Return add nothing, so entry n belongs to the n-th Return the watcher
        // saw, whatever other keys came between.
        if (engine::Input::GetKeyDown(KeyCode::Return)) freeOnReturn.push_back(KeysFreeForGame());
    }
};

// A scene with a dialog layer, a panel whose default button counts its presses, and the watcher.
// The builder captures this object and fills in its pointers during Load, so they can be used once
// the constructor is done. Inside this namespace the name hides engine::Scene, which is therefore
// written in full.
struct Scene {
    engine::testing::Harness h;
    int pressed = 0;
    engine::GameObject* panel = nullptr;
    KeyWatcher* watcher = nullptr;

    Scene() {
        h.Register("S", [this](engine::Scene&) {
            engine::DialogLayer::Ensure();
            engine::GameObject* canvas = engine::Canvas::CreateRoot("C");
            panel = engine::GameObject::CreateUI("panel", canvas);
            auto* b = engine::GameObject::CreateUI("ok", panel)->AddComponent<engine::Button>();
            b->onClick.AddListener([this] { ++pressed; });
            SetDefaultButton(panel, b);
            panel->SetActive(false);
            // Made after the panel, so it reads the keys after the panel in each frame (a
            // game that runs before it checks its own open panels).
            watcher = engine::GameObject::Create("watcher")->AddComponent<KeyWatcher>();
        });
        // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed load
        // is only recorded here.
        EXPECT_TRUE(h.Load("S"));
    }
    // Pending alerts are shared by the whole program, not held by the scene. Clearing them keeps
    // an unanswered one from appearing in the next test.
    ~Scene() { engine::Alert::Clear(); }
};

TEST(DefaultButton, ReturnPressesItOnlyWhileThePanelShows) {
    Scene s;
    s.h.Key(KeyCode::Return);
    EXPECT_EQ(s.pressed, 0) << "hidden panel";
    s.panel->SetActive(true);
    s.h.Step();
    s.h.Key(KeyCode::Space);
    EXPECT_EQ(s.pressed, 0) << "only Return";
    s.h.Key(KeyCode::Return);
    EXPECT_EQ(s.pressed, 1);
    // Two Returns and one Space were pressed, and only the Returns count: entry 0 is the one with
    // the panel hidden, entry 1 the one that the panel used.
    ASSERT_EQ(s.watcher->freeOnReturn.size(), 2u);
    EXPECT_TRUE(s.watcher->freeOnReturn[0]);
    EXPECT_FALSE(s.watcher->freeOnReturn[1]) << "the panel took that Return";
}

TEST(DialogKeys, ReturnPressesTheAlertsPositiveButtonAndNotTheGameBeneath) {
    Scene s;
    // The panel is up as well, so two default buttons could answer the same Return and the test
    // shows which one does.
    s.panel->SetActive(true);
    int accepted = 0, neutral = 0;
    engine::Alert::Show(
        "NOTICE", "Read this.", "ACCEPT", [&] { ++accepted; }, "MORE", [&] { ++neutral; });
    // The alert is only queued by Show; the dialog needs frames to put its panel on screen before
    // a key can reach it.
    s.h.Step(2);
    ASSERT_TRUE(s.h.IsActive("AlertPanel"));
    s.h.Key(KeyCode::Return);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(neutral, 0);
    EXPECT_EQ(s.pressed, 0) << "the panel under the dialog keeps still";
    EXPECT_EQ(engine::Alert::Pending(), nullptr);
    s.h.Step(2);
    EXPECT_FALSE(s.h.IsActive("AlertPanel"));
    ASSERT_FALSE(s.watcher->freeOnReturn.empty());
    // The dialog is gone by now, but this entry was recorded in the frame of the Return that
    // answered it, and in that frame the game was not to use the key.
    EXPECT_FALSE(s.watcher->freeOnReturn.back());

    // Escape is not an answer; the next Return, with no dialog up, is the panel's.
    engine::Alert::Show("OK?", "Fine.", "OK", [&] { ++accepted; });
    s.h.Step(2);
    s.h.Key(KeyCode::Escape);
    EXPECT_NE(engine::Alert::Pending(), nullptr);
    s.h.Key(KeyCode::Return);
    EXPECT_EQ(accepted, 2);
    // These frames let the dialog close. The next Return then raises the panel's count to 1 and
    // leaves accepted at 2.
    s.h.Step(2);
    s.h.Key(KeyCode::Return);
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(s.pressed, 1);
}

}  // namespace
}  // namespace tovani::kit
