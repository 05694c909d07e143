// The minesweeper's event hub: listeners in order, dead ones skipped, whole
// types removed, the map cleaned, and the hub's own game-over flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "games/minesweeper/scene/GameManagerMS.h"

namespace minesweeper {
namespace {

using Calls = std::vector<std::string>;

// A listener that only writes down what it was told. It is a component as well, so a test can
// destroy it with its object.
class Probe : public engine::Component, public IListener {
  public:
    std::string label;
    Calls* calls = nullptr;
    void OnEvent(EVENT_TYPE type, engine::Component* sender, const std::any& param) override {
        // Builds "label:type", then the bool and the sender's name if present: "a:2:true:b" is
        // probe a hearing type 2 with true from b. The type is the enum's number, so reordering
        // EVENT_TYPE changes the expected strings.
        std::string entry = label + ":" + std::to_string(static_cast<int>(type));
        // The pointer form of any_cast gives null for an empty or non-bool parameter instead of
        // throwing.
        if (const bool* b = std::any_cast<bool>(&param)) entry += *b ? ":true" : ":false";
        if (sender) entry += ":" + sender->name();
        calls->push_back(entry);
    }
};

struct HubScene {
    engine::testing::Harness h{1};
    Calls calls;
    GameManagerMS* hub = nullptr;
    Probe* a = nullptr;
    Probe* b = nullptr;

    HubScene() {
        h.Register("Hub", [this](engine::Scene&) {
            hub = engine::GameObject::Create("GameManagerMS")->AddComponent<GameManagerMS>();
            a = MakeProbe("a");
            b = MakeProbe("b");
        });
        // Loading runs the builder above, which fills hub, a and b; the tests use these pointers
        // without checking them.
        h.Load("Hub");
    }
    Probe* MakeProbe(const std::string& label) {
        auto* p = engine::GameObject::Create(label)->AddComponent<Probe>();
        p->label = label;
        p->calls = &calls;
        return p;
    }
};

TEST(GameManagerMSHub, CallsListenersInOrderWithSenderAndParameter) {
    HubScene s;
    // b is added before a, against their order of creation, so the log shows that the order of
    // adding decides.
    s.hub->AddListener(EVENT_TYPE::EXPLODE, s.b);
    s.hub->AddListener(EVENT_TYPE::EXPLODE, s.a);
    s.hub->AddListener(EVENT_TYPE::GAMEOVER, s.a);
    s.hub->PostNotification(EVENT_TYPE::EXPLODE, s.a);
    s.hub->PostNotification(EVENT_TYPE::GAMEOVER, s.b, true);
    s.hub->PostNotification(EVENT_TYPE::PAUSE, s.a);  // nobody listens
    EXPECT_EQ(s.calls, (Calls{"b:3:a", "a:3:a", "a:2:true:b"}));
    // The hub listens to GAMEOVER itself from its start.
    EXPECT_TRUE(s.hub->IsGameOver);
    ASSERT_EQ(s.hub->listeners[EVENT_TYPE::GAMEOVER].size(), 2u);
    // The hub added itself at its start, before the test added a, so it comes first.
    EXPECT_EQ(s.hub->listeners[EVENT_TYPE::GAMEOVER].front().listener, s.hub);
}

TEST(GameManagerMSHub, DestroyedListenersAreSkippedAndCleanedAway) {
    HubScene s;
    s.hub->AddListener(EVENT_TYPE::EXPLODE, s.a);
    s.hub->AddListener(EVENT_TYPE::EXPLODE, s.b);
    s.hub->AddListener(EVENT_TYPE::RESUME, s.b);
    engine::Destroy(s.b->gameObject());
    // Destroy takes effect at the end of the frame, but a pending one is not called either.
    s.hub->PostNotification(EVENT_TYPE::EXPLODE, nullptr);
    s.h.Step();
    s.hub->PostNotification(EVENT_TYPE::EXPLODE, nullptr);
    EXPECT_EQ(s.calls, (Calls{"a:3", "a:3"}));

    s.hub->RemoveRedundancies();
    // Uses count because operator[] would itself create the missing entry.
    EXPECT_EQ(s.hub->listeners.count(EVENT_TYPE::RESUME), 0u)
        << "a type left with no listener is dropped";
    ASSERT_EQ(s.hub->listeners[EVENT_TYPE::EXPLODE].size(), 1u);

    s.hub->RemoveEvent(EVENT_TYPE::EXPLODE);
    // Probe a is still alive, so the unchanged log size shows that its whole type was removed.
    s.hub->PostNotification(EVENT_TYPE::EXPLODE, nullptr);
    EXPECT_EQ(s.calls.size(), 2u);
}

TEST(GameManagerMSHub, RestartClearsGameOverAndFlagModeAndReopensTheGame) {
    HubScene s;
    bool opened = false;
    // Gives Restart a scene to open under the game's name; the builder only notes that it ran.
    s.h.Register(kMSGameScene, [&](engine::Scene&) { opened = true; });
    s.hub->IsGameOver = true;
    s.hub->IsFlagMode = true;
    s.hub->Restart();
    EXPECT_FALSE(s.hub->IsGameOver);
    EXPECT_FALSE(s.hub->IsFlagMode);
    // The flags are already cleared above; the scene opens with this step.
    s.h.Step();
    EXPECT_TRUE(opened);
    EXPECT_EQ(s.h.SceneName(), kMSGameScene);
}

}  // namespace
}  // namespace minesweeper
