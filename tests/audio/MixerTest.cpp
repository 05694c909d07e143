// The mixer's channel semantics: one main voice per channel that a new Play
// replaces, overlapping one-shots, volume and mute acting on voices already
// sounding, pause, stop, looping, the voice cap, and a mix that never
// allocates.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <new>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/testing/alloc/AllocCounter.h"
#include "tests/audio/AudioTestUtil.h"

namespace engine {
namespace {

using audiotest::Constant;
using audiotest::MixLeft;
using audiotest::Ramp;

// Feeds the mixer clips of known values and reads its rules off the numbers that come out.
// Requests go in by ChannelId, then either Mix pulls samples, which moves the voices on by the
// frames asked for, or Advance moves them by seconds when no output keeps the clock. At 1 kHz,
// frame counts, milliseconds and Ramp values line up, so a position can be worked out by hand.
// Later tests cover handles of destroyed channels, 16-bit output, memory use during a mix, and two
// threads sharing one mixer.
constexpr int kRate = 1000;  // clips and output at 1 kHz: one frame per millisecond

class MixerTest : public ::testing::Test {
  protected:
    Mixer mixer{kRate};
    ChannelId ch = mixer.CreateChannel();
};

TEST_F(MixerTest, SecondPlayInTheSameFrameIsTheOnlyOneHeard) {
    mixer.Play(ch, Constant(0.5f, 100));
    mixer.Play(ch, Constant(0.25f, 100));
    EXPECT_EQ(mixer.ActiveVoiceCount(ch), 1);
    // Starting and replacing a voice has no glide: the very first sample is already 0.25.
    for (float s : MixLeft(mixer, 50)) ASSERT_FLOAT_EQ(s, 0.25f);
}

TEST_F(MixerTest, PlayRestartsTheClipFromTheBeginning) {
    auto ramp = Ramp(100, 0.01f);
    mixer.Play(ch, ramp);
    MixLeft(mixer, 40);
    EXPECT_NEAR(mixer.Time(ch), 0.040f, 1e-4);
    mixer.Play(ch, ramp);
    EXPECT_FLOAT_EQ(mixer.Time(ch), 0.f);
    // The ramp's first sample is 0, while carrying on from frame 40 would give 0.4.
    EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.f);
}

TEST_F(MixerTest, VolumeZeroSilencesButTheClipRunsOnAndTurningItUpIsHeardAtOnce) {
    mixer.SetVolume(ch, 0);
    mixer.Play(ch, Constant(0.5f, 1000));  // one second
    for (float s : MixLeft(mixer, 300)) ASSERT_EQ(s, 0.f);
    EXPECT_NEAR(mixer.Time(ch), 0.3f, 1e-4);
    EXPECT_TRUE(mixer.IsPlaying(ch));

    mixer.SetVolume(ch, 1);  // sound switched on in the middle of the clip
    auto out = MixLeft(mixer, 100);
    // The gain climbs from 0 to 1 over the 100 frames of this mix, so sample 10 is on its way and
    // the last one is where the full 0.5 can be expected.
    EXPECT_GT(out[10], 0.f);
    EXPECT_FLOAT_EQ(out.back(), 0.5f);  // the change glides over one buffer
    EXPECT_NEAR(mixer.Time(ch), 0.4f, 1e-4);

    MixLeft(mixer, 600);
    EXPECT_FALSE(mixer.IsPlaying(ch));
}

TEST_F(MixerTest, MuteSilencesWithoutChangingTheVolume) {
    mixer.SetVolume(ch, 0.8f);
    mixer.SetMute(ch, true);
    mixer.Play(ch, Constant(0.5f, 200));
    for (float s : MixLeft(mixer, 100)) ASSERT_EQ(s, 0.f);
    EXPECT_FLOAT_EQ(mixer.Volume(ch), 0.8f);
    mixer.SetMute(ch, false);
    // Back at the kept volume: 0.5 * 0.8 once the glide is over.
    EXPECT_FLOAT_EQ(MixLeft(mixer, 50).back(), 0.4f);
}

TEST_F(MixerTest, AudibleVoicesLeaveOutMutedSilencedAndPausedChannels) {
    mixer.Play(ch, Constant(0.5f, 200));
    mixer.PlayOneShot(ch, Constant(0.5f, 200));
    EXPECT_EQ(mixer.AudibleVoiceCount(), 2);
    mixer.SetMute(ch, true);
    EXPECT_EQ(mixer.AudibleVoiceCount(), 0);
    mixer.SetMute(ch, false);
    mixer.SetVolume(ch, 0);
    EXPECT_EQ(mixer.AudibleVoiceCount(), 0);
    EXPECT_EQ(mixer.ActiveVoiceCount(), 2);  // still playing, as sound off does
    mixer.SetVolume(ch, 1);
    mixer.Pause(ch);
    EXPECT_EQ(mixer.AudibleVoiceCount(), 0);  // pausing holds the one-shots too
    mixer.UnPause(ch);
    EXPECT_EQ(mixer.AudibleVoiceCount(), 2);
    mixer.SetMasterVolume(0);
    EXPECT_EQ(mixer.AudibleVoiceCount(), 0);
}

TEST_F(MixerTest, VolumeIsClampedToTheUnitRange) {
    mixer.SetVolume(ch, 3);
    EXPECT_FLOAT_EQ(mixer.Volume(ch), 1.f);
    mixer.SetVolume(ch, -1);
    EXPECT_FLOAT_EQ(mixer.Volume(ch), 0.f);
}

TEST_F(MixerTest, OneShotsOverlapEachOtherAndTheMainClipAtTheirVolumeScale) {
    mixer.Play(ch, Constant(0.1f, 100));
    mixer.PlayOneShot(ch, Constant(0.2f, 100));
    mixer.PlayOneShot(ch, Constant(0.2f, 100), 0.5f);
    EXPECT_EQ(mixer.ActiveVoiceCount(ch), 3);
    EXPECT_NEAR(MixLeft(mixer, 1)[0], 0.1f + 0.2f + 0.1f, 1e-6);

    // A later Play replaces only the main clip; the one-shots sound on.
    mixer.Play(ch, Constant(0.3f, 100));
    EXPECT_EQ(mixer.ActiveVoiceCount(ch), 3);
    EXPECT_NEAR(MixLeft(mixer, 1)[0], 0.3f + 0.2f + 0.1f, 1e-6);

    // Channel volume scales the one-shots too.
    mixer.SetVolume(ch, 0.5f);
    // The three voices add up to 0.6, halved by the channel; 60 frames stay inside what is left of
    // each clip, so none has ended when the last sample is read.
    EXPECT_NEAR(MixLeft(mixer, 60).back(), 0.5f * 0.6f, 1e-6);
}

TEST_F(MixerTest, OneShotsNeverLoopAndDoNotCountAsPlaying) {
    mixer.SetLoop(ch, true);
    mixer.PlayOneShot(ch, Constant(0.2f, 10));
    EXPECT_FALSE(mixer.IsPlaying(ch));
    // 20 frames are twice the clip: a one-shot that followed the channel's loop flag would still
    // be there.
    MixLeft(mixer, 20);
    EXPECT_EQ(mixer.ActiveVoiceCount(ch), 0);
}

TEST_F(MixerTest, PauseHoldsEveryVoiceAndUnPauseGoesOnFromThere) {
    mixer.Play(ch, Ramp(100, 0.01f));
    mixer.PlayOneShot(ch, Constant(0.2f, 100));
    MixLeft(mixer, 30);
    mixer.Pause(ch);
    EXPECT_FALSE(mixer.IsPlaying(ch));
    for (float s : MixLeft(mixer, 50)) ASSERT_EQ(s, 0.f);
    // Neither way of moving time may touch a paused voice, so the position stays at 30 frames
    // after 50 mixed and 50 advanced.
    mixer.Advance(0.05);
    EXPECT_NEAR(mixer.Time(ch), 0.030f, 1e-4);

    mixer.UnPause(ch);
    EXPECT_TRUE(mixer.IsPlaying(ch));
    // The ramp goes on with sample 30, which is 0.30, and the one-shot adds its 0.2.
    EXPECT_NEAR(MixLeft(mixer, 1)[0], 0.30f + 0.2f, 1e-5);
}

TEST_F(MixerTest, StopEndsTheMainClipAndTheOneShots) {
    mixer.Play(ch, Constant(0.1f, 100));
    mixer.PlayOneShot(ch, Constant(0.2f, 100));
    MixLeft(mixer, 10);
    mixer.Stop(ch);
    EXPECT_FALSE(mixer.IsPlaying(ch));
    EXPECT_EQ(mixer.ActiveVoiceCount(ch), 0);
    EXPECT_FLOAT_EQ(mixer.Time(ch), 0.f);
    for (float s : MixLeft(mixer, 10)) ASSERT_EQ(s, 0.f);
}

TEST_F(MixerTest, PlayingANullOrEmptyClipStopsTheMainVoice) {
    mixer.Play(ch, Constant(0.1f, 100));
    mixer.Play(ch, nullptr);
    EXPECT_FALSE(mixer.IsPlaying(ch));
    // A clip with no frames is handled like a null one: no voice is left for it.
    mixer.Play(ch, Constant(0.1f, 0));
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
    mixer.PlayOneShot(ch, nullptr);
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST_F(MixerTest, LoopWrapsToTheStartWithoutAGap) {
    mixer.SetLoop(ch, true);
    mixer.Play(ch, Ramp(10, 0.01f));
    auto out = MixLeft(mixer, 25);
    // One mix crosses the end twice, after frames 9 and 19. The position left is 5 frames, 0.005
    // s.
    for (int i = 0; i < 25; ++i) ASSERT_NEAR(out[i], (i % 10) * 0.01f, 1e-6) << i;
    EXPECT_TRUE(mixer.IsPlaying(ch));
    EXPECT_NEAR(mixer.Time(ch), 0.005f, 1e-5);

    // Turning the loop off lets the clip end at its next end.
    mixer.SetLoop(ch, false);
    MixLeft(mixer, 10);
    EXPECT_FALSE(mixer.IsPlaying(ch));
}

// A silent clip (a sound nobody synthesized) runs exactly as long as a real
// clip of its length, loops the same way, and adds nothing to the mix.
TEST_F(MixerTest, ASilentClipKeepsTimeLikeARealOneAndIsNotHeard) {
    ChannelId real = mixer.CreateChannel(), looped = mixer.CreateChannel();
    mixer.Play(ch, AudioClip::Silent("hush", 100, kRate));
    mixer.PlayOneShot(ch, AudioClip::Silent("hush", 30, kRate));
    mixer.Play(real, Constant(0.25f, 100));
    mixer.SetLoop(looped, true);
    mixer.Play(looped, AudioClip::Silent("loop", 40, kRate));
    // 50 frames end the 30-frame one-shot, bring the two 100-frame clips half-way, and take the
    // 40-frame loop round once to frame 10.
    auto out = MixLeft(mixer, 50);
    for (int i = 0; i < 50; ++i) ASSERT_NEAR(out[i], 0.25f, 1e-6) << i;  // the real clip alone
    EXPECT_EQ(mixer.ActiveVoiceCount(ch), 1);                            // the one-shot is over
    EXPECT_NEAR(mixer.Time(ch), mixer.Time(real), 1e-6);
    EXPECT_NEAR(mixer.Time(looped), 0.010f, 1e-6);
    MixLeft(mixer, 50);
    EXPECT_FALSE(mixer.IsPlaying(ch));
    EXPECT_FALSE(mixer.IsPlaying(real));
    EXPECT_TRUE(mixer.IsPlaying(looped));

    // On the frame clock too.
    Mixer frameClock(kRate);
    ChannelId f = frameClock.CreateChannel();
    frameClock.Play(f, AudioClip::Silent("hush", 100, kRate));
    for (int frame = 0; frame < 5; ++frame) frameClock.Advance(1.0 / 60);
    EXPECT_TRUE(frameClock.IsPlaying(f));
    for (int frame = 0; frame < 2; ++frame) frameClock.Advance(1.0 / 60);
    EXPECT_FALSE(frameClock.IsPlaying(f));
}

TEST(MixerClock, WithoutADeviceAdvanceRunsClipsToTheirEnd) {
    Mixer mixer(kRate);
    ChannelId a = mixer.CreateChannel(), b = mixer.CreateChannel();
    mixer.Play(a, Constant(0.5f, 100));  // 0.1 s
    mixer.SetLoop(b, true);
    mixer.Play(b, Constant(0.5f, 100));
    mixer.SetVolume(a, 0);  // silent clips run their course all the same
    for (int frame = 0; frame < 5; ++frame) mixer.Advance(1.0 / 60);
    EXPECT_TRUE(mixer.IsPlaying(a));
    // A step is 16.67 mixer frames and the fraction is kept: dropping it each time would give
    // 0.080 instead of 0.0833.
    EXPECT_NEAR(mixer.Time(a), 5.0 / 60, 1e-4);
    for (int frame = 0; frame < 2; ++frame) mixer.Advance(1.0 / 60);
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_TRUE(mixer.IsPlaying(b));
    // What runs past the clip's end is carried into the next pass: 0.1167 - 0.1 = 0.0167 s.
    EXPECT_NEAR(mixer.Time(b), 7.0 / 60 - 0.1, 1e-4);
}

TEST(MixerClock, WhileTheOutputClocksTheMixerAdvanceLeavesPositionsAlone) {
    Mixer mixer(kRate);
    ChannelId ch = mixer.CreateChannel();
    mixer.SetClockedByOutput(true);
    mixer.Play(ch, Constant(0.5f, 100));
    // Ten times the clip's length. With the output moving the voices, counting frame time as well
    // would run clips too fast.
    mixer.Advance(1.0);
    EXPECT_TRUE(mixer.IsPlaying(ch));
    EXPECT_FLOAT_EQ(mixer.Time(ch), 0.f);
}

TEST(MixerClock, ClipsAtAnotherRateAreResampled) {
    // Each output frame moves half a clip sample, so the 100 samples last 200 output frames.
    Mixer mixer(2 * kRate);
    ChannelId ch = mixer.CreateChannel();
    mixer.Play(ch, Ramp(100, 0.01f, kRate));  // 0.1 s at 1 kHz
    auto out = MixLeft(mixer, 5);
    EXPECT_NEAR(out[1], 0.005f, 1e-6);  // half-way between the first two samples
    MixLeft(mixer, 190);
    EXPECT_NEAR(mixer.Time(ch), 0.0975f, 1e-4);
    MixLeft(mixer, 10);
    EXPECT_FALSE(mixer.IsPlaying(ch));
}

TEST(MixerVoices, AtTheCapTheOldestOneShotMakesRoom) {
    Mixer mixer(kRate, 4);
    ChannelId ch = mixer.CreateChannel();
    mixer.Play(ch, Constant(0.01f, 100));
    mixer.PlayOneShot(ch, Constant(0.5f, 100));  // the oldest one-shot
    mixer.PlayOneShot(ch, Constant(0.02f, 100));
    mixer.PlayOneShot(ch, Constant(0.02f, 100));
    EXPECT_NEAR(MixLeft(mixer, 1)[0], 0.55f, 1e-6);
    // A fifth voice for four places: the 0.5 one-shot goes, although the main voice is older,
    // which leaves 0.01 + 3 * 0.02.
    mixer.PlayOneShot(ch, Constant(0.02f, 100));
    EXPECT_EQ(mixer.ActiveVoiceCount(), 4);
    EXPECT_TRUE(mixer.IsPlaying(ch));  // the main voice is kept
    EXPECT_NEAR(MixLeft(mixer, 1)[0], 0.07f, 1e-6);
}

TEST(MixerVoices, AtTheCapWithOnlyMainVoicesTheOldestChannelIsCut) {
    Mixer mixer(kRate, 2);
    ChannelId a = mixer.CreateChannel(), b = mixer.CreateChannel(), c = mixer.CreateChannel();
    mixer.Play(a, Constant(0.1f, 100));
    mixer.Play(b, Constant(0.1f, 100));
    // With no one-shot to give up, a main voice has to go, and a started first.
    mixer.Play(c, Constant(0.1f, 100));
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_TRUE(mixer.IsPlaying(b));
    EXPECT_TRUE(mixer.IsPlaying(c));
    // The cut channel plays again normally.
    mixer.Play(a, Constant(0.1f, 100));
    EXPECT_TRUE(mixer.IsPlaying(a));
    EXPECT_EQ(mixer.ActiveVoiceCount(), 2);
}

TEST(MixerChannels, ADestroyedChannelIsSilencedAndItsOldHandleStaysDead) {
    Mixer mixer(kRate);
    ChannelId old = mixer.CreateChannel();
    mixer.Play(old, Constant(0.1f, 100));
    mixer.DestroyChannel(old);
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);

    ChannelId reused = mixer.CreateChannel();  // takes the freed slot
    EXPECT_EQ(reused.index, old.index);
    mixer.Play(reused, Constant(0.1f, 100));
    // The old handle shares its index with reused, so an index check alone would let these calls
    // stop and silence the new channel.
    mixer.Stop(old);
    mixer.SetVolume(old, 0);
    EXPECT_TRUE(mixer.IsPlaying(reused));
    EXPECT_FLOAT_EQ(mixer.Volume(reused), 1.f);
    EXPECT_FALSE(mixer.IsPlaying(old));
    EXPECT_FALSE(mixer.IsPlaying(ChannelId{}));
}

TEST(MixerOutput, SixteenBitOutputIsScaledAndClipped) {
    Mixer mixer(kRate);
    ChannelId a = mixer.CreateChannel(), b = mixer.CreateChannel();
    mixer.Play(a, Constant(0.5f, 4000));  // longer than the internal scratch block
    std::vector<int16_t> out(2 * 3000);
    mixer.MixS16(out.data(), 3000);
    EXPECT_EQ(out[0], 16384);
    // The right sample of the last frame, which shows that filling carries on past the first block
    // and into the second output channel.
    EXPECT_EQ(out[2 * 2999 + 1], 16384);
    // Clip a has 1000 of its 4000 frames left, so it still adds its 0.5.
    mixer.Play(b, Constant(0.9f, 100));  // 1.4 in sum: clipped, never wrapped round
    mixer.MixS16(out.data(), 10);
    EXPECT_EQ(out[0], 32767);
}

TEST(MixerOutput, MixingNeitherAllocatesNorFrees) {
    if (!engine::testing::Counting())
        GTEST_SKIP() << "allocations are not counted under sanitizers";
    Mixer mixer(kRate);
    ChannelId ch = mixer.CreateChannel();
    mixer.SetLoop(ch, true);
    mixer.Play(ch, Constant(0.1f, 50));
    // This clip's only owner is the mixer: its voice ends during the mix,
    // and freeing it there would be a free on the audio thread.
    mixer.PlayOneShot(ch, Constant(0.1f, 20));
    std::vector<float> out(2 * 256);
    {
        engine::testing::HeapCountScope heap;
        // 256 frames take the main clip past its end five times and outlast the 20-frame one-shot,
        // so both wrapping and ending fall inside the counted stretch.
        mixer.Mix(out.data(), 256);
        EXPECT_EQ(heap.allocations() + heap.frees(), 0);
    }
    EXPECT_EQ(mixer.ActiveVoiceCount(ch), 1);

    // The main thread frees it on the next Advance.
    engine::testing::HeapCountScope heap;
    // Zero seconds moves no voice; the call is here for the clean-up it does.
    mixer.Advance(0);
    EXPECT_GT(heap.frees(), 0);
}

TEST(MixerThreads, TheAudioThreadMixesWhileTheGameChangesChannels) {
    Mixer mixer(44100);
    std::atomic<bool> done{false};
    std::atomic<int> buffers{0}, badSamples{0};
    std::thread audio([&] {
        std::vector<float> out(2 * 256);
        while (!done) {
            mixer.Mix(out.data(), 256);
            // The negated test also counts NaN. Four voices at 0.3 already sum to 1.2, so staying
            // within 1 takes clipping in the mix, not just untorn data.
            for (float s : out)
                if (!(s >= -1.f && s <= 1.f)) ++badSamples;
            ++buffers;
        }
    });
    auto clip = Constant(0.3f, 300, 44100);
    std::vector<ChannelId> channels;
    for (int i = 0; i < 2000; ++i) {
        // Topping up first keeps the list from being empty, so the modulo below never divides by
        // zero.
        if (channels.size() < 8) channels.push_back(mixer.CreateChannel());
        ChannelId ch = channels[static_cast<size_t>(i) % channels.size()];
        switch (i % 7) {
            case 0:
                mixer.Play(ch, clip);
                break;
            case 1:
                mixer.PlayOneShot(ch, clip, 0.5f);
                break;
            case 2:
                mixer.SetVolume(ch, (i % 3) * 0.5f);
                break;
            case 3:
                mixer.Pause(ch);
                break;
            case 4:
                mixer.UnPause(ch);
                break;
            case 5:
                mixer.Stop(ch);
                break;
            case 6:
                mixer.DestroyChannel(ch);
                // The size has not changed since ch was picked, so this is the same entry. ch
                // itself is a copy and now a dead handle, which IsPlaying and Time below must
                // take.
                channels.erase(channels.begin() + static_cast<long>(i % channels.size()));
                break;
        }
        mixer.Advance(0);
        (void)mixer.IsPlaying(ch);
        (void)mixer.Time(ch);
        if (i % 200 == 0) std::this_thread::yield();
    }
    while (buffers < 20) std::this_thread::yield();
    // Set before join, or the audio loop would never end; the bad-sample count is read after it,
    // when nobody writes it any more.
    done = true;
    audio.join();
    EXPECT_EQ(badSamples, 0);
    EXPECT_LE(mixer.ActiveVoiceCount(), mixer.maxVoices());
}

// The device's thread sleeps while nothing sounds: a voice starting or
// unpausing wakes it, and a closing device's interruption ends every wait
// until waits resume.
TEST_F(MixerTest, TheDeviceThreadSleepsWhileSilentAndASoundWakesIt) {
    auto waitsFor = [&](const std::function<void()>& wake) {
        std::atomic<bool> woke{false};
        std::thread device([&] {
            mixer.WaitWhileSilent();
            woke = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const bool sleptThrough = !woke;
        wake();
        device.join();  // hangs here if the wake is lost
        return sleptThrough && woke;
    };
    EXPECT_FALSE(mixer.Audible());
    EXPECT_TRUE(waitsFor([&] { mixer.PlayOneShot(ch, Constant(0.5f, 100)); }));
    mixer.Pause(ch);
    EXPECT_FALSE(mixer.Audible()) << "paused voices are silence";
    EXPECT_TRUE(waitsFor([&] { mixer.UnPause(ch); }));
    mixer.Stop(ch);
    EXPECT_TRUE(waitsFor([&] { mixer.InterruptWait(); }));
    mixer.WaitWhileSilent();  // interrupted: returns at once
    mixer.ResumeWaits();
    EXPECT_TRUE(waitsFor([&] { mixer.Play(ch, Constant(0.5f, 100)); }));
}

}  // namespace
}  // namespace engine
