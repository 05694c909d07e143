// Routines and time: game-time waits stop at time scale 0, real-time waits
// do not; fixed steps follow game time; a throwing routine is stopped.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

struct Waiter : Component {
    int gameTicks = 0, realTicks = 0, fixedSteps = 0, frames = 0, endOfFrame = 0;
    std::vector<std::string> order;
    // Never ends by itself: it runs until it is stopped or its owner is destroyed.
    Routine GameClock() {
        for (;;) {
            co_await WaitForSeconds{0.5f};
            ++gameTicks;
        }
    }
    Routine RealClock() {
        for (;;) {
            co_await WaitForSecondsRealtime{0.5f};
            ++realTicks;
        }
    }
    void FixedUpdate() override { ++fixedSteps; }
};

TEST(RoutineTest, GameTimeWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsRun) {
    Harness h;
    h.Register("S", [](Scene&) { GameObject::Create("W")->AddComponent<Waiter>(); });
    h.Load("S");
    auto* w = FindObjectOfType<Waiter>();
    w->StartCoroutine(w->GameClock());
    w->StartCoroutine(w->RealClock());
    // The extra 0.01 s puts the end clearly past the second tick at 1.0 s.
    h.StepSeconds(1.01);
    EXPECT_EQ(w->gameTicks, 2);
    EXPECT_EQ(w->realTicks, 2);
    Time::SetTimeScale(0);
    int fixedBefore = w->fixedSteps;
    h.StepSeconds(2.0);
    EXPECT_EQ(w->gameTicks, 2);
    // Two real seconds bring four more ticks to the two already counted.
    EXPECT_EQ(w->realTicks, 6);
    EXPECT_EQ(w->fixedSteps, fixedBefore);  // fixed steps count game time
    Time::SetTimeScale(1);
    h.StepSeconds(0.5);
    EXPECT_EQ(w->gameTicks, 3);
}

TEST(RoutineTest, FixedStepsAreCountedFromGameTime) {
    // 2.5 steps in a 0.05 s frame make a fixed step of 0.02 s. The half step left over carries
    // into the next frame; dropping it would give 40 steps in 20 frames instead of 50.
    Harness h(1, 0.05);  // 20 fps: 2.5 fixed steps a frame
    h.Register("S", [](Scene&) { GameObject::Create("W")->AddComponent<Waiter>(); });
    h.Load("S");
    auto* w = FindObjectOfType<Waiter>();
    // Loading has already run frames, so the test counts from here.
    int before = w->fixedSteps;
    h.Step(20);  // one second
    EXPECT_EQ(w->fixedSteps - before, 50);
    Time::SetTimeScale(0.5f);
    before = w->fixedSteps;
    h.Step(20);
    // At half speed 20 frames hold 0.5 s of game time, which is 25 steps of 0.02 s.
    EXPECT_EQ(w->fixedSteps - before, 25);
    Time::SetTimeScale(1);
}

TEST(RoutineTest, RunsAtOnceUpToFirstWaitAndShortWaitsResumeNextFrame) {
    Harness h;
    h.Register("S", [](Scene&) { GameObject::Create("W")->AddComponent<Waiter>(); });
    h.Load("S");
    auto* w = FindObjectOfType<Waiter>();
    int stage = 0;
    // A lambda coroutine reads its captures through the lambda object, which must still exist at
    // each resume. A temporary called in place would be gone after this statement.
    w->StartCoroutine(Routine::From([&]() -> Routine {
        stage = 1;
        // Far shorter than a 1/60 s frame, yet it still costs one: a wait never resumes in the
        // step that began it.
        co_await WaitForSeconds{0.001f};
        stage = 2;
        co_await NextFrame{};
        stage = 3;
    }));
    // StartCoroutine itself runs the routine up to its first wait, before any step.
    EXPECT_EQ(stage, 1);
    h.Step();
    EXPECT_EQ(stage, 2);
    h.Step();
    EXPECT_EQ(stage, 3);
}

TEST(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCaller) {
    Harness h;
    h.Register("S", [](Scene&) { GameObject::Create("W")->AddComponent<Waiter>(); });
    h.Load("S");
    auto* w = FindObjectOfType<Waiter>();
    std::vector<int> seen;
    auto inner = [&]() -> Routine {
        seen.push_back(1);
        co_await NextFrame{};
        seen.push_back(2);
    };
    w->StartCoroutine(Routine::From([&]() -> Routine {
        // The inner routine starts at once, which is why 1 is there before the first step. When it
        // ends, the caller goes on in the same frame, so 2 and 3 arrive together.
        co_await Routine::From(inner);
        seen.push_back(3);
    }));
    EXPECT_EQ(seen, std::vector<int>{1});
    h.Step();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(RoutineTest, StopAndOwnerDestructionEndRoutines) {
    Harness h;
    h.Register("S", [](Scene&) { GameObject::Create("W")->AddComponent<Waiter>(); });
    h.Load("S");
    auto* w = FindObjectOfType<Waiter>();
    RoutineHandle handle = w->StartCoroutine(w->GameClock());
    h.StepSeconds(0.51);
    EXPECT_EQ(w->gameTicks, 1);
    w->StopCoroutine(handle);
    h.StepSeconds(1);
    EXPECT_EQ(w->gameTicks, 1);
    w->StartCoroutine(w->GameClock());
    // The stopped routine no longer counts; this is the new one alone.
    EXPECT_EQ(h.engine().RoutineCount(), 1u);
    // No StopCoroutine this time: the routine goes with the object that owns it.
    Destroy(w->gameObject());
    h.Step(2);
    EXPECT_EQ(h.engine().RoutineCount(), 0u);
}

TEST(RoutineTest, ThrowingRoutineIsLoggedWithItsComponentAndTheLoopGoesOn) {
    Harness h;
    h.Register("S", [](Scene&) { GameObject::Create("Thrower")->AddComponent<Waiter>(); });
    h.Load("S");
    auto* w = FindObjectOfType<Waiter>();
    w->StartCoroutine(Routine::From([]() -> Routine {
        // Waits first, so the exception is thrown inside a frame of the engine and not inside
        // StartCoroutine.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }));
    // Runs on the same component as the failing routine, and its tick after 0.5 s shows that one
    // failure doesn't stop the others.
    w->StartCoroutine(w->GameClock());
    h.StepSeconds(0.6);
    EXPECT_TRUE(h.log().Contains("Routine of Waiter on 'Thrower' stopped: boom"));
    EXPECT_EQ(w->gameTicks, 1);
}

TEST(RoutineTest, InvokeRunsAfterGameDelayAndCanBeCancelled) {
    Harness h;
    h.Register("S", [](Scene&) { GameObject::Create("W")->AddComponent<Waiter>(); });
    h.Load("S");
    auto* w = FindObjectOfType<Waiter>();
    int fired = 0;
    w->Invoke([&] { ++fired; }, 1.0f);
    EXPECT_TRUE(w->IsInvoking());
    h.StepSeconds(0.9);
    EXPECT_EQ(fired, 0);
    // 0.9 + 0.2 s passes the delay of 1 s, and the call is made once.
    h.StepSeconds(0.2);
    EXPECT_EQ(fired, 1);
    w->Invoke([&] { ++fired; }, 1.0f);
    w->CancelInvoke();
    // Twice the delay goes by, so a call that had survived the cancel would have shown up.
    h.StepSeconds(2);
    EXPECT_EQ(fired, 1);
}

TEST(RoutineTest, EndOfFrameRunsAfterUpdateOfTheSameFrame) {
    struct Flag : Component {
        bool updated = false;
        void Update() override { updated = true; }
    };
    Harness h;
    h.Register("S", [](Scene&) { GameObject::Create("F")->AddComponent<Flag>(); });
    h.Load("S");
    auto* f = FindObjectOfType<Flag>();
    bool sawUpdate = false;
    uint64_t frameAtStart = Time::frameCount(), frameAtEnd = 0;
    f->StartCoroutine(Routine::From([&]() -> Routine {
        // Runs inside StartCoroutine and clears what the frames of Load have set. A true value at
        // the end of the frame can then come only from the Update of that frame.
        f->updated = false;
        co_await EndOfFrame{};
        sawUpdate = f->updated;
        frameAtEnd = Time::frameCount();
    }));
    h.Step();
    EXPECT_TRUE(sawUpdate);
    // The routine starts between frames, so the end it waits for belongs to the next one.
    EXPECT_EQ(frameAtEnd, frameAtStart + 1);
}

TEST(RoutineTest, DeltaTimesFollowTheTimeScale) {
    Harness h;
    h.Register("S", [](Scene&) {});
    h.Load("S");
    Time::SetTimeScale(0.5f);
    h.Step();
    // The harness steps 1/60 s by default, and half speed makes that 1/120 s of game time; the
    // unscaled delta keeps the full step.
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 120, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 60, 1e-6);
    Time::SetTimeScale(1);
}

}  // namespace
