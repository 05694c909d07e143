// The app's sound setting and the run-wide sound manager that follows it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "kit/PrefKeys.h"
#include "kit/RunWideSoundManager.h"
#include "kit/SoundSetting.h"

namespace tovani::kit {
namespace {

TEST(SoundSetting, DecodesOnOffAndAnyOtherValue) {
    engine::testing::Harness h;
    EXPECT_EQ(ReadSoundSetting(), SoundSetting::On);  // absent
    // The stored number runs against intuition: 0 is on and 1 is off. Anything else, such as 2 or
    // -1, reads as Other, for which IsSoundOn is false.
    const struct {
        int stored;
        SoundSetting read;
    } cases[] = {{0, SoundSetting::On},
                 {1, SoundSetting::Off},
                 {2, SoundSetting::Other},
                 {-1, SoundSetting::Other}};
    for (const auto& c : cases) {
        h.prefs().SetInt(keys::kTovaniSound, c.stored);
        EXPECT_EQ(ReadSoundSetting(), c.read) << c.stored;
        EXPECT_EQ(IsSoundOn(), c.read == SoundSetting::On) << c.stored;
    }
    WriteSoundSetting(false);
    EXPECT_EQ(h.prefs().GetInt(keys::kTovaniSound), keys::kSoundOff);
    WriteSoundSetting(true);
    EXPECT_EQ(h.prefs().GetInt(keys::kTovaniSound), keys::kSoundOn);
}

TEST(RunWideSoundManager, MutingKeepsBothKeysInStepAndTheAppSettingWinsAtStart) {
    engine::testing::Harness h;
    h.Register("S", [](engine::Scene&) {});
    ASSERT_TRUE(h.Load("S"));
    auto* m = engine::GameObject::Create("Sound")->AddComponent<Kestrel::RunWideSoundManager>();
    bool heard = false;
    // The event is static and outlives this test, while the listener writes to a local variable.
    // It must be removed by its id before the test returns.
    const int id = Kestrel::RunWideSoundManager::MuteStatusChanged().AddListener(
        [&](bool muted) { heard = muted; });

    m->SetMute(true);
    EXPECT_EQ(h.prefs().GetInt(keys::kMutePreference), 1);
    EXPECT_EQ(h.prefs().GetInt(keys::kTovaniSound), keys::kSoundOff);
    EXPECT_TRUE(heard);
    // Toggling from muted must bring both keys back together, the game's own and the app's.
    m->ToggleMute();
    EXPECT_EQ(h.prefs().GetInt(keys::kMutePreference), 0);
    EXPECT_EQ(h.prefs().GetInt(keys::kTovaniSound), keys::kSoundOn);
    EXPECT_FALSE(m->IsMuted());

    // Written straight to the preferences, so the manager does not know of it until
    // SyncWithGlobalSound reads the key.
    h.prefs().SetInt(keys::kTovaniSound, keys::kSoundOff);  // switched off elsewhere
    m->SyncWithGlobalSound();
    EXPECT_TRUE(m->IsMuted());
    h.prefs().SetInt(keys::kTovaniSound, 7);  // neither: the game's own key stays
    m->SyncWithGlobalSound();
    // Still muted from the sync before: a manager that treated 7 as "on" would have unmuted here.
    EXPECT_TRUE(m->IsMuted());
    Kestrel::RunWideSoundManager::MuteStatusChanged().RemoveListener(id);
}

}  // namespace
}  // namespace tovani::kit
