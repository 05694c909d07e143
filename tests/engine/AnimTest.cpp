// Curves, the animator's triggers and state ends, and value tweens.
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ValueTween.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

TEST(AnimTest, CurvesHitTheirKeysAndMayOvershootUnclamped) {
    AnimationCurve lin = AnimationCurve::Linear();
    EXPECT_FLOAT_EQ(lin.Evaluate(0.25f), 0.25f);
    // Past the last key the curve holds its last value.
    EXPECT_FLOAT_EQ(lin.Evaluate(2), 1);
    AnimationCurve ease = AnimationCurve::EaseInOut();
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    AnimationCurve over = AnimationCurve::Overshoot(1.2f);
    EXPECT_NEAR(over.Evaluate(0.7f), 1.2f, 1e-5);
    EXPECT_FLOAT_EQ(over.Evaluate(1), 1);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 1), 1, 1e-5);
}

TEST(AnimTest, TriggerMovesBetweenStatesAndClipsEndOnGameTime) {
    Harness h;
    h.Register("S", [](Scene&) {
        auto* g = GameObject::Create("Tile");
        auto* a = g->AddComponent<Animator>();
        a->AddState({"Idle", 1, true, nullptr});
        a->AddState({"Merge", 0.2f, false, [](GameObject& o, float t) {
                         // The state hands over its time in seconds. The scale climbs from 1 to
                         // 1.2 at 0.1 s and is back at 1 at 0.2 s, the length of the state.
                         float s = 1 + 0.2f * (t < 0.1f ? t / 0.1f : (0.2f - t) / 0.1f);
                         o.transform()->SetLocalScale({s, s, 1});
                     }});
        // "Any" lets the trigger start the merge from whatever state is playing. The second
        // transition names no trigger: it is taken when the Merge clip has run out.
        a->AddTransition({"Any", "Merge", "Merge", "", true, false});
        a->AddTransition({"Merge", "Idle", "", "", true, true});
    });
    h.Load("S");
    auto* a = h.Find("Tile")->GetComponent<Animator>();
    EXPECT_EQ(a->currentState(), "Idle");
    a->SetTrigger("Merge");
    EXPECT_EQ(a->currentState(), "Merge");
    h.StepSeconds(0.1);
    EXPECT_GT(h.Find("Tile")->transform()->localScale().x, 1.15f);
    Time::SetTimeScale(0);
    h.StepSeconds(1);
    EXPECT_EQ(a->currentState(), "Merge");  // frozen with game time
    Time::SetTimeScale(1);
    // 0.1 s was played before the freeze, so this step carries the clip past its 0.2 s end.
    h.StepSeconds(0.2);
    EXPECT_EQ(a->currentState(), "Idle");
}

TEST(AnimTest, ValueTweenReachesItsEndAndCallsCompletion) {
    Harness h;
    h.Register("S", [](Scene&) { GameObject::Create("T")->AddComponent<Animator>(); });
    h.Load("S");
    auto* owner = h.Find("T")->GetComponent<Animator>();
    float seen = -1;
    bool done = false;
    TweenOptions opt;
    opt.ease = Ease::OutQuad;
    opt.onComplete = [&] { done = true; };
    TweenValue(
        *owner, 10, 20, 0.5f, [&](float v) { seen = v; }, opt);
    // The frame that starts it already shows it a frame's step on its way.
    EXPECT_GT(seen, 10);
    EXPECT_LT(seen, 11);
    h.StepSeconds(0.25);
    EXPECT_GT(seen, 15);  // OutQuad is past halfway at half time
    EXPECT_FALSE(done);
    h.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(seen, 20);
    EXPECT_TRUE(done);
}

// A looping state wraps a far-off time in one step: stepping it off by a
// clip length at a time would never end once the length is below the
// float spacing at that time.
TEST(AnimTest, LoopingStateWrapsAFarTimeAtOnce) {
    Harness h;
    h.Register("S", [](Scene&) {
        auto* a = GameObject::Create("Spinner")->AddComponent<Animator>();
        a->AddState({"Spin", 0.5f, true, nullptr});
    });
    h.Load("S");
    auto* a = h.Find("Spinner")->GetComponent<Animator>();
    // Floats near 1e9 are 64 apart, so taking 0.5 off leaves the number unchanged.
    a->Play("Spin", 1e9f);
    h.Step();
    EXPECT_GE(a->stateTime(), 0.f);
    EXPECT_LT(a->stateTime(), 0.5f);
    // Playing backwards from a negative time must also land in [0, 0.5). A plain remainder keeps
    // the sign of the time, so it would not be enough here.
    a->speed = -1;
    a->Play("Spin", -1e9f);
    h.Step();
    EXPECT_GE(a->stateTime(), 0.f);
    EXPECT_LT(a->stateTime(), 0.5f);
}
