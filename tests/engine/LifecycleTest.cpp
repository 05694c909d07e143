// The engine contract the games rely on: lifecycle order, destruction at the
// end of the frame, scene loads, copies of templates.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// Points at the list of the running test and is null between tests.
std::vector<std::string>* g_calls = nullptr;
void Rec(const std::string& s) {
    // The harness is destroyed after TearDown has cleared the pointer, so a callback that runs
    // during its teardown must find null here and record nothing.
    if (g_calls) g_calls->push_back(s);
}

struct Recorder : Component {
    std::string id;
    void Awake() override { Rec(id + ".Awake"); }
    void OnEnable() override { Rec(id + ".OnEnable"); }
    void Start() override { Rec(id + ".Start"); }
    void Update() override {
        // Records the first update alone, so the expected lists don't depend on how many frames
        // have run.
        if (!updatedOnce) Rec(id + ".Update");
        updatedOnce = true;
    }
    void OnDisable() override { Rec(id + ".OnDisable"); }
    void OnDestroy() override { Rec(id + ".OnDestroy"); }
    bool updatedOnce = false;
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    std::vector<std::string> calls;
    // Declared after calls, so it is destroyed first, while the list still exists.
    Harness h;
};

TEST_F(LifecycleTest, AwakeOfEveryObjectBeforeAnyStartAndStartBeforeFirstUpdate) {
    h.Register("S", [](Scene&) {
        // The id is set after AddComponent returns, yet the recorded names carry it: Awake waits
        // until the scene builder is done.
        auto* a = GameObject::Create("A")->AddComponent<Recorder>();
        a->id = "a";
        auto* b = GameObject::Create("B")->AddComponent<Recorder>();
        b->id = "b";
        auto* hidden = GameObject::Create("Hidden");
        hidden->AddComponent<Recorder>()->id = "hidden";
        // An object that is inactive when the scene starts gets no calls at all, so nothing of
        // hidden is in the expected list.
        hidden->SetActive(false);
    });
    ASSERT_TRUE(h.Load("S"));
    std::vector<std::string> expected{"a.Awake", "a.OnEnable", "b.Awake",  "b.OnEnable",
                                      "a.Start", "b.Start",    "a.Update", "b.Update"};
    EXPECT_EQ(calls, expected);

    calls.clear();
    // Activation runs Awake and OnEnable inside the call itself; the first Update waits for the
    // next frame.
    h.Find("Hidden")->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden.Awake", "hidden.OnEnable"}));
    h.Step();
    EXPECT_EQ(calls.back(), "hidden.Update");
    calls.clear();
    h.Find("Hidden")->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden.OnDisable"}));
}

TEST_F(LifecycleTest, FieldsSetByTheSceneBuilderAreSeenInAwake) {
    struct Reader : Component {
        Ref<GameObject> panel;
        bool sawPanel = false;
        void Awake() override { sawPanel = panel.get() != nullptr; }
    };
    h.Register("S", [](Scene&) {
        auto* r = GameObject::Create("R")->AddComponent<Reader>();
        // The panel is created after the Reader was added. Awake would see an empty reference if
        // it ran inside AddComponent.
        r->panel = GameObject::Create("Panel");
    });
    h.Load("S");
    EXPECT_TRUE(FindObjectOfType<Reader>()->sawPanel);
}

TEST_F(LifecycleTest, ExecutionOrderDecidesStartOrder) {
    h.Register("S", [](Scene&) {
        auto* late = GameObject::Create("Late")->AddComponent<Recorder>();
        late->id = "late";
        // Late is created first, so creation order alone would also start it first. The lower
        // executionOrder wins: -10 goes before 10.
        late->executionOrder = 10;
        auto* early = GameObject::Create("Early")->AddComponent<Recorder>();
        early->id = "early";
        early->executionOrder = -10;
    });
    h.Load("S");
    // Gives the index of the first match, or calls.size() when the entry is absent.
    auto pos = [&](const std::string& s) {
        return std::find(calls.begin(), calls.end(), s) - calls.begin();
    };
    EXPECT_LT(pos("early.Start"), pos("late.Start"));
}

TEST_F(LifecycleTest, DestroyedObjectLeavesLookupsAtOnceAndReferencesReadEmptyAfterTheFrame) {
    struct Killer : Component {
        Ref<GameObject> victim;
        bool sawAfterDestroyInFrame = false;
        // Starts at a value the test can't produce, so a 0 afterwards shows that Update really
        // ran.
        size_t childrenAfter = 99;
        void Update() override {
            if (!victim) return;
            // Has to be read before Destroy, which takes the victim out of its parent at once.
            GameObject* parent = victim->parent();
            Destroy(victim.get());
            sawAfterDestroyInFrame = victim.get() != nullptr;
            childrenAfter = parent->children().size();
            // Stops further updates, so the values seen in the frame of the destruction are kept
            // for the checks.
            SetEnabled(false);
        }
    };
    h.Register("S", [](Scene&) {
        auto* parent = GameObject::Create("Parent");
        auto* victim = GameObject::Create("Victim", parent);
        victim->AddComponent<Recorder>()->id = "victim";
        GameObject::Create("Killer")->AddComponent<Killer>()->victim = victim;
    });
    // Load has run a frame by the time it returns, so Update and the destruction at the end of
    // that frame are both over.
    h.Load("S");
    auto* killer = FindObjectOfType<Killer>();
    EXPECT_TRUE(killer->sawAfterDestroyInFrame);  // still readable during the frame
    EXPECT_EQ(killer->childrenAfter, 0u);         // but gone from the child list at once
    EXPECT_FALSE(killer->victim);                 // empty after the frame
    EXPECT_EQ(h.Find("Victim"), nullptr);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "victim.OnDestroy"), calls.end());
}

TEST_F(LifecycleTest, SceneLoadReplacesEverythingButPersistentObjects) {
    h.Register("First", [](Scene&) {
        GameObject::Create("Temp")->AddComponent<Recorder>()->id = "temp";
        auto* keeper = GameObject::Create("Keeper");
        keeper->AddComponent<Recorder>()->id = "keeper";
        DontDestroyOnLoad(keeper);
    });
    h.Register("Second", [](Scene&) { GameObject::Create("New"); });
    h.Load("First");
    // This only asks for the change. The old scene stays whole until the next step ends its frame,
    // so code after the call can still use its objects.
    SceneManager::LoadScene("Second");
    EXPECT_EQ(h.SceneName(), "First");  // replaced at the end of the frame
    h.Step();
    EXPECT_EQ(h.SceneName(), "Second");
    EXPECT_EQ(h.Find("Temp"), nullptr);
    EXPECT_NE(h.Find("Keeper"), nullptr);
    EXPECT_NE(h.Find("New"), nullptr);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "temp.OnDestroy"), calls.end());
    // The keeper is carried over as the same object: it must not be destroyed and built again.
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "keeper.OnDestroy"), calls.end());
}

TEST_F(LifecycleTest, UnknownSceneLogsAnErrorAndKeepsTheCurrentScene) {
    h.Register("Only", [](Scene&) { GameObject::Create("Here"); });
    h.Load("Only");
    // The failed request must leave the loaded scene untouched, so the name is checked before
    // anything is torn down.
    SceneManager::LoadScene("Game");
    h.Step();
    EXPECT_EQ(h.SceneName(), "Only");
    EXPECT_NE(h.Find("Here"), nullptr);
    EXPECT_TRUE(h.log().Has(
        LogLevel::Error,
        "Scene 'Game' couldn't be loaded because it has not been added to the build settings"));
}

TEST_F(LifecycleTest, InstantiateCopiesChildrenAndPointsInnerReferencesAtTheCopy) {
    struct Holder : Component {
        // label points inside the template and outside points beyond it; copying treats the two
        // differently.
        Ref<GameObject> label;
        Ref<GameObject> outside;
        int value = 0;
    };
    h.Register("S", [](Scene&) {
        auto* tmpl = GameObject::Create("Template");
        auto* label = GameObject::Create("Label", tmpl);
        auto* holder = tmpl->AddComponent<Holder>();
        holder->label = label;
        holder->outside = GameObject::Create("Outside");
        holder->value = 7;
        tmpl->SetActive(false);
    });
    h.Load("S");
    GameObject* tmpl = h.Find("Template");
    GameObject* copy = Instantiate(tmpl, static_cast<GameObject*>(nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());  // keeps the template's flag
    auto* hc = copy->GetComponent<Holder>();
    EXPECT_EQ(hc->value, 7);
    // A reference to an object within the copied tree is moved to its twin in the copy. Left
    // alone, it would make the copy change the template's label.
    EXPECT_EQ(hc->label.get(), copy->FindChild("Label"));
    EXPECT_NE(hc->label.get(), tmpl->FindChild("Label"));
    // The target is not part of the tree, so template and copy share it.
    EXPECT_EQ(hc->outside.get(), h.Find("Outside"));
}

TEST_F(LifecycleTest, FindByNamePathAndTag) {
    h.Register("S", [](Scene&) {
        auto* root = GameObject::Create("Root");
        auto* a = GameObject::Create("A", root);
        GameObject::Create("B", a)->tag = "cell";
        GameObject::Create("C", root)->tag = "cell";
        auto* off = GameObject::Create("Off", root);
        off->tag = "cell";
        off->SetActive(false);
    });
    h.Load("S");
    EXPECT_EQ(GameObject::Find("Root/A/B"), h.Find("B"));
    EXPECT_EQ(GameObject::Find("B"), h.Find("B"));
    // The harness lookup does find inactive objects, as the Hidden object in the first test shows;
    // GameObject::Find does not.
    EXPECT_EQ(GameObject::Find("Off"), nullptr);  // inactive objects are not found
    auto cells = GameObject::FindGameObjectsWithTag("cell");
    // Three objects carry the tag, but Off is inactive and drops out. B comes before C.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->name, "B");
    // A path given to a transform starts at its children, so it leaves out Root, which
    // GameObject::Find above has in its path.
    EXPECT_EQ(h.Find("Root")->transform()->Find("A/B")->gameObject()->name, "B");
}

TEST_F(LifecycleTest, ReparentKeepsWorldPositionAndSiblingIndexMoves) {
    h.Register("S", [](Scene&) {
        auto* p = GameObject::Create("P");
        p->transform()->SetPosition({10, 5, 0});
        p->transform()->SetLocalScale({2, 2, 1});
        auto* c = GameObject::Create("C");
        c->transform()->SetPosition({4, 4, 0});
        GameObject::Create("X", p);
        GameObject::Create("Y", p);
    });
    h.Load("S");
    GameObject* c = h.Find("C");
    // The world position stays and the local one is worked out again from the parent's place and
    // scale: x is (4 - 10) / 2 = -3. C joins behind X and Y, hence index 2.
    c->transform()->SetParent(h.Find("P"));
    EXPECT_NEAR(c->transform()->position().x, 4, 1e-4);
    EXPECT_NEAR(c->transform()->localPosition().x, -3, 1e-4);
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(h.Find("P")->GetChild(0), c);
}

}  // namespace
