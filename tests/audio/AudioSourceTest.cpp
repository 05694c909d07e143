// The AudioSource component on the headless engine: its fields reach the
// mixer (also for sounds already playing), sounds run on frame time when
// there is no device, and its object's lifecycle starts and stops it.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/Harness.h"
#include "tests/audio/AudioTestUtil.h"

namespace engine {
namespace {

using audiotest::Constant;
using audiotest::MixLeft;

// Drives an AudioSource on a one-object scene and checks it from two sides: what the source
// reports, and what the mixer puts out when MixLeft pulls samples by hand. A test sets fields and
// makes requests, and h.Step moves the clock by 1/60 s a frame. Requests act at once, while a
// volume, mute or loop changed during playback is given a step before its effect is measured. The
// last two tests work without the fixture and start from their own engine or from no audio system.
constexpr int kRate = 44100;

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The lambda fills in source while the scene loads, so a failed Load must stop the test
        // before its body uses the pointer.
        h.Register("S", [this](Scene&) {
            GameObject* g = GameObject::Create("Sound");
            source = g->AddComponent<AudioSource>();
        });
        ASSERT_TRUE(h.Load("S"));
    }

    // A clip of `seconds` holding `value` in every sample.
    static AudioClipPtr Clip(float seconds, float value = 0.5f) {
        return Constant(value, static_cast<int>(seconds * kRate), kRate);
    }

    testing::Harness h;  // brings a headless audio system, clocked by its frames
    // Bound to h's own system, so h has to be declared first.
    AudioSystem& audio = h.audio();
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AClipRunsOnFrameTimeAndEnds) {
    source->clip = Clip(0.1f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    h.Step(3);
    EXPECT_NEAR(source->time(), 3.0f / 60, 1e-3);
    h.Step(3);  // 6 frames = 0.1 s
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MutedByVolumeZeroTheClipStillRunsAndTurningUpIsHeard) {
    source->volume = 0;
    source->clip = Clip(1.f);
    source->Play();
    for (float s : MixLeft(audio.mixer(), 256)) ASSERT_EQ(s, 0.f);
    h.Step(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(source->time(), 0.4f);

    source->volume = 1;  // sound switched on half-way: the rest is audible
    h.Step(1);
    // The last sample is read because a volume change glides across the buffer; the earlier ones
    // are still on the way up to 0.5.
    EXPECT_FLOAT_EQ(MixLeft(audio.mixer(), 256).back(), 0.5f);
}

TEST_F(AudioSourceTest, MuteSilencesSoundsAlreadyPlaying) {
    source->clip = Clip(1.f);
    source->Play();
    source->PlayOneShot(Clip(1.f, 0.25f));
    EXPECT_FLOAT_EQ(MixLeft(audio.mixer(), 16)[0], 0.75f);
    source->mute = true;
    h.Step(1);
    EXPECT_FLOAT_EQ(MixLeft(audio.mixer(), 256).back(), 0.f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, TwoRequestsInOneFrameLeaveOnlyTheSecond) {
    source->clip = Clip(1.f, 0.5f);
    source->Play();
    source->clip = Clip(1.f, 0.125f);
    // The second Play must replace the first voice: a leftover would make the mix 0.625 and the
    // count two.
    source->Play();
    EXPECT_EQ(audio.mixer().ActiveVoiceCount(), 1);
    EXPECT_FLOAT_EQ(MixLeft(audio.mixer(), 16)[0], 0.125f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheClipAlone) {
    AudioClipPtr effect = Clip(0.5f, 0.2f);
    source->PlayOneShot(effect);
    source->PlayOneShot(effect, 0.5f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip, nullptr);
    // 0.2 at full scale plus 0.2 at half scale.
    EXPECT_NEAR(MixLeft(audio.mixer(), 16)[0], 0.3f, 1e-6);
    source->PlayOneShot(nullptr);  // nothing to play: nothing happens
    EXPECT_EQ(audio.mixer().ActiveVoiceCount(), 2);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceStopRewinds) {
    source->clip = Clip(1.f);
    source->Play();
    h.Step(6);
    source->Pause();
    float held = source->time();
    // Half a second of frames, which would show up in time() if a paused clip still ran.
    h.Step(30);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), held);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    h.Step(6);
    EXPECT_NEAR(source->time(), held + 0.1f, 1e-3);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
}

TEST_F(AudioSourceTest, LoopSetWhilePlayingKeepsTheClipGoing) {
    source->clip = Clip(0.1f);
    source->Play();
    source->loop = true;
    // 20 frames are 0.33 s, more than three passes of the clip, and leave it a third of the way
    // into the fourth. With the loop off, the 7 frames below outlast the remaining 0.067 s.
    h.Step(20);
    EXPECT_TRUE(source->isPlaying());
    source->loop = false;
    h.Step(7);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsIt) {
    source->clip = Clip(1.f);
    source->Play();
    source->PlayOneShot(Clip(1.f));
    // No step follows, so both the clip and the one-shot have to be gone as soon as SetActive
    // returns.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.mixer().ActiveVoiceCount(), 0);
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());  // playOnAwake is off
}

TEST_F(AudioSourceTest, DestroyingTheObjectSilencesIt) {
    source->clip = Clip(1.f);
    source->Play();
    source->PlayOneShot(Clip(1.f));
    Destroy(source->gameObject());
    h.Step(1);
    EXPECT_EQ(audio.mixer().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheObjectComesAlive) {
    GameObject* g = GameObject::Create("Music");
    // Inactive while the fields are filled in; on a live object the component could come awake
    // before it had a clip or playOnAwake set.
    g->SetActive(false);
    auto* music = g->AddComponent<AudioSource>();
    music->clip = Clip(1.f);
    music->loop = true;
    music->playOnAwake = true;
    EXPECT_FALSE(music->isPlaying());
    g->SetActive(true);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButNotThePlayback) {
    source->clip = Clip(1.f);
    source->volume = 0.5f;
    source->loop = true;
    source->Play();
    AudioSource* copy = Instantiate(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clip, source->clip);
    EXPECT_FLOAT_EQ(copy->volume, 0.5f);
    EXPECT_TRUE(copy->loop);
    EXPECT_FALSE(copy->isPlaying());
    copy->Play();
    source->Stop();
    EXPECT_TRUE(copy->isPlaying());  // its own channel
}

TEST(AudioFrameHook, TheEngineLoopDrivesTheClockForSoundsOutsideAnyPlayer) {
    Engine engine(std::make_unique<HeadlessBackend>());
    AudioSystem audio(AudioSystem::Mode::Headless);
    AudioSystem::InstallFrameHook(engine);
    ChannelId ch = audio.mixer().CreateChannel();
    audio.mixer().Play(ch, Constant(0.5f, kRate / 10, kRate));  // 0.1 s
    // Five frames reach 0.083 s of the 0.1 s clip and the sixth reaches its end. Nothing here
    // calls Update, so the hook alone moves the clock.
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 60);
    EXPECT_TRUE(audio.mixer().IsPlaying(ch));
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(audio.mixer().IsPlaying(ch));
}

TEST(AudioSourceWithoutSystem, RequestsAreDroppedSilently) {
    // A system left alive by another test would take the requests below and hide what is tested.
    ASSERT_EQ(AudioSystem::Current(), nullptr);
    LogCapture cap;
    AudioSource source;  // a player on no object, with no audio system anywhere
    source.clip = Constant(0.5f, 1000, 1000);
    source.Play();
    source.PlayOneShot(source.clip);
    // 0.5 s lies inside the 1 s clip, so the zero time read below means the request was dropped,
    // not out of range.
    source.SetTime(0.5f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.f);
    EXPECT_TRUE(cap.Lines().empty());

    // A system created later is picked up by the next request.
    AudioSystem audio(AudioSystem::Mode::Headless);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace engine
