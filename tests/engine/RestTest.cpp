// The loop's rest: after each frame the engine says how long nothing needs a
// frame (what reads the clock, what waits a frame, what is due when), so the
// window sleeps until input or the next thing due; a frame after a rest sees
// all of the time that passed, and runs what came due in it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

struct Resting : Component {
    enum class Mode { Still, ReadsTheClock, ShowsWholeSeconds } mode = Mode::Still;
    double shown = 0;
    int ran = 0;
    double ranAt = -1;
    void Update() override {
        if (mode == Mode::Still) return;
        shown += Time::deltaTime();
        if (mode == Mode::ShowsWholeSeconds) Time::NextChangeAfter(Time::UntilNextStep(shown, 1));
    }
    Routine AfterGameSeconds(float s) {
        co_await WaitForSeconds{s};
        ++ran;
        ranAt = Time::State().time;
    }
    Routine AfterRealSeconds(float s) {
        co_await WaitForSecondsRealtime{s};
        ++ran;
    }
    Routine EveryFrame() {
        for (;;) co_await NextFrame{};
    }
};

struct RestScene {
    Harness h;
    Resting* r = nullptr;
    RestScene() {
        h.Register("S", [](Scene&) { GameObject::Create("R")->AddComponent<Resting>(); });
        h.Load("S");
        h.Step(2);  // started
        r = FindObjectOfType<Resting>();
    }
    double Until() { return h.engine().SecondsUntilNeeded(); }
    // One rest as the window takes it, then the frame that ends it.
    void Rest(double seconds) {
        h.engine().NoteRest(seconds);
        h.Frame(seconds);
    }
};

struct RestFixture : ::testing::Test, RestScene {};

TEST(RestTest, SaysHowLongNothingNeedsAFrame) {
    struct Case {
        const char* what;
        std::function<void(RestScene&)> set;
        double until;
    };
    const Case cases[] = {
        {"a still scene waits for input", [](RestScene&) {}, kNever},
        {"an Update that reads the clock needs every frame",
         [](RestScene& f) { f.r->mode = Resting::Mode::ReadsTheClock; }, 0},
        {"a clock of whole seconds needs the next second",
         [](RestScene& f) {
             f.r->mode = Resting::Mode::ShowsWholeSeconds;
             f.r->shown = 0.25 - 1.0 / 60;  // 0.25 after this frame
         },
         0.75},
        {"a routine waiting half a second",
         [](RestScene& f) { f.r->StartCoroutine(f.r->AfterGameSeconds(0.5f)); }, 0.5},
        {"a game-time wait at half speed takes twice the real time",
         [](RestScene& f) {
             Time::SetTimeScale(0.5f);
             f.r->StartCoroutine(f.r->AfterGameSeconds(0.5f));
         },
         1.0},
        {"a game-time wait never comes due while time is frozen",
         [](RestScene& f) {
             Time::SetTimeScale(0);
             f.r->StartCoroutine(f.r->AfterGameSeconds(0.5f));
         },
         kNever},
        {"a real-time wait comes due while time is frozen",
         [](RestScene& f) {
             Time::SetTimeScale(0);
             f.r->StartCoroutine(f.r->AfterRealSeconds(0.5f));
         },
         0.5},
        {"a routine waiting a frame", [](RestScene& f) { f.r->StartCoroutine(f.r->EveryFrame()); },
         0},
        {"a delayed destroy",
         [](RestScene&) { engine::Destroy(GameObject::Create("Doomed"), 0.25f); }, 0.25},
        {"input this frame",
         [](RestScene& f) { f.h.backend().Push(InputEvent(InputEvent::Type::KeyDown)); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestScene f;
        ASSERT_NE(f.r, nullptr);
        c.set(f);
        f.h.Step(1);
        if (std::isinf(c.until))
            EXPECT_TRUE(std::isinf(f.Until())) << f.Until();
        else
            EXPECT_NEAR(f.Until(), c.until, 0.02);
        Time::SetTimeScale(1);
    }
}

TEST_F(RestFixture, ARoutineDueAtTRunsInTheFirstFrameAtOrAfterT) {
    r->StartCoroutine(r->AfterGameSeconds(0.5f));
    const double due = Time::State().time + 0.5;
    h.Step(1);
    const double wait = Until();
    ASSERT_GT(wait, 0.4);
    // A frame woken a little early (by input) does not run it.
    Rest(wait - 0.05);
    EXPECT_EQ(r->ran, 0);
    EXPECT_NEAR(Until(), 0.05, 1e-3);
    Rest(Until() + 1e-4);  // the window wakes at the due millisecond, not before
    EXPECT_EQ(r->ran, 1) << "the frame at the due time runs it";
    EXPECT_GE(r->ranAt, due - 1e-6);
    EXPECT_LT(r->ranAt, due + 1e-3);
}

TEST_F(RestFixture, ALongRestIsNotClampedLikeAStall) {
    r->StartCoroutine(r->AfterGameSeconds(2.0f));
    r->mode = Resting::Mode::ShowsWholeSeconds;
    h.Step(1);
    const double before = Time::State().time;
    Rest(5.0);  // rested on purpose: the clock sees all of it
    EXPECT_NEAR(Time::State().time - before, 5.0, 1e-4);
    EXPECT_EQ(r->ran, 1);
    EXPECT_NEAR(r->shown, 5.0 + 1.0 / 60, 1e-3);
    h.Frame(5.0);  // a stall of the same length is clamped
    EXPECT_NEAR(Time::State().time - before, 5.0 + Time::State().maximumDeltaTime, 1e-4);
}

// A tile that shrinks into place, then pops back in when a delayed call (not
// its own Update) switches its state: the pop needs frames to play even though
// nothing read the clock in the frame that started it.
TEST(RestTest, AnAnimatorStateStartedOutsideUpdatePlaysToItsEnd) {
    Harness h;
    h.Register("S", [](Scene&) {
        auto* a = GameObject::Create("Tile")->AddComponent<Animator>();
        a->AddState({"idle", 0.2f, false, [](GameObject& g, float t) {
                         const float s = 0.5f + 0.5f * t / 0.2f;
                         g.transform()->SetLocalScale({s, s, 1});
                     }});
        a->AddState({"end", 0.1f, false, nullptr});
        a->AddTransition({"Any", "end", "", "end", true, false});
        a->AddTransition({"Any", "idle", "", "end", false, false});
        a->SetDefaultState("idle");
    });
    h.Load("S");
    GameObject* tile = h.Find("Tile");
    auto* a = tile->GetComponent<Animator>();
    h.Step(30);
    a->SetBool("end", true);
    h.Step(30);
    ASSERT_TRUE(std::isinf(h.engine().SecondsUntilNeeded())) << "a finished clip rests";
    a->Invoke([a] { a->SetBool("end", false); }, 0.25f);
    const double due = h.engine().SecondsUntilNeeded();
    ASSERT_NEAR(due, 0.25, 0.02);
    h.engine().NoteRest(due);
    h.Frame(due);
    ASSERT_EQ(a->currentState(), "idle");
    EXPECT_EQ(h.engine().SecondsUntilNeeded(), 0) << "the new clip needs the next frame";
    for (int i = 0; i < 30 && h.engine().SecondsUntilNeeded() == 0; ++i) h.Step(1);
    EXPECT_FLOAT_EQ(tile->transform()->localScale().x, 1) << "the pop played to its end";
}

}  // namespace
