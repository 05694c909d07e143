// The audio system with and without an output device: no device means one
// informational line and silent running, a device (SDL's dummy driver here)
// pulls samples on its own clock, and the headless mode never opens one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "tests/audio/AudioTestUtil.h"

namespace engine {
namespace {

// Sets SDL_AUDIODRIVER for one test and restores it afterwards.
class AudioDriver {
  public:
    // The old value is copied into a string at once, because setenv may invalidate the pointer
    // getenv returned.
    explicit AudioDriver(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    // A variable that was unset before is removed again rather than set to an empty string. Tests
    // declare their AudioDriver first, so this runs after the AudioSystem is gone.
    ~AudioDriver() {
        if (old_)
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

  private:
    std::optional<std::string> old_;
};

// rfind from position 0 tests for a prefix, so the text after it may vary. A match at another
// level still counts, but fails the test.
int CountNoDeviceLines(const LogCapture& cap) {
    int n = 0;
    for (const LogLine& l : cap.Lines())
        if (l.text.rfind("audio: no device, running silently", 0) == 0) {
            EXPECT_EQ(l.level, LogLevel::Info);
            ++n;
        }
    return n;
}

TEST(AudioSystem, WithoutADeviceItSaysSoOnceAndRunsOnFrameTime) {
    AudioDriver driver("no-such-audio-driver");
    LogCapture cap;
    // Driver and log capture have to exist first: the constructor tries the device and logs the
    // outcome.
    AudioSystem audio;
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(CountNoDeviceLines(cap), 1);
    EXPECT_EQ(cap.Count(LogLevel::Warning) + cap.Count(LogLevel::Error), 0);

    Mixer& mixer = audio.mixer();
    ChannelId ch = mixer.CreateChannel();
    mixer.Play(ch, ClipLibrary::Get("click"));
    uint64_t frame = 0;
    // Each pass uses a new frame number, since a repeated one would not move the clock. The limit
    // of 60 ends the loop if the click never does; 35 ms takes passes 0, 1 and 2, leaving frame at
    // 3.
    for (; frame < 60 && mixer.IsPlaying(ch); ++frame) audio.Update(frame, 1.0 / 60);
    EXPECT_FALSE(mixer.IsPlaying(ch));
    EXPECT_EQ(frame, 3u);  // a 35 ms click is over within the third frame
}

TEST(AudioSystem, UpdateAdvancesOncePerFrameNumber) {
    AudioSystem audio(AudioSystem::Mode::Headless);
    ChannelId ch = audio.mixer().CreateChannel();
    audio.mixer().Play(ch, audiotest::Constant(0.5f, 1000, 1000));
    audio.Update(7, 0.1);
    audio.Update(7, 0.1);  // the engine loop and a player both ticking frame 7
    // Two ticks of 0.1 s under one number count once; 0.2 here would mean clips run at double
    // speed.
    EXPECT_NEAR(audio.mixer().Time(ch), 0.1f, 1e-5);
    audio.Update(8, 0.1);
    EXPECT_NEAR(audio.mixer().Time(ch), 0.2f, 1e-5);
}

TEST(AudioSystem, HeadlessNeverOpensADeviceNorLogs) {
    AudioDriver driver("dummy");
    LogCapture cap;
    AudioSystem audio(AudioSystem::Mode::Headless);
    // The dummy driver can open, so false here comes from the mode and not from a missing device.
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_TRUE(cap.Lines().empty());
}

TEST(AudioSystem, TheLastLiveSystemIsCurrentWhateverOrderTheyEndIn) {
    EXPECT_EQ(AudioSystem::Current(), nullptr);
    auto a = std::make_unique<AudioSystem>(AudioSystem::Mode::Headless);
    auto b = std::make_unique<AudioSystem>(AudioSystem::Mode::Headless);
    EXPECT_EQ(AudioSystem::Current(), b.get());
    // The older system ends first and must not clear the pointer to the newer one; once b ends
    // too, a must not come back.
    a.reset();
    EXPECT_EQ(AudioSystem::Current(), b.get());
    b.reset();
    EXPECT_EQ(AudioSystem::Current(), nullptr);
}

TEST(AudioSystem, ADevicePullsSamplesOnItsOwnClock) {
    AudioDriver driver("dummy");
    LogCapture cap;
    AudioSystem audio;
    ASSERT_TRUE(audio.hasDevice()) << "SDL's dummy audio driver did not open";
    EXPECT_EQ(CountNoDeviceLines(cap), 0);
    Mixer& mixer = audio.mixer();
    EXPECT_TRUE(mixer.clockedByOutput());
    ChannelId ch = mixer.CreateChannel();
    AudioClipPtr tick = ClipLibrary::Get("tick");
    mixer.Play(ch, tick);
    mixer.PlayOneShot(ch, tick);
    // Nobody calls Update: the device's callback moves the voices on.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The deadline turns a device that never pulls into a failed test instead of a hang.
    while (mixer.ActiveVoiceCount() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(mixer.IsPlaying(ch));
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST(AudioChannel, OutlivingItsMixerIsHarmless) {
    AudioChannel channel;
    {
        AudioSystem audio(AudioSystem::Mode::Headless);
        channel = AudioChannel(audio.sharedMixer());
        channel.Play(audiotest::Constant(0.5f, 100));
        EXPECT_TRUE(channel.IsPlaying());
    }
    // The channel outlives the system and notices that the mixer is gone; from here its requests
    // do nothing and its queries give false or zero.
    EXPECT_FALSE(channel.bound());
    channel.Play(audiotest::Constant(0.5f, 100));
    channel.SetVolume(0.5f);
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_EQ(channel.Time(), 0.f);
}

TEST(AudioChannel, ReleasingFreesTheChannelAndSilencesIt) {
    AudioSystem audio(AudioSystem::Mode::Headless);
    {
        AudioChannel channel(audio.sharedMixer());
        channel.Play(audiotest::Constant(0.5f, 100));
        channel.PlayOneShot(audiotest::Constant(0.5f, 100));
        // The move carries both voices over and leaves channel unbound, so only moved releases
        // them at the end of the block. The count below is zero with no Update between.
        AudioChannel moved = std::move(channel);
        EXPECT_FALSE(channel.bound());
        EXPECT_EQ(moved.ActiveVoiceCount(), 2);
    }
    EXPECT_EQ(audio.mixer().ActiveVoiceCount(), 0);
}

}  // namespace
}  // namespace engine
