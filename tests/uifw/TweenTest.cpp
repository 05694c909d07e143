// Tweens: timing on the wall clock, easing, the three loop types, retargeting
// and the property each kind writes.
#include <gtest/gtest.h>

#include "UifwFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/World.h"
#include "uifw/Tween.h"

using namespace engine;
using tovani::uifw::Tween;
using Style = Tween::TweenStyle;
using Loop = Tween::LoopType;
using Kind = Tween::TweenType;

namespace {

// Checks tweens by moving a hand-set wall clock and reading back the property written. A test
// creates a tween, calls At() once so that the tween takes its start time from that frame, then
// calls At() with later times and compares the result with a value worked out by hand. The opening
// At() matters: without it, the next frame would become the start of the run. At() takes absolute
// milliseconds, not steps, and SetUp's scene supplies a UI panel and a plain object shared by the
// tests.
class TweenTest : public uifw_test::ManualClockTest {
  protected:
    void SetUp() override {
        LoadScene([](Scene&) {
            auto* canvas = Canvas::CreateRoot("Canvas");
            GameObject::CreateUI("Panel", canvas)->AddComponent<Image>();
            GameObject::Create("Thing");
        });
        // The objects can be looked up only now, because the build function runs while LoadScene
        // is loading the scene.
        panel = h.Find("Panel");
        thing = h.Find("Thing");
    }
    float PanelX() const { return panel->transform()->anchoredPosition.x; }

    GameObject* panel = nullptr;
    GameObject* thing = nullptr;
};

TEST_F(TweenTest, StylesEaseAsCubicsOverTheDuration) {
    struct Case {
        Style style;
        float quarter, half;
    };
    // With t the elapsed share of the run, ease-in is t cubed and ease-out is 1 - (1 - t) cubed. A
    // quarter of the way from 0 to 100 they give 1.5625 and 57.8125, against 25 for linear.
    const Case cases[] = {
        {Style::Linear, 25.f, 50.f},
        {Style::EaseIn, 100 * 0.25f * 0.25f * 0.25f, 12.5f},
        {Style::EaseOut, 100 * (1 - 0.75f * 0.75f * 0.75f), 87.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        // The clock carries on from one case to the next, so times are taken relative to it: the
        // first case runs from 0 to 1000, the second from 1000 to 2000.
        double t0 = Now();
        Tween::PositionX(panel, c.style, 0, 100, 1000)->SetUseRectTransform(true);
        At(t0);  // first frame: the clock starts, the start value is written
        EXPECT_FLOAT_EQ(PanelX(), 0);
        At(t0 + 250);
        EXPECT_NEAR(PanelX(), c.quarter, 1e-3);
        At(t0 + 500);
        EXPECT_NEAR(PanelX(), c.half, 1e-3);
        At(t0 + 1000);
        EXPECT_FLOAT_EQ(PanelX(), 100);
        EXPECT_EQ(Tween::GetTween(panel, Kind::PositionX), nullptr);
        h.Step();  // the ended tween is removed at the end of its frame
        panel->transform()->anchoredPosition.x = 0;
    }
}

// The 5000 ms wait is longer than the 1000 ms run. A clock started at creation would already have
// finished, leaving the panel at 100 instead of 0.
TEST_F(TweenTest, ClockStartsOnTheFirstFrameNotAtCreation) {
    Tween* t = Tween::PositionX(panel, Style::Linear, 0, 100, 1000)->SetUseRectTransform(true);
    now_ += 5000;  // time passes before the tween's first frame
    At(Now());
    EXPECT_DOUBLE_EQ(t->startTime, now_);
    EXPECT_DOUBLE_EQ(t->endTime, now_ + 1000);
    EXPECT_FLOAT_EQ(PanelX(), 0);
}

TEST_F(TweenTest, RunsOnWallClockAndIgnoresTheTimeScale) {
    Tween::PositionX(panel, Style::Linear, 0, 100, 1000)->SetUseRectTransform(true);
    At(0);
    Time::SetTimeScale(0);
    At(500);
    EXPECT_FLOAT_EQ(PanelX(), 50);  // the game clock is frozen, the tween is not
    Time::SetTimeScale(1);
    // Two seconds would be enough to finish the 1000 ms run if frame time counted; since now_
    // stays at 500 ms, the panel stays at 50.
    h.StepSeconds(2);  // game and real frame time pass, the wall clock does not
    EXPECT_FLOAT_EQ(PanelX(), 50);
    At(1000);
    EXPECT_FLOAT_EQ(PanelX(), 100);
}

TEST_F(TweenTest, NoneEndsExactlyAndCallsBackOnceWithTheBundle) {
    int calls = 0;
    GameObject* seen = nullptr;
    size_t bundled = 0;
    bool endedBeforeCallback = false;
    Tween* t = Tween::PositionX(panel, Style::EaseOut, 0, 77, 300)->SetUseRectTransform(true);
    t->SetFinishCallback(
        [&](GameObject* g, const Tween::Objects& objects) {
            ++calls;
            seen = g;
            bundled = objects.size();
            // Looked up from inside the callback, to show that the tween already counts as ended
            // there although its component is removed only later in the frame.
            endedBeforeCallback = Tween::GetTween(g, Kind::PositionX) == nullptr;
        },
        {thing, panel});
    // The Ref turns false once the tween is destroyed, so the test can check removal without
    // touching the raw pointer t afterwards.
    Ref<Tween> ref(t);
    At(0);
    At(299);
    EXPECT_EQ(calls, 0);
    // This frame comes 150 ms after the end of the 300 ms run, and the value must still stop at
    // exactly 77.
    At(450);
    EXPECT_FLOAT_EQ(PanelX(), 77);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(endedBeforeCallback);
    EXPECT_EQ(seen, panel);
    EXPECT_EQ(bundled, 2u);
    EXPECT_FALSE(ref);  // removed at the end of its last frame
    At(900);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(panel->GetComponents<Tween>().empty());
}

TEST_F(TweenTest, ResetLoopRestartsFromTheStartValue) {
    int calls = 0;
    Tween* t = Tween::ScaleX(thing, Style::Linear, 1, 3, 100, Loop::Reset);
    t->SetFinishCallback([&](GameObject*, const Tween::Objects&) { ++calls; });
    At(0);
    At(130);  // end of run 1: back to the start, clock restarted now
    EXPECT_FLOAT_EQ(thing->transform()->localScale().x, 1);
    EXPECT_DOUBLE_EQ(t->startTime, now_);
    EXPECT_EQ(calls, 1);
    // The second run counts from 130, so 180 is half-way and the scale is 1 + 2 * 0.5 = 2. Had the
    // 30 ms overrun been carried over, it would be 2.6.
    At(180);
    EXPECT_FLOAT_EQ(thing->transform()->localScale().x, 2);
    EXPECT_FALSE(t->isDestroyed);
}

TEST_F(TweenTest, ReverseLoopSwapsStartAndEnd) {
    Tween* t = Tween::PositionY(panel, Style::Linear, 0, 40, 100, false, Loop::Reverse)
                   ->SetUseRectTransform(true);
    At(0);
    At(100);
    EXPECT_FLOAT_EQ(panel->transform()->anchoredPosition.y, 40);
    EXPECT_FLOAT_EQ(t->fromValue, 40);
    EXPECT_FLOAT_EQ(t->toValue, 0);
    // Now three quarters through the way back from 40 to 0, which leaves 10. The end of this run
    // at 200 swaps the values again, so toValue returns to 40.
    At(175);
    EXPECT_FLOAT_EQ(panel->transform()->anchoredPosition.y, 10);
    At(200);
    EXPECT_FLOAT_EQ(panel->transform()->anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(t->toValue, 40);
}

TEST_F(TweenTest, RetargetingARunningTweenKeepsItsClock) {
    Tween* first = Tween::PositionX(panel, Style::Linear, 0, 100, 1000)->SetUseRectTransform(true);
    At(0);
    At(500);
    ASSERT_FLOAT_EQ(PanelX(), 50);
    double start = first->startTime, end = first->endTime;
    // The same kind on the same object returns the running tween with new values.
    // SetUseRectTransform isn't repeated, as the setting made on the first call still holds.
    Tween* again = Tween::PositionX(panel, Style::Linear, 0, 300, 1000);
    EXPECT_EQ(again, first);
    EXPECT_EQ(panel->GetComponents<Tween>().size(), 1u);
    // The clock stands still, but a frame is needed for the new course to be written: half of 0 to
    // 300 is 150.
    At(500);
    EXPECT_DOUBLE_EQ(again->startTime, start);
    EXPECT_DOUBLE_EQ(again->endTime, end);
    EXPECT_FLOAT_EQ(PanelX(), 150);  // half-way on the new course, not restarted
    At(1000);
    EXPECT_FLOAT_EQ(PanelX(), 300);
}

TEST_F(TweenTest, EndedTweensAreNotReusedAndCallbacksCanChain) {
    // A callback that starts the next run of the same kind gets a fresh tween.
    Tween::PositionX(panel, Style::Linear, 0, 10, 100)
        ->SetUseRectTransform(true)
        ->SetFinishCallback([](GameObject* g, const Tween::Objects&) {
            Tween::PositionX(g, Style::Linear, 10, 20, 100)->SetUseRectTransform(true);
        });
    At(0);
    At(100);
    // The callback ran during the frame at 100, so the lookup must skip the ended tween and find
    // the new one; a fromValue of 10 rather than 0 tells them apart.
    Tween* second = Tween::GetTween(panel, Kind::PositionX);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->fromValue, 10);
    At(150);  // the chained tween's first frame
    At(200);
    EXPECT_FLOAT_EQ(PanelX(), 15);
    At(250);
    EXPECT_FLOAT_EQ(PanelX(), 20);
}

// Removal leaves the property where the last frame put it: 20 after 200 of 1000 ms. It neither
// jumps to the end value nor goes on to the 80 due at 800.
TEST_F(TweenTest, RemoveTweenStopsIt) {
    Tween::PositionX(panel, Style::Linear, 0, 100, 1000)->SetUseRectTransform(true);
    At(0);
    At(200);
    Tween::RemoveTween(panel, Kind::PositionX);
    EXPECT_EQ(Tween::GetTween(panel, Kind::PositionX), nullptr);
    At(800);
    EXPECT_FLOAT_EQ(PanelX(), 20);
}

TEST_F(TweenTest, EachKindWritesItsProperty) {
    auto* canvas = h.Find("Canvas");
    auto* holder = GameObject::CreateUI("Holder", canvas);
    // Shifts the parent, so the child's local x is counted from a displaced origin and the local
    // flag of PositionX has something to prove.
    holder->transform()->anchoredPosition = {100, 0};
    auto* child = GameObject::CreateUI("Child", holder);
    auto* image = child->AddComponent<Image>();
    auto* label = GameObject::CreateUI("Label", canvas)->AddComponent<Text>();
    auto* box = GameObject::CreateUI("Box", canvas);
    auto* group = box->AddComponent<CanvasGroup>();
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    auto* spin = GameObject::Create("Spin");
    spin->transform()->SetPosition({1, 0, 0});
    const Color red = Color::red(), blue{0, 0, 1, 1};

    // Tweens of different kinds can run side by side on one object: four on the child here and
    // three on the box below.
    Tween::PositionX(child, Style::Linear, 0, 20, 100, /*local*/ true);
    Tween::PositionY(child, Style::Linear, 0, 30, 100);  // world position
    Tween::ScaleY(child, Style::Linear, 1, 2, 100);
    Tween::ScaleZ(child, Style::Linear, 1, 4, 100);
    Tween::Colour(image, Style::Linear, red, blue, 100);
    Tween::Colour(label, Style::Linear, blue, red, 100);
    Tween::Colour(sprite, Style::Linear, red, blue, 100);
    Tween::CanvasGroupAlpha(group, Style::Linear, 1, 0, 100);
    Tween::Width(box, Style::Linear, 100, 300, 100);
    Tween::PivotY(box, Style::Linear, 0.5f, 1, 100);
    Tween::RotationZ(box, Style::Linear, 0, 90, 100);
    // Rotation about a point: a quarter turn around the origin.
    auto* around = spin->AddComponent<Tween>();
    // Set up by hand as a plain component, so its kind, values and duration must be in place
    // before the first frame. The point (1, 0) turned by 90 degrees about the origin lands on (0,
    // 1).
    around->tweenType = Kind::RotationPoint;
    around->fromValue = 0;
    around->toValue = 90;
    around->duration = 100;
    At(0);
    // Each tween here lasts 100 ms, so this single frame brings them all to their end values.
    At(100);

    EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 20);
    EXPECT_NEAR(child->transform()->position().y, 30, 1e-3);
    EXPECT_FLOAT_EQ(child->transform()->localScale().y, 2);
    EXPECT_FLOAT_EQ(child->transform()->localScale().z, 4);
    EXPECT_EQ(image->color, blue);
    EXPECT_EQ(label->color, red);
    EXPECT_EQ(sprite->color, blue);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(box->transform()->rect().width, 300);
    EXPECT_FLOAT_EQ(box->transform()->pivot.y, 1);
    EXPECT_FLOAT_EQ(box->transform()->localRotation(), 90);
    EXPECT_NEAR(spin->transform()->position().x, 0, 1e-4);
    EXPECT_NEAR(spin->transform()->position().y, 1, 1e-4);
}

TEST_F(TweenTest, CurveReplacesTheStyle) {
    Tween::PositionX(panel, Style::Linear, 0, 100, 100)
        ->SetUseRectTransform(true)
        ->SetAnimationCurve([](float t) { return t < 0.5f ? 0.f : 1.2f; });
    At(0);
    At(40);
    EXPECT_FLOAT_EQ(PanelX(), 0);
    At(60);
    EXPECT_FLOAT_EQ(PanelX(), 120);  // curves may overshoot
    At(100);
    EXPECT_FLOAT_EQ(PanelX(), 100);  // a run still ends on the exact end value
}

TEST_F(TweenTest, ManualResetReverseAndLerpT) {
    Tween* t = Tween::PositionX(panel, Style::EaseIn, 0, 100, 1000)->SetUseRectTransform(true);
    At(0);
    At(500);
    EXPECT_FLOAT_EQ(t->GetLerpT(), 0.125f);
    // From here on no frame is run: SetToValue, Reverse and Reset take effect at once. Reverse
    // swaps the two values and restarts the clock at now_, which is why GetLerpT drops from 0.125
    // to 0.
    t->SetToValue();
    EXPECT_FLOAT_EQ(PanelX(), 100);
    t->Reverse();
    EXPECT_DOUBLE_EQ(t->startTime, now_);
    EXPECT_FLOAT_EQ(t->fromValue, 100);
    EXPECT_FLOAT_EQ(t->GetLerpT(), 0);
    t->Reset();
    EXPECT_FLOAT_EQ(PanelX(), 100);  // the start value, which is now 100
}

}  // namespace
