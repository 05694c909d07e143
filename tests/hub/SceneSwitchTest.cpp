// Leaving a game for the start menu on the back key, and the delayed scene
// switch of the game buttons.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "kit/BackToStartMenu.h"
#include "kit/OrbLoadLevel.h"
#include "tests/hub/HubTest.h"

using namespace engine;
using namespace tovani;

namespace {

// Both scenes are registered in the constructor, so a test can start in either one and switch to
// the other.
class SceneSwitchTest : public hubtest::HubTest {
  protected:
    SceneSwitchTest() {
        h.Register("CS_StartMenu", [](Scene&) {
            auto* g = GameObject::Create("Launcher");
            auto* load = g->AddComponent<OrbLoadLevel>();
            load->levelName = "MSGame";
        });
        h.Register("MSGame", [](Scene&) {
            GameObject::Create("Controller")->AddComponent<BackToStartMenu>();
        });
    }
};

TEST_F(SceneSwitchTest, BackKeyInAGameLandsInTheStartMenuAndKeepsPrefsAndTimeScale) {
    prefs.SetInt("TovaniSound", 1);
    h.Load("MSGame");
    // A paused game has its clock at 0: the back key must work all the same, and must leave the
    // scale as it found it.
    Time::SetTimeScale(0);
    // The number of entries shows whether leaving the game added or removed a stored key.
    auto before = prefs.Entries().size();
    h.Key(KeyCode::Escape);
    h.Step();
    EXPECT_EQ(h.SceneName(), "CS_StartMenu");
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(prefs.Entries().size(), before);
    EXPECT_EQ(prefs.GetInt("TovaniSound"), 1);
}

TEST_F(SceneSwitchTest, LoadLevelRestoresTimeScaleAndSwitchesOneSecondLater) {
    h.Load("CS_StartMenu");
    Time::SetTimeScale(0);
    FindObjectOfType<OrbLoadLevel>()->LoadLevel();
    // The scale is restored at once, before the delay runs.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    // 0.9 s and then 1.1 s in total enclose the one-second delay from both sides.
    h.StepSeconds(0.9);
    EXPECT_EQ(h.SceneName(), "CS_StartMenu");
    h.StepSeconds(0.2);
    EXPECT_EQ(h.SceneName(), "MSGame");
    // HubTest clears the recent list for each test, so this entry stems from the switch above.
    ASSERT_FALSE(Analytics::Recent().empty());
    EXPECT_EQ(Analytics::Recent().back(), "MSGame");
}

TEST_F(SceneSwitchTest, RestartLevelOpensTheCurrentSceneAgain) {
    h.Load("CS_StartMenu");
    // The scene name is the same before and after a restart, so only the object's identity can
    // prove the reload. The Ref turns false once its object is destroyed, which a plain pointer
    // could not show.
    Ref<GameObject> first = h.Find("Launcher");
    auto* load = first->GetComponent<OrbLoadLevel>();
    load->loadDelay = 0.5f;
    load->RestartLevel();
    h.StepSeconds(0.6);
    EXPECT_EQ(h.SceneName(), "CS_StartMenu");
    EXPECT_FALSE(first);                     // the old scene's object is gone...
    EXPECT_NE(h.Find("Launcher"), nullptr);  // ...and a fresh copy is there
}

}  // namespace
