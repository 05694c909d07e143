// The shared sound pieces: the scene singleton, the one-channel effect
// player and its button pair, the cross-scene music, the toggle button and
// the one-shot player.
#include <gtest/gtest.h>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "kit/OrbGlobalMusic.h"
#include "kit/OrbPlaySound.h"
#include "kit/OrbToggleSound.h"
#include "kit/PrefKeys.h"
#include "kit/SoundButtonMS.h"
#include "kit/SoundManagerMS.h"
#include "tests/hub/HubTest.h"

using namespace engine;
using namespace tovani;

namespace {

// The setting TovaniSound is stored reversed: 0 means sound on, 1 means sound off, and a missing
// key counts as on.
class SoundTest : public hubtest::HubTest {
  protected:
    // A scene with the manager and the standard button pair.
    void RegisterGameScene(const std::string& name = "Game") {
        h.Register(name, [](Scene&) {
            auto* canvas = Canvas::CreateRoot("Canvas");
            auto* sm = PlaceSoundManagerMS();
            PlaceSoundButtonsMS(canvas, sm, {1, 1}, {-80, -80}, 120, Color::white(),
                                Color::black());
        });
    }
    // Searches the scene by type instead of asking Instance(), so the tests do not lean on the
    // singleton they check.
    SoundManagerMS* Manager() { return FindObjectOfType<SoundManagerMS>(); }
};

TEST_F(SoundTest, FreshInstallStartsWithSoundOn) {
    RegisterGameScene();
    h.Load("Game");
    ASSERT_NE(Manager(), nullptr);
    EXPECT_FLOAT_EQ(Manager()->mySources->volume, 1.f);
    EXPECT_TRUE(h.IsActive("MSSoundOffButtonGame"));  // shown while sound is on
    EXPECT_FALSE(h.IsActive("MSSoundOnButtonGame"));
    // The names cross over: the field MSSoundOnButton holds the object MSSoundOffButtonGame, the
    // one shown while sound is on and tapped to switch it off.
    EXPECT_EQ(Manager()->MSSoundOnButton.get(), h.Find("MSSoundOffButtonGame"));
}

TEST_F(SoundTest, StoredSoundOffMutesTheChannelAndShowsTheOffButton) {
    prefs.SetInt("TovaniSound", 1);
    RegisterGameScene();
    h.Load("Game");
    EXPECT_FLOAT_EQ(Manager()->mySources->volume, 0.f);
    EXPECT_TRUE(h.IsActive("MSSoundOnButtonGame"));
    EXPECT_FALSE(h.IsActive("MSSoundOffButtonGame"));
}

TEST_F(SoundTest, ValueOtherThanZeroOrOneLeavesVolumeAndButtonsAsDesigned) {
    prefs.SetInt("TovaniSound", 7);
    h.Register("Game", [](Scene&) {
        auto* canvas = Canvas::CreateRoot("Canvas");
        auto* sm = PlaceSoundManagerMS();
        // 0.4 matches neither the muted nor the full volume, so applying either state would show.
        sm->mySources->volume = 0.4f;
        auto* sb = PlaceSoundButtonsMS(canvas, sm, {1, 1}, {-80, -80}, 120, Color::white(),
                                       Color::black());
        // Applying a setting shows one button and hides the other, so two visible buttons mean
        // that neither state was applied.
        sb->MSSoundOnButtonGame->SetActive(true);  // both shown as designed
    });
    h.Load("Game");
    // The pair follows the setting from frame to frame, so a few frames must pass to show that the
    // unknown value is still ignored.
    h.Step(3);
    EXPECT_FLOAT_EQ(Manager()->mySources->volume, 0.4f);
    EXPECT_TRUE(h.IsActive("MSSoundOnButtonGame"));
    EXPECT_TRUE(h.IsActive("MSSoundOffButtonGame"));
    EXPECT_EQ(prefs.GetInt("TovaniSound"), 7);
}

TEST_F(SoundTest, ButtonPairSwitchesSoundAndWritesTheSetting) {
    RegisterGameScene();
    h.Load("Game");
    ASSERT_TRUE(h.TapObject("MSSoundOffButtonGame"));  // the button shown while on
    // The default of -1 tells a missing key from a stored 0 or 1.
    EXPECT_EQ(prefs.GetInt("TovaniSound", -1), 1);
    EXPECT_FLOAT_EQ(Manager()->mySources->volume, 0.f);
    EXPECT_FALSE(Manager()->mySources->isPlaying());  // no click when switching off
    EXPECT_TRUE(h.IsActive("MSSoundOnButtonGame"));
    EXPECT_FALSE(h.IsActive("MSSoundOffButtonGame"));

    ASSERT_TRUE(h.TapObject("MSSoundOnButtonGame"));
    EXPECT_EQ(prefs.GetInt("TovaniSound", -1), 0);
    // The volume must be back at 1 for the click to be audible, as it plays on the same channel
    // that was muted.
    EXPECT_FLOAT_EQ(Manager()->mySources->volume, 1.f);
    EXPECT_EQ(Manager()->mySources->clip, Manager()->clickSound);
    EXPECT_TRUE(Manager()->mySources->isPlaying());  // the click of switching on is heard
    EXPECT_TRUE(h.IsActive("MSSoundOffButtonGame"));
}

TEST_F(SoundTest, ButtonPairFollowsAChangeMadeElsewhereWithinAFrame) {
    RegisterGameScene();
    h.Load("Game");
    // Written straight to the preferences without a tap, so the buttons can only change by looking
    // at the setting again.
    prefs.SetInt("TovaniSound", 1);
    h.Step();
    EXPECT_TRUE(h.IsActive("MSSoundOnButtonGame"));
    EXPECT_FALSE(h.IsActive("MSSoundOffButtonGame"));
}

TEST_F(SoundTest, OneChannelTheLaterEffectReplacesTheEarlierAndMutedStillPlays) {
    prefs.SetInt("TovaniSound", 1);
    RegisterGameScene();
    h.Load("Game");
    SoundManagerMS* sm = Manager();
    sm->MakeBingoSound();
    sm->MakeGameOverSound();
    EXPECT_EQ(sm->mySources->clip, sm->gameOverSound);
    EXPECT_TRUE(sm->mySources->isPlaying());
    // Two effects were started but one voice is active: the second took the channel over. It
    // counts although its volume is 0, so muting silences the channel without stopping playback.
    EXPECT_EQ(audio.mixer().ActiveVoiceCount(), 1);
    EXPECT_FLOAT_EQ(sm->mySources->volume, 0.f);
    sm->clearRoundGameOverMusic();
    EXPECT_EQ(sm->mySources->clip, ClipLibrary::Get("game_over_menu"));
    sm->MakeGameClearSound();
    EXPECT_EQ(sm->mySources->clip, ClipLibrary::Get("win"));
}

TEST_F(SoundTest, SingletonSecondCopyDestroysItselfAndMissingOneIsReported) {
    h.Register("Two", [](Scene&) {
        PlaceSoundManagerMS()->gameObject()->name = "First";
        // The second copy still exists when it is renamed here and is gone once the load is over,
        // so its removal comes after it has been placed.
        PlaceSoundManagerMS()->gameObject()->name = "Second";
    });
    h.Register("None", [](Scene&) { GameObject::Create("Empty"); });
    h.Load("Two");
    EXPECT_NE(h.Find("First"), nullptr);
    EXPECT_EQ(h.Find("Second"), nullptr);
    EXPECT_EQ(SoundManagerMS::Instance(), h.Find("First")->GetComponent<SoundManagerMS>());
    EXPECT_TRUE(SoundManagerMS::IsInstance());

    h.engine().LoadNow("None");
    h.Step();
    // The manager of the scene before must not linger as the instance. With none in the scene, the
    // lookup gives null and logs a warning instead of creating one.
    EXPECT_FALSE(SoundManagerMS::IsInstance());
    EXPECT_EQ(SoundManagerMS::Instance(), nullptr);
    EXPECT_TRUE(
        h.log().Has(LogLevel::Warning,
                    "An instance of SoundManagerMS is needed in the scene, but there is none."));

    // A new scene's manager is found by the lookup and registered.
    h.engine().LoadNow("Two");
    h.Step();
    EXPECT_EQ(SoundManagerMS::Instance(), h.Find("First")->GetComponent<SoundManagerMS>());
}

// Music objects: "Menu" and "Game" carry different clips, "Menu2" the same as "Menu".
void MusicObject(const std::string& name, const char* clip) {
    // The source is fully set up before OrbGlobalMusic is added, so the component finds the clip
    // it has to compare with the music already playing.
    auto* g = GameObject::Create(name);
    g->tag = "Music";
    auto* src = g->AddComponent<AudioSource>();
    src->clip = ClipLibrary::Get(clip);
    src->loop = true;
    src->playOnAwake = true;
    g->AddComponent<OrbGlobalMusic>();
}

TEST_F(SoundTest, SameMusicInTheNextSceneHandsOverWithoutABreak) {
    h.Register("Menu", [](Scene&) { MusicObject("MenuMusic", "music_menu"); });
    h.Register("Menu2", [](Scene&) { MusicObject("MenuMusic2", "music_menu"); });
    h.Load("Menu");
    h.StepSeconds(0.5);
    // The pointer stays usable after the switch because the old player survives; with equal clips,
    // the newcomer is the one removed.
    AudioSource* running = h.Find("MenuMusic")->GetComponent<AudioSource>();
    float before = running->time();
    h.engine().LoadNow("Menu2");
    h.Step();
    EXPECT_EQ(h.Find("MenuMusic2"), nullptr);
    ASSERT_NE(h.Find("MenuMusic"), nullptr);
    EXPECT_TRUE(running->isPlaying());
    // A later play position proves that the music ran on; a restart would have put it back near 0.
    EXPECT_GT(running->time(), before);
}

TEST_F(SoundTest, DifferentMusicCrossFadesOnRealTimeEvenWhenTheClockIsFrozen) {
    h.Register("Menu", [](Scene&) { MusicObject("MenuMusic", "music_menu"); });
    h.Register("Game", [](Scene&) { MusicObject("GameMusic", "music"); });
    h.Load("Menu");
    h.StepSeconds(0.5);
    Time::SetTimeScale(0);  // a game left paused
    h.engine().LoadNow("Game");
    // One frame after the load both players exist and the fade has begun.
    h.Step();
    auto* oldPlayer = h.Find("MenuMusic")->GetComponent<AudioSource>();
    auto* newPlayer = h.Find("GameMusic")->GetComponent<AudioSource>();
    EXPECT_LT(oldPlayer->volume, 1.f);
    EXPECT_GT(newPlayer->volume, 0.f);
    h.StepSeconds(0.5);
    // Half of a one-second fade leaves both at 0.5; the tolerance of 0.05 stands for 50 ms.
    EXPECT_NEAR(oldPlayer->volume, 0.5f, 0.05f);  // linear
    EXPECT_NEAR(newPlayer->volume, 0.5f, 0.05f);
    // 1.1 s in total is past the fade and the old object is destroyed, so oldPlayer must not be
    // used from here on.
    h.StepSeconds(0.6);
    EXPECT_EQ(h.Find("MenuMusic"), nullptr);
    ASSERT_NE(h.Find("GameMusic"), nullptr);
    EXPECT_FLOAT_EQ(newPlayer->volume, 1.f);
    EXPECT_TRUE(newPlayer->isPlaying());
}

TEST_F(SoundTest, ToggleSoundSwitchesTheStateTheSettingAndTheDimming) {
    h.Register("S", [](Scene&) {
        auto* music = GameObject::Create("Music");
        music->AddComponent<AudioSource>()->clip = ClipLibrary::Get("music");
        auto* button = GameObject::CreateUI("Toggle", Canvas::CreateRoot("Canvas"));
        button->AddComponent<Image>();
        button->AddComponent<OrbToggleSound>()->soundObject = music;
    });
    h.Load("S");
    auto* toggle = FindObjectOfType<OrbToggleSound>();
    auto* image = toggle->GetComponent<Image>();
    auto* player = h.Find("Music")->GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
    EXPECT_FALSE(prefs.HasKey("TovaniSound"));  // start does not read or write it
    toggle->ToggleSound();
    // The state and the stored setting run opposite ways: state 0 is sound off, stored as 1.
    EXPECT_FLOAT_EQ(toggle->currentState, 0.f);
    EXPECT_EQ(prefs.GetInt("TovaniSound", -1), 1);
    // Dimming changes only the alpha of the button's image: half when off, full when on.
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FLOAT_EQ(player->volume, 0.f);
    toggle->ToggleSound();
    EXPECT_EQ(prefs.GetInt("TovaniSound", -1), 0);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
    EXPECT_FLOAT_EQ(player->volume, 1.f);
    toggle->StartSound();
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(SoundTest, PlaySoundOverlapsOnTheTaggedPlayerAndSkipsWithoutTagOrClip) {
    h.Register("S", [](Scene&) {
        auto* src = GameObject::Create("SoundSource");
        src->tag = "Sound";
        // The tagged player has music of its own, so the test can tell an effect laid over it from
        // one that replaces it.
        src->AddComponent<AudioSource>()->clip = ClipLibrary::Get("music");
        auto* a = GameObject::Create("A")->AddComponent<OrbPlaySound>();
        a->sound = ClipLibrary::Get("click");
        // A stays quiet at the start so that the test decides when it plays; B and C keep the
        // default start behaviour, and each lacks one thing it needs.
        a->playOnStart = false;
        auto* b = GameObject::Create("B")->AddComponent<OrbPlaySound>();
        b->sound = ClipLibrary::Get("click");
        b->soundSourceTag = "";
        GameObject::Create("C")->AddComponent<OrbPlaySound>();  // no clip
    });
    h.Load("S");
    EXPECT_EQ(audio.mixer().ActiveVoiceCount(), 0);  // B and C did nothing at start
    h.Find("SoundSource")->GetComponent<AudioSource>()->Play();
    h.Find("A")->GetComponent<OrbPlaySound>()->PlaySound();
    h.Find("A")->GetComponent<OrbPlaySound>()->PlaySound();
    // Unlike the one-channel manager, each PlaySound call adds a voice: one for the music and two
    // for the clicks.
    EXPECT_EQ(audio.mixer().ActiveVoiceCount(), 3);  // music plus two overlapping clicks
}

}  // namespace
