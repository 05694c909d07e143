// The synthesizer's building blocks: note names, envelopes, sweeps, chords,
// sequences, seamless loops and echoes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Synth.h"

namespace engine {
namespace {

TEST(SynthNote, NamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        float hz;
    };
    // Each octave doubles the frequency: from A4 at 440 Hz, A5 is 880 and A0 is 440 / 16 = 27.5.
    // The minus in C-1 is the sign of the octave. The tolerance is relative, 0.044 Hz at A4, so
    // low notes are held as tightly as high ones.
    for (Case c : {Case{"A4", 440.f},
                   {"A5", 880.f},
                   {"C4", 261.626f},
                   {"C#4", 277.183f},
                   {"Db4", 277.183f},
                   {"Bb3", 233.082f},
                   {"e6", 1318.51f},
                   {"A0", 27.5f},
                   {"C-1", 8.1758f}})
        EXPECT_NEAR(Synth::Note(c.name), c.hz, c.hz * 1e-4) << c.name;
    // A name that can't be read gives 0 Hz instead of an error: no octave, trailing characters, an
    // octave out of range. "-" gives 0 too, and Sequence takes it as a rest.
    for (const char* bad : {"", "-", "H4", "A", "A#", "A4x", "C99"})
        EXPECT_EQ(Synth::Note(bad), 0.f) << bad;
}

TEST(SynthEnvelope, RisesDecaysHoldsAndReleasesToSilence) {
    // Rises for 0.1 s, falls to half level in another 0.1 s and releases over the last 0.2 s of
    // the note. In a 1 s note the release starts at 0.8 s, so at 0.9 s the level is halfway from
    // 0.5 to 0.
    Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_FLOAT_EQ(env.Level(0, 1), 0);
    EXPECT_FLOAT_EQ(env.Level(0.05f, 1), 0.5f);
    EXPECT_FLOAT_EQ(env.Level(0.1f, 1), 1);
    EXPECT_FLOAT_EQ(env.Level(0.5f, 1), 0.5f);
    EXPECT_NEAR(env.Level(0.9f, 1), 0.25f, 1e-5);
    EXPECT_FLOAT_EQ(env.Level(1, 1), 0);
    EXPECT_FLOAT_EQ(env.Level(-0.1f, 1), 0);
    // A note shorter than attack + release shares its time between them.
    Envelope shortNote{0.1f, 0.f, 1.f, 0.1f};
    // Attack and release want 0.2 s but the note has 0.1 s, so each gets 0.05 s. The peak is then
    // at 0.05 s, with about 0.5 at 0.025 s and 0.2 at 0.09 s.
    EXPECT_FLOAT_EQ(shortNote.Level(0.05f, 0.1f), 1);
    EXPECT_GT(shortNote.Level(0.025f, 0.1f), 0.4f);
    EXPECT_LT(shortNote.Level(0.09f, 0.1f), 0.25f);
}

// Counts upward zero crossings: about one per period.
int Periods(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    // Each step looks at the sample before it, so the loop starts one past from; to must not
    // exceed the size of s.
    for (size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++n;
    return n;
}

TEST(SynthTone, OscillatorsSoundAtTheirPitchAndSweepsGlide) {
    for (Wave w : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        Synth s(8000);
        s.Add({.wave = w, .duration = 1, .freq = 100, .gain = 0.5f, .env = {0, 0, 1, 0}});
        EXPECT_NEAR(s.length(), 1.f, 1e-6);
        EXPECT_NEAR(Periods(s.samples(), 0, 8000), 100, 2) << static_cast<int>(w);
    }
    Synth sweep(8000);
    sweep.Add({.duration = 1, .freq = 100, .freqEnd = 400, .gain = 0.5f, .env = {0, 0, 1, 0}});
    // 800 samples are 0.1 s. A straight-line glide averages 115 Hz over the first tenth and 385 Hz
    // over the last, about 11.5 and 38.5 periods.
    int first = Periods(sweep.samples(), 0, 800), last = Periods(sweep.samples(), 7200, 8000);
    EXPECT_NEAR(first, 11, 2);
    EXPECT_NEAR(last, 38, 2);
}

TEST(SynthTone, LowPassTakesTheEdgeOffNoise) {
    auto roughness = [](const std::vector<float>& s) {
        double diff = 0, level = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            diff += std::abs(s[i] - s[i - 1]);
            level += std::abs(s[i]);
        }
        // Dividing by the level cancels the volume, so filtered noise can't pass merely by being
        // quieter.
        return diff / level;
    };
    Synth white, low;
    white.Add({.wave = Wave::Noise, .duration = 0.2f, .env = {0, 0, 1, 0}});
    low.Add({.wave = Wave::Noise,
             .duration = 0.2f,
             .env = {0, 0, 1, 0},
             .filter = Filter::LowPass,
             .cutoff = 500});
    EXPECT_GT(roughness(white.samples()), 5 * roughness(low.samples()));
}

TEST(SynthTone, ChordsAndSequencesPlaceTheirNotes) {
    Synth seq(8000);
    // Slots are 0.2 s apart and the rest uses one up, so A5 starts at 0.4 s and its end at 0.5 s
    // sets the length.
    seq.Sequence({.duration = 0.1f, .freq = 1, .gain = 0.5f}, 0.2f, {"A4", "-", "A5"});
    ASSERT_NEAR(seq.length(), 0.5f, 1e-3);
    auto loud = [&](float from, float to) {
        float peak = 0;
        for (size_t i = static_cast<size_t>(from * 8000); i < static_cast<size_t>(to * 8000); ++i)
            peak = std::max(peak, std::abs(seq.samples()[i]));
        return peak;
    };
    EXPECT_GT(loud(0.f, 0.1f), 0.3f);
    EXPECT_EQ(loud(0.1f, 0.4f), 0.f);  // the rest
    EXPECT_GT(loud(0.4f, 0.5f), 0.3f);

    Synth chord(8000);
    chord.Chord({.duration = 0.1f, .freq = 1, .gain = 0.9f, .env = {0, 0, 1, 0}},
                {"C5", "E5", "G5"});
    float peak = 0;
    for (float v : chord.samples()) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, 0.9f + 1e-4f);  // the gain is shared by the notes
    EXPECT_GT(peak, 0.5f);
}

TEST(SynthLoop, SoundPastTheEndWrapsToTheStart) {
    Synth loop = Synth::Loop(1.f, 8000);
    // The tone runs from 0.9 s to 1.1 s, so its second half lands in samples 0 to 799. It has 40
    // samples a period from sample 7200 on: sample 410 is 1210 samples in, 30 periods and a
    // quarter, where the sine peaks.
    loop.Add({.start = 0.9f, .duration = 0.2f, .freq = 200, .gain = 0.5f, .env = {0, 0, 1, 0}});
    ASSERT_EQ(loop.samples().size(), 8000u);
    EXPECT_GT(loop.samples()[410], 0.4f);  // 0.05 s: the wrapped tail, at a crest
    EXPECT_EQ(loop.samples()[1600], 0.f);  // 0.2 s: past it
    auto clip = loop.Build("loop");
    EXPECT_FLOAT_EQ(clip->length(), 1.f);
    EXPECT_EQ(clip->data(), loop.samples());  // loops keep their ends as they are
}

TEST(SynthEcho, RepeatsTheSoundQuieterAfterTheDelay) {
    Synth s(8000);
    s.Add({.duration = 0.05f, .freq = 400, .gain = 0.5f, .env = {0, 0, 1, 0}});
    s.Echo(0.1f, 0.5f, 0.3f);
    // The third argument is the tail added to the sound: 0.05 + 0.3 s. The first repeat sits 800
    // samples, or 0.1 s, after the original.
    EXPECT_NEAR(s.length(), 0.35f, 1e-3);
    float peak = 0, echo = 0;
    for (size_t i = 0; i < 400; ++i) peak = std::max(peak, std::abs(s.samples()[i]));
    for (size_t i = 800; i < 1200; ++i) echo = std::max(echo, std::abs(s.samples()[i]));
    EXPECT_NEAR(echo, peak * 0.5f, 0.02f);
}

TEST(SynthBuild, ClipsStartAndEndInSilenceAndNormalizeSetsThePeak) {
    Synth s;
    // The envelope has no fades, so the silence checked at both ends of the clip comes from Build.
    s.Add({.wave = Wave::Square, .duration = 0.2f, .freq = 300, .gain = 0.3f, .env = {0, 0, 1, 0}});
    s.Normalize(0.8f);
    auto clip = s.Build("square");
    EXPECT_EQ(clip->name(), "square");
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_NEAR(clip->Peak(), 0.8f, 0.01f);
    EXPECT_EQ(clip->data().front(), 0.f);
    EXPECT_LT(std::abs(clip->data().back()), 0.01f);
    Synth silent;
    silent.Normalize(0.8f);  // nothing to scale: no division by zero
    EXPECT_EQ(silent.Build("nothing")->samples(), 0);
}

}  // namespace
}  // namespace engine
