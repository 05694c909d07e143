// The synthesized effects: every one renders to a WAV file that is neither
// silent nor clipped, starts and ends without a click, and the whole set is
// made quickly enough for start-up; without a device none is synthesized
// and silent clips of the same lengths stand in.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Wav.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Wav {
    int rate = 0, channels = 0, bits = 0;
    std::vector<float> samples;
};

uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// Reads back the canonical 44-byte-header files WriteWav makes.
Wav ReadWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<uint8_t> b(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    Wav w;
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt " ||
        std::string(b.begin() + 36, b.begin() + 40) != "data")
        return w;
    w.channels = b[22] | (b[23] << 8);
    w.rate = static_cast<int>(Read32(b, 24));
    w.bits = b[34] | (b[35] << 8);
    uint32_t bytes = Read32(b, 40);
    if (Read32(b, 4) != 36 + bytes || b.size() != 44 + bytes) return Wav{};
    w.samples.resize(bytes / 2);
    for (size_t i = 0; i < w.samples.size(); ++i)
        w.samples[i] = static_cast<int16_t>(b[44 + 2 * i] | (b[45 + 2 * i] << 8)) / 32768.f;
    return w;
}

class TempDir {
  public:
    TempDir() {
        path_ =
            std::filesystem::temp_directory_path() /
            ("tovani-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

bool IsMusic(const std::string& name) {
    return name.rfind("music", 0) == 0;
}

TEST(ClipLibrary, HasEveryEffectTheGamesAskFor) {
    const auto names = ClipLibrary::Effects().Names();
    for (const char* wanted :
         {"click", "bingo",    "win",      "game_over", "game_over_menu", "tick",
          "merge", "move",     "pop",      "swoosh",    "flip",           "correct",
          "wrong", "level_up", "new_best", "coin",      "reward",         "unlock",
          "point", "drop",     "time_up",  "question",  "music",          "music_menu"})
        EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(ClipLibrary, EveryClipRendersToAWavThatIsAudibleAndNotClipped) {
    TempDir dir;
    for (const AudioClipPtr& clip : ClipLibrary::Effects().clips()) {
        SCOPED_TRACE(clip->name());
        for (float s : clip->data()) ASSERT_TRUE(std::isfinite(s));
        auto file = dir.path() / (clip->name() + ".wav");
        ASSERT_TRUE(WriteWav(file, *clip));
        Wav wav = ReadWav(file);
        EXPECT_EQ(wav.rate, 44100);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bits, 16);
        ASSERT_EQ(static_cast<int>(wav.samples.size()), clip->samples());

        float peak = 0;
        for (float s : wav.samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 1.0f);

        float seconds = static_cast<float>(wav.samples.size()) / wav.rate;
        if (IsMusic(clip->name())) {
            EXPECT_GE(seconds, 4.f);
            EXPECT_LE(seconds, 16.f);
            // The loop's end runs on into its start: no jump at the seam.
            EXPECT_LT(std::abs(wav.samples.back() - wav.samples.front()), 0.05f);
        } else {
            EXPECT_GE(seconds, 0.015f);
            EXPECT_LE(seconds, 2.f);
            // No click when the effect starts or is over.
            EXPECT_LT(std::abs(wav.samples.front()), 0.01f);
            EXPECT_LT(std::abs(wav.samples.back()), 0.01f);
        }
    }
}

TEST(ClipLibrary, EffectsAreMadeOnceAndSharedByName) {
    AudioClipPtr click = ClipLibrary::Get("click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click, ClipLibrary::Get("click"));
    EXPECT_EQ(click->name(), "click");
    EXPECT_LT(click->length(), 0.1f);  // a click is short

    LogCapture cap;
    EXPECT_EQ(ClipLibrary::Get("kaboom"), nullptr);
    EXPECT_TRUE(cap.Has(LogLevel::Warning, "audio: no sound effect named \"kaboom\""));
}

TEST(ClipLibrary, TheSameEffectsComeOutEveryRun) {
    ClipLibrary a = ClipLibrary::Build();
    const ClipLibrary& b = ClipLibrary::Effects();
    ASSERT_EQ(a.clips().size(), b.clips().size());
    for (size_t i = 0; i < a.clips().size(); ++i)
        EXPECT_EQ(a.clips()[i]->data(), b.clips()[i]->data()) << a.clips()[i]->name();
}

TEST(ClipLibrary, MakingEveryEffectTakesWellUnderATenthOfASecond) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "start-up time is measured without sanitizers";
#endif
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {  // best of three: other work shares the machine
        auto start = std::chrono::steady_clock::now();
        ClipLibrary lib = ClipLibrary::Build();
        auto ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        best = std::min(best, ms.count());
        ASSERT_FALSE(lib.clips().empty());
    }
    EXPECT_LT(best, 100.0);
}

// The checks below need a process where no clip was made yet, so each runs
// in a fresh copy of this test program (the threadsafe death-test style
// starts one); the child's exit code is the verdict.
class FreshClipLibrary : public ::testing::Test {
  protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(FreshClipLibrary, WithADeviceAskingForOneClipMakesOnlyThatOne) {
    EXPECT_EXIT(
        {
            // As the audio system reports an open device, without its worker.
            ClipLibrary::DeviceOpened();
            bool ok = !ClipLibrary::IsSynthesized("click") && !ClipLibrary::IsSynthesized("music");
            AudioClipPtr click = ClipLibrary::Get("click");
            ok = ok && click && !click->silent() && ClipLibrary::IsSynthesized("click");
            for (const char* other : {"music", "music_menu", "win", "tick"})
                ok = ok && !ClipLibrary::IsSynthesized(other);
            ok = ok && !ClipLibrary::IsSynthesized("kaboom");
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(FreshClipLibrary, TheWorkerMakesEveryEffectOnceAndGetSharesThem) {
    EXPECT_EXIT(
        {
            ClipLibrary::DeviceOpened();  // the worker is started for an open device
            AudioClipPtr click = ClipLibrary::Get("click");
            bool ok = ClipLibrary::SynthesizeInBackground();
            ok = ok && !ClipLibrary::SynthesizeInBackground();  // one worker per run
            // A scene asking while the worker runs gets the same clip.
            AudioClipPtr music = ClipLibrary::Get("music");
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            const std::vector<std::string> names = ClipLibrary::Build().Names();
            // Every effect; the music loops only when asked for (the long
            // ones, played by two games, are made as such a game opens).
            auto allMade = [&] {
                return std::all_of(names.begin(), names.end(), [](const std::string& n) {
                    return n.starts_with("music") || ClipLibrary::IsSynthesized(n);
                });
            };
            while (!allMade() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ok = ok && allMade();
            ok = ok && ClipLibrary::IsSynthesized("music");  // asked for above
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ok = ok && !ClipLibrary::IsSynthesized("music_menu");
            ok = ok && ClipLibrary::Get("click") == click && ClipLibrary::Get("music") == music;
            const ClipLibrary& all = ClipLibrary::Effects();
            ok = ok && all.Find("music") == music && all.clips().size() == names.size();
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Without a device every clip the games ask for is a silent stand-in: the
// same one for the same name, as long as the real clip and at its rate, so
// players run, loop and end exactly as they would with sound.
TEST_F(FreshClipLibrary, WithoutADeviceGetSynthesizesNothingAndKeepsEveryLength) {
    EXPECT_EXIT(
        {
            AudioSystem headless(AudioSystem::Mode::Headless);
            const ClipLibrary real = ClipLibrary::Build();
            bool ok = !real.clips().empty() && !ClipLibrary::Audible();
            for (const AudioClipPtr& r : real.clips()) {
                AudioClipPtr stand = ClipLibrary::Get(r->name());
                ok = ok && stand && stand == ClipLibrary::Get(r->name());
                ok = ok && stand->silent() && stand->data().empty();
                ok = ok && stand->name() == r->name() && stand->samples() == r->samples() &&
                     stand->frequency() == r->frequency() && stand->length() == r->length();
                ok = ok && !ClipLibrary::IsSynthesized(r->name());
                if (!ok) {
                    std::fprintf(stderr, "%s differs\n", r->name().c_str());
                    break;
                }
            }
            // Once a device is open the real clips are handed out.
            ClipLibrary::DeviceOpened();
            AudioClipPtr music = ClipLibrary::Get("music");
            ok = ok && !music->silent() && music->samples() == real.Find("music")->samples();
            ok = ok && music->data() == real.Find("music")->data();
            ClipLibrary::DeviceClosed();
            ok = ok && ClipLibrary::Get("music")->silent();
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(FreshClipLibrary, AHeadlessAudioSystemMakesNoSounds) {
    EXPECT_EXIT(
        {
            AudioSystem headless(AudioSystem::Mode::Headless);
            const std::vector<std::string> names = ClipLibrary::Build().Names();
            bool ok = !names.empty();
            for (const std::string& n : names) ok = ok && !ClipLibrary::IsSynthesized(n);
            // The worker was not started, so it can still be started once.
            ok = ok && ClipLibrary::SynthesizeInBackground();
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Wav, ASilentClipIsWrittenAsSilenceOfItsLength) {
    TempDir dir;
    ASSERT_TRUE(WriteWav(dir.path() / "hush.wav", *AudioClip::Silent("hush", 441)));
    Wav wav = ReadWav(dir.path() / "hush.wav");
    EXPECT_EQ(wav.rate, 44100);
    EXPECT_EQ(wav.samples, std::vector<float>(441, 0.f));
}

TEST(Wav, UnwritableDestinationIsReportedNotFatal) {
    LogCapture cap;
    AudioClip clip("x", std::vector<float>(10, 0.5f));
    EXPECT_FALSE(WriteWav("/nonexistent-dir/for/sure/x.wav", clip));
    EXPECT_TRUE(cap.Contains("audio: cannot write"));
}

}  // namespace
}  // namespace engine
