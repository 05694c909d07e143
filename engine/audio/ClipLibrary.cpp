/*
 * Builds sound clips from short synth recipes and hands them out by name. Each recipe is a
 * function from a SynthMode to a clip, listed in one table whose index also keys the arrays of
 * finished clips. Get picks the rendered or the silent clip by the count of open devices, and
 * either is made on first use under a once-flag. Background workers take the same path, so a
 * worker and a caller share one result. That state is a single process-wide object, which waits
 * for its workers before its clips are destroyed.
 */
#include "engine/audio/ClipLibrary.h"

#include <array>
#include <atomic>
#include <iterator>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/audio/Synth.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Recipes write pitches as note names; this turns one into a frequency that can be scaled like any
// number, as in f * 2 for the octave above.
float N(std::string_view note) {
    return Synth::Note(note);
}

// Envelopes shared by several effects.
constexpr Envelope kPluck{0.002f, 0.12f, 0.f, 0.02f};    // struck, no sustain
constexpr Envelope kBell{0.002f, 0.35f, 0.f, 0.05f};     // long ring
constexpr Envelope kBlip{0.001f, 0.03f, 0.f, 0.005f};    // very short
constexpr Envelope kBrass{0.015f, 0.08f, 0.75f, 0.06f};  // held note
constexpr Envelope kPad{0.12f, 0.3f, 0.7f, 0.35f};       // soft chord

// A bell-like note: a sine with a quieter octave above it.
void Bell(Synth& s, float start, float duration, std::string_view note, float gain) {
    float f = N(note);
    s.Add({.wave = Wave::Sine,
           .start = start,
           .duration = duration,
           .freq = f,
           .gain = gain,
           .env = kBell});
    // The octave is shorter as well as quieter, so a note starts bright and ends as a plain sine:
    // with duration 0.4 and gain 0.5 it gets 0.24 s and 0.15.
    s.Add({.wave = Wave::Sine,
           .start = start,
           .duration = duration * 0.6f,
           .freq = f * 2,
           .gain = gain * 0.3f,
           .env = kBell});
}

// Two layers: a sine falling one octave, 1800 to 900 Hz, for the body, and 12 ms of high-passed
// noise for the sharp edge at the start.
AudioClipPtr Click(SynthMode mode) {
    Synth s(mode);
    s.Add({.wave = Wave::Sine,
           .duration = 0.035f,
           .freq = 1800,
           .freqEnd = 900,
           .gain = 0.7f,
           .env = kBlip});
    s.Add({.wave = Wave::Noise,
           .duration = 0.012f,
           .gain = 0.25f,
           .env = {0.0005f, 0.01f, 0.f, 0.002f},
           .filter = Filter::HighPass,
           .cutoff = 3000});
    return s.Normalize(0.6f).Build("click");
}

AudioClipPtr Tick(SynthMode mode) {
    Synth s(mode);
    s.Add({.wave = Wave::Sine,
           .duration = 0.022f,
           .freq = 2600,
           .gain = 0.6f,
           .env = {0.0005f, 0.02f, 0.f, 0.002f}});
    s.Add({.wave = Wave::Noise,
           .duration = 0.006f,
           .gain = 0.2f,
           .env = kBlip,
           .filter = Filter::HighPass,
           .cutoff = 5000});
    return s.Normalize(0.45f).Build("tick");
}

// A partial success: a pair found, a letter hit, a word found.
AudioClipPtr Bingo(SynthMode mode) {
    Synth s(mode);
    Bell(s, 0.f, 0.18f, "E6", 0.5f);
    // Starts while the first note, 0.18 s long, still rings. The triangle added next also starts
    // at 0.08 s and keeps E6 sounding under the B6.
    Bell(s, 0.08f, 0.4f, "B6", 0.5f);
    s.Add({.wave = Wave::Triangle,
           .start = 0.08f,
           .duration = 0.25f,
           .freq = N("E6"),
           .gain = 0.15f,
           .env = kPluck});
    return s.Normalize(0.7f).Build("bingo");
}

// A game won: a rising brass arpeggio landing on a held major chord.
AudioClipPtr Win(SynthMode mode) {
    Synth s(mode);
    Tone brass{.wave = Wave::Square,
               .duration = 0.13f,
               .gain = 0.35f,
               .env = kBrass,
               .duty = 0.25f,
               .filter = Filter::LowPass,
               .cutoff = 3200,
               .resonance = 0.2f};
    s.Sequence(brass, 0.11f, {"C5", "E5", "G5"});
    Tone high = brass;
    // 0.33 is three steps of 0.11, so the high C6 and the chord come in as the arpeggio's third
    // step ends. Changing the step or the number of notes means moving both starts.
    high.start = 0.33f;
    high.duration = 0.75f;
    high.vibratoHz = 5.5f;
    high.vibratoDepth = 0.15f;
    high.freq = N("C6");
    s.Add(high);
    s.Chord({.wave = Wave::Triangle,
             .start = 0.33f,
             .duration = 0.8f,
             .freq = 1,
             .gain = 0.6f,
             .env = kPad},
            {"C5", "E5", "G5"});
    s.Echo(0.12f, 0.25f, 0.3f);
    return s.Normalize(0.8f).Build("win");
}

// A game lost: four falling notes, the last one drooping.
AudioClipPtr GameOver(SynthMode mode) {
    Synth s(mode);
    Tone note{.wave = Wave::Saw,
              .duration = 0.28f,
              .gain = 0.4f,
              .env = kBrass,
              .filter = Filter::LowPass,
              .cutoff = 1600,
              .resonance = 0.3f};
    s.Sequence(note, 0.3f, {"G4", "F#4", "F4"});
    // Three notes at steps of 0.3 s take 0.9 s, and the long last note starts there.
    note.start = 0.9f;
    note.duration = 0.75f;
    note.freq = N("E4");
    // A factor of 0.94 is about one semitone down (2^(-1/12) is 0.944). The falling cutoff, 1600
    // to 700, dulls the note as it sags.
    note.freqEnd = N("E4") * 0.94f;
    note.vibratoHz = 5;
    note.vibratoDepth = 0.3f;
    note.cutoffEnd = 700;
    s.Add(note);
    return s.Normalize(0.75f).Build("game_over");
}

// The game-over menu: a calm minor jingle.
AudioClipPtr GameOverMenu(SynthMode mode) {
    Synth s(mode);
    Tone pluck{.wave = Wave::Triangle,
               .duration = 0.3f,
               .gain = 0.45f,
               .env = {0.004f, 0.25f, 0.2f, 0.05f}};
    // Five notes at steps of 0.14 s take 0.7 s, which is where the chord and the bell start; these
    // numbers have to change together.
    s.Sequence(pluck, 0.14f, {"A4", "C5", "E5", "D5", "C5"});
    s.Chord({.wave = Wave::Triangle,
             .start = 0.7f,
             .duration = 0.8f,
             .freq = 1,
             .gain = 0.6f,
             .env = kPad},
            {"A3", "E4", "A4", "C5"});
    Bell(s, 0.7f, 0.7f, "E5", 0.25f);
    return s.Normalize(0.6f).Build("game_over_menu");
}

// Two tiles merge: a round upward "blop".
AudioClipPtr Merge(SynthMode mode) {
    Synth s(mode);
    // Both layers rise by one octave, 220 to 440 and 440 to 880 Hz; the upper one is quieter and
    // stops 40 ms earlier.
    s.Add({.wave = Wave::Sine,
           .duration = 0.13f,
           .freq = 220,
           .freqEnd = 440,
           .gain = 0.6f,
           .env = {0.003f, 0.1f, 0.f, 0.02f}});
    s.Add({.wave = Wave::Triangle,
           .duration = 0.09f,
           .freq = 440,
           .freqEnd = 880,
           .gain = 0.2f,
           .env = {0.003f, 0.07f, 0.f, 0.02f}});
    return s.Normalize(0.6f).Build("merge");
}

// Tiles slide: a short soft swish.
AudioClipPtr Move(SynthMode mode) {
    Synth s(mode);
    // Noise has no pitch of its own, so the sense of movement comes from the band-pass filter
    // climbing from 600 to 1800 Hz.
    s.Add({.wave = Wave::Noise,
           .duration = 0.09f,
           .gain = 0.6f,
           .env = {0.02f, 0.05f, 0.2f, 0.03f},
           .filter = Filter::BandPass,
           .cutoff = 600,
           .cutoffEnd = 1800,
           .resonance = 0.5f});
    return s.Normalize(0.35f).Build("move");
}

AudioClipPtr Pop(SynthMode mode) {
    Synth s(mode);
    // The steep rise, 320 to 1100 Hz within 60 ms, makes the pop; the 10 ms of noise added next
    // only sharpens its start.
    s.Add({.wave = Wave::Sine,
           .duration = 0.06f,
           .freq = 320,
           .freqEnd = 1100,
           .gain = 0.7f,
           .env = {0.001f, 0.05f, 0.f, 0.01f}});
    s.Add({.wave = Wave::Noise,
           .duration = 0.01f,
           .gain = 0.2f,
           .env = kBlip,
           .filter = Filter::BandPass,
           .cutoff = 2500});
    return s.Normalize(0.6f).Build("pop");
}

AudioClipPtr Swoosh(SynthMode mode) {
    Synth s(mode);
    // The same method as the slide sound, but over 0.32 s and three octaves of filter travel, 400
    // to 3200 Hz, with a slow attack so that it swells instead of striking.
    s.Add({.wave = Wave::Noise,
           .duration = 0.32f,
           .gain = 0.6f,
           .env = {0.12f, 0.1f, 0.5f, 0.12f},
           .filter = Filter::BandPass,
           .cutoff = 400,
           .cutoffEnd = 3200,
           .resonance = 0.6f});
    return s.Normalize(0.5f).Build("swoosh");
}

// A card turns over: two papery taps.
AudioClipPtr Flip(SynthMode mode) {
    Synth s(mode);
    Tone tap{.wave = Wave::Noise,
             .duration = 0.03f,
             .gain = 0.5f,
             .env = {0.001f, 0.025f, 0.f, 0.004f},
             .filter = Filter::BandPass,
             .cutoff = 2200,
             .resonance = 0.4f};
    s.Add(tap);
    // The first tap lasts 0.03 s, so a start at 0.055 leaves a gap of 25 ms and two separate taps
    // are heard. The lower cutoff makes the second one duller.
    tap.start = 0.055f;
    tap.cutoff = 1600;
    s.Add(tap);
    s.Add({.wave = Wave::Sine,
           .duration = 0.05f,
           .freq = 700,
           .freqEnd = 450,
           .gain = 0.15f,
           .env = kBlip});
    return s.Normalize(0.5f).Build("flip");
}

AudioClipPtr Correct(SynthMode mode) {
    Synth s(mode);
    // A rising fifth, C6 to G6; the second note enters at 0.09 s, while the first, 0.14 s long,
    // still sounds.
    Bell(s, 0.f, 0.14f, "C6", 0.5f);
    Bell(s, 0.09f, 0.3f, "G6", 0.5f);
    return s.Normalize(0.6f).Build("correct");
}

// A wrong answer or tap: a low double buzz.
AudioClipPtr Wrong(SynthMode mode) {
    Synth s(mode);
    Tone buzz{.wave = Wave::Square,
              .duration = 0.14f,
              .freq = 180,
              .freqEnd = 165,
              .gain = 0.5f,
              .env = {0.005f, 0.05f, 0.8f, 0.03f},
              .filter = Filter::LowPass,
              .cutoff = 1200};
    s.Add(buzz);
    // The first buzz ends at 0.14 s, which leaves a gap of 30 ms. The second begins at 165 Hz,
    // where the first ended, and sinks further to 140.
    buzz.start = 0.17f;
    buzz.duration = 0.22f;
    buzz.freq = 165;
    buzz.freqEnd = 140;
    s.Add(buzz);
    return s.Normalize(0.55f).Build("wrong");
}

AudioClipPtr LevelUp(SynthMode mode) {
    Synth s(mode);
    s.Sequence({.wave = Wave::Square,
                .duration = 0.1f,
                .gain = 0.3f,
                .env = {0.003f, 0.06f, 0.4f, 0.03f},
                .duty = 0.125f,
                .filter = Filter::LowPass,
                .cutoff = 4000,
                .resonance = 0.2f},
               0.06f, {"C5", "E5", "G5", "C6", "E6", "G6"});
    // Six notes at steps of 0.06 s take 0.36 s, and this C7 caps the run at that moment.
    Bell(s, 0.36f, 0.45f, "C7", 0.35f);
    return s.Normalize(0.7f).Build("level_up");
}

AudioClipPtr NewBest(SynthMode mode) {
    Synth s(mode);
    s.Sequence({.wave = Wave::Triangle, .duration = 0.16f, .gain = 0.45f, .env = kPluck}, 0.09f,
               {"G5", "B5", "D6", "G6"});
    // Four notes at steps of 0.09 s take 0.36 s; the chord and the D7 bell start there, and a
    // fainter G7 follows at 0.5 s.
    s.Chord({.wave = Wave::Triangle,
             .start = 0.36f,
             .duration = 0.7f,
             .freq = 1,
             .gain = 0.55f,
             .env = kPad},
            {"G4", "B4", "D5", "G5"});
    Bell(s, 0.36f, 0.6f, "D7", 0.2f);
    Bell(s, 0.5f, 0.5f, "G7", 0.12f);
    s.Echo(0.1f, 0.3f, 0.3f);
    return s.Normalize(0.75f).Build("new_best");
}

AudioClipPtr Coin(SynthMode mode) {
    Synth s(mode);
    Tone note{.wave = Wave::Square,
              .duration = 0.07f,
              .freq = N("B5"),
              .gain = 0.35f,
              .env = {0.002f, 0.02f, 0.8f, 0.01f},
              .filter = Filter::LowPass,
              .cutoff = 5000,
              .resonance = 0.1f};
    s.Add(note);
    // The second note begins exactly where the first, 0.07 s long, ends. Its envelope has no
    // sustain, so it dies away where the first one is held.
    note.start = 0.07f;
    note.duration = 0.35f;
    note.freq = N("E6");
    note.env = {0.002f, 0.3f, 0.f, 0.04f};
    s.Add(note);
    return s.Normalize(0.55f).Build("coin");
}

AudioClipPtr Reward(SynthMode mode) {
    Synth s(mode);
    Tone shimmer{.wave = Wave::Sine,
                 .duration = 0.7f,
                 .gain = 0.3f,
                 .env = {0.01f, 0.5f, 0.f, 0.1f},
                 .vibratoHz = 6,
                 .vibratoDepth = 0.1f};
    // Each note lasts 0.7 s but starts only 0.035 s after the one before, so the last begins at
    // 0.105 s and all four ring together like a rolled chord.
    s.Sequence(shimmer, 0.035f, {"C6", "E6", "G6", "C7"});
    s.Echo(0.09f, 0.3f, 0.25f);
    return s.Normalize(0.6f).Build("reward");
}

AudioClipPtr Unlock(SynthMode mode) {
    Synth s(mode);
    s.Add({.wave = Wave::Sine,
           .duration = 0.18f,
           .freq = 400,
           .freqEnd = 1200,
           .gain = 0.4f,
           .env = {0.01f, 0.1f, 0.6f, 0.03f}});
    // Starts 10 ms before the 0.18 s upward glide ends, so no silence falls between the glide and
    // the bell.
    Bell(s, 0.17f, 0.4f, "A6", 0.5f);
    return s.Normalize(0.6f).Build("unlock");
}

// Squares cleared, points scored: a short bright "bling".
AudioClipPtr Point(SynthMode mode) {
    Synth s(mode);
    // The first note lasts 0.06 s and the second starts at 0.05, so they run into each other.
    Bell(s, 0.f, 0.06f, "E6", 0.4f);
    Bell(s, 0.05f, 0.18f, "A6", 0.5f);
    return s.Normalize(0.6f).Build("point");
}

// Something lands (a falling tile, a piece): a low thud.
AudioClipPtr Drop(SynthMode mode) {
    Synth s(mode);
    // The fall from 160 to 55 Hz gives the weight; the short low-passed noise added next is the
    // knock of contact.
    s.Add({.wave = Wave::Sine,
           .duration = 0.14f,
           .freq = 160,
           .freqEnd = 55,
           .gain = 0.7f,
           .env = {0.001f, 0.12f, 0.f, 0.02f}});
    s.Add({.wave = Wave::Noise,
           .duration = 0.04f,
           .gain = 0.3f,
           .env = kBlip,
           .filter = Filter::LowPass,
           .cutoff = 800});
    return s.Normalize(0.7f).Build("drop");
}

AudioClipPtr TimeUp(SynthMode mode) {
    Synth s(mode);
    // Each 0.13 s note sits in a step of 0.16 s, so 30 ms of silence keeps the alternating A5 and
    // E5 apart.
    s.Sequence({.wave = Wave::Square,
                .duration = 0.13f,
                .gain = 0.4f,
                .env = {0.004f, 0.03f, 0.8f, 0.02f},
                .filter = Filter::LowPass,
                .cutoff = 2500},
               0.16f, {"A5", "E5", "A5", "E5", "A5", "E5"});
    return s.Normalize(0.55f).Build("time_up");
}

// A new question appears: a soft two-note chime.
AudioClipPtr Question(SynthMode mode) {
    Synth s(mode);
    // The two notes fall a major third, E5 to C5, and overlap from 0.2 to 0.45 s.
    Bell(s, 0.f, 0.45f, "E5", 0.5f);
    Bell(s, 0.2f, 0.55f, "C5", 0.5f);
    return s.Normalize(0.5f).Build("question");
}

// Game music: C, A minor, F, G at 120 beats a minute, four bars, looped.
AudioClipPtr Music(SynthMode mode) {
    // At 0.5 s a beat, a bar is 2 s and the whole loop 8 s. Starts and lengths derive from these
    // two constants, apart from the fixed lengths of the drum hits.
    constexpr float kBeat = 0.5f;
    constexpr float kBar = 4 * kBeat;
    Synth s = Synth::Loop(4 * kBar, mode);
    // This table and the bass table are both indexed by bar, so the same row in each has to belong
    // to the same chord.
    const std::string_view chords[4][3] = {
        {"C4", "E4", "G4"}, {"A3", "C4", "E4"}, {"F3", "A3", "C4"}, {"G3", "B3", "D4"}};
    const std::string_view bass[4][2] = {{"C2", "C3"}, {"A1", "A2"}, {"F1", "F2"}, {"G1", "G2"}};
    Tone pad{.wave = Wave::Triangle,
             .duration = kBar,
             .freq = 1,
             .gain = 0.3f,
             .env = kPad,
             .filter = Filter::LowPass,
             .cutoff = 1400};
    Tone bassNote{.wave = Wave::Triangle,
                  .duration = kBeat * 0.45f,
                  .gain = 0.45f,
                  .env = {0.004f, 0.08f, 0.6f, 0.04f}};
    Tone kick{.wave = Wave::Sine,
              .duration = 0.15f,
              .freq = 120,
              .freqEnd = 45,
              .gain = 0.5f,
              .env = {0.001f, 0.13f, 0.f, 0.02f}};
    Tone hat{.wave = Wave::Noise,
             .duration = 0.035f,
             .gain = 0.08f,
             .env = kBlip,
             .filter = Filter::HighPass,
             .cutoff = 6500};
    for (int bar = 0; bar < 4; ++bar) {
        float t0 = bar * kBar;
        pad.start = t0;
        s.Chord(pad, {chords[bar][0], chords[bar][1], chords[bar][2]});
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Eighths are 0.25 s apart. The last one of the loop starts at 6 + 7 * 0.25 = 7.75 s
            // and lasts 0.225, so it ends before the loop does at 8 s.
            bassNote.start = t0 + eighth * kBeat / 2;
            // Only eighths 2 and 6 leave a remainder of 2, so the bass plays root, root, octave,
            // root twice in each bar.
            bassNote.freq = N(bass[bar][eighth % 4 == 2 ? 1 : 0]);
            s.Add(bassNote);
            // Half an eighth later, 0.125 s, which puts the hat between two bass notes.
            hat.start = t0 + eighth * kBeat / 2 + kBeat / 4;
            s.Add(hat);
        }
        // Steps by two beats, so the kick falls at 0 s and 1 s into each bar.
        for (int beat = 0; beat < 4; beat += 2) {
            kick.start = t0 + beat * kBeat;
            s.Add(kick);
        }
    }
    Tone lead{.wave = Wave::Square,
              .duration = kBeat * 0.45f,
              .gain = 0.16f,
              .env = {0.005f, 0.1f, 0.5f, 0.05f},
              .duty = 0.25f,
              .filter = Filter::LowPass,
              .cutoff = 2400,
              .resonance = 0.2f};
    lead.start = 0;
    // 32 entries of a quarter second fill the 8 s exactly, one row to a bar. A dash is a rest that
    // still takes its step, so dropping one would shift the rest of the tune against the chords.
    s.Sequence(lead, kBeat / 2, {"E5", "-", "G5", "E5", "C5", "-", "D5", "E5",  //
                                 "C5", "-", "E5", "C5", "A4", "-", "-",  "-",   //
                                 "A4", "-", "C5", "F5", "E5", "-", "C5", "-",   //
                                 "D5", "-", "B4", "D5", "G5", "-", "-",  "-"});
    return s.Normalize(0.6f).Build("music");
}

// Menu music: A minor, F, C, G at 100 beats a minute, gentle arpeggios.
AudioClipPtr MusicMenu(SynthMode mode) {
    // At 0.6 s a beat, a bar is 2.4 s and the loop 9.6 s.
    constexpr float kBeat = 0.6f;
    constexpr float kBar = 4 * kBeat;
    Synth s = Synth::Loop(4 * kBar, mode);
    const std::string_view arps[4][4] = {{"A3", "E4", "A4", "C5"},
                                         {"F3", "C4", "F4", "A4"},
                                         {"C4", "G4", "C5", "E5"},
                                         {"G3", "D4", "G4", "B4"}};
    const std::string_view roots[4] = {"A2", "F2", "C3", "G2"};
    Tone arp{.wave = Wave::Sine,
             .duration = kBeat * 0.9f,
             .gain = 0.35f,
             .env = {0.01f, 0.4f, 0.2f, 0.15f}};
    Tone bass{.wave = Wave::Triangle, .duration = kBar, .gain = 0.35f, .env = kPad};
    for (int bar = 0; bar < 4; ++bar) {
        float t0 = bar * kBar;
        bass.start = t0;
        bass.freq = N(roots[bar]);
        s.Add(bass);
        for (int i = 0; i < 8; ++i) {
            arp.start = t0 + i * kBeat / 2;
            // i picks columns 0, 1, 2, 3, 3, 2, 1, 0, so the first bar plays A3 E4 A4 C5 and back
            // down. Steps are 0.3 s while notes last 0.54, so neighbours blend.
            arp.freq = N(arps[bar][i < 4 ? i : 7 - i]);
            s.Add(arp);
        }
    }
    // Three quarters of a beat is 0.45 s, one and a half arpeggio steps, so a note's first echo
    // lands between later notes.
    s.Echo(kBeat * 0.75f, 0.3f, 0);
    return s.Normalize(0.5f).Build("music_menu");
}

// Every clip by name, in the order the library lists them: effects first,
// the long music loops last.
struct Maker {
    std::string_view name;
    AudioClipPtr (*make)(SynthMode);
};
// A clip's position here is its index in the arrays of SharedClips. Its name has to equal the one
// the recipe passes to Build, because Get searches this table while Find compares the clip's own
// name. A name that begins with "music" is also skipped by SynthesizeInBackground.
constexpr Maker kMakers[] = {
    {"click", Click},       {"tick", Tick},          {"bingo", Bingo},
    {"win", Win},           {"game_over", GameOver}, {"game_over_menu", GameOverMenu},
    {"merge", Merge},       {"move", Move},          {"pop", Pop},
    {"swoosh", Swoosh},     {"flip", Flip},          {"correct", Correct},
    {"wrong", Wrong},       {"level_up", LevelUp},   {"new_best", NewBest},
    {"coin", Coin},         {"reward", Reward},      {"unlock", Unlock},
    {"point", Point},       {"drop", Drop},          {"time_up", TimeUp},
    {"question", Question}, {"music", Music},        {"music_menu", MusicMenu}};
constexpr size_t kClipCount = std::size(kMakers);

// The run-wide clips, each synthesized once on first use, by whichever
// thread asks first (a scene being built or the background worker); a
// second asker waits for the first one's result. Beside them, the silent
// stand-ins handed out while no device can play anything.
struct SharedClips {
    std::array<std::once_flag, kClipCount> once;
    std::array<AudioClipPtr, kClipCount> clips;
    // A once_flag cannot be asked whether it has run; these let IsSynthesized answer without
    // blocking.
    std::array<std::atomic<bool>, kClipCount> ready{};
    // Separate flags, because one run may need a clip in both forms: silent before a device opens,
    // rendered after.
    std::array<std::once_flag, kClipCount> silentOnce;
    std::array<AudioClipPtr, kClipCount> silentClips;
    std::atomic<int> openDevices{0};
    // Guards the starting and storing of workers; the clips rely on their once-flags instead.
    std::mutex workerMutex;
    std::shared_future<void> worker;
    std::vector<std::shared_future<void>> aheads;  // MakeInBackground's workers
    ~SharedClips() {
        if (worker.valid()) worker.wait();  // before the clips go
        for (auto& a : aheads) a.wait();
    }
};

// A function-local static is built on the first call, even when threads race for it, so no set-up
// step is needed.
SharedClips& Shared() {
    static SharedClips shared;
    return shared;
}

const AudioClipPtr& SharedClip(size_t i) {
    SharedClips& s = Shared();
    // If a recipe throws, the flag stays unset and the next asker tries again. Once it is set the
    // entry is not written again, so the reference can be returned without a lock.
    std::call_once(s.once[i], [&] {
        s.clips[i] = kMakers[i].make(SynthMode::Render);
        // Stored last and with release order: a thread that reads true with acquire order also
        // sees the finished clip.
        s.ready[i].store(true, std::memory_order_release);
    });
    return s.clips[i];
}

// The same clip's length without its samples: a few microseconds instead of
// the milliseconds (a music loop: over ten) that synthesis takes.
const AudioClipPtr& SilentClip(size_t i) {
    SharedClips& s = Shared();
    std::call_once(s.silentOnce[i], [&] { s.silentClips[i] = kMakers[i].make(SynthMode::Silent); });
    return s.silentClips[i];
}

// Exact, case-sensitive match by linear search; the result indexes both kMakers and the arrays of
// SharedClips.
std::optional<size_t> IndexOf(std::string_view name) {
    for (size_t i = 0; i < kClipCount; ++i)
        if (kMakers[i].name == name) return i;
    return std::nullopt;
}

}  // namespace

// Runs every recipe afresh and leaves the shared clips alone, so the result holds clips of its own
// and IsSynthesized does not change.
ClipLibrary ClipLibrary::Build() {
    ClipLibrary lib;
    for (const Maker& m : kMakers) lib.clips_.push_back(m.make(SynthMode::Render));
    return lib;
}

// Fills its list through SharedClip, so finished clips are reused and one in progress is waited
// for. The first call can take as long as all the missing clips together.
const ClipLibrary& ClipLibrary::Effects() {
    static const ClipLibrary library = [] {
        ClipLibrary lib;
        for (size_t i = 0; i < kClipCount; ++i) lib.clips_.push_back(SharedClip(i));
        return lib;
    }();
    return library;
}

AudioClipPtr ClipLibrary::Get(std::string_view name) {
    if (std::optional<size_t> i = IndexOf(name)) return Audible() ? SharedClip(*i) : SilentClip(*i);
    Log::Warning("audio: no sound effect named \"" + std::string(name) + "\"");
    return nullptr;
}

bool ClipLibrary::SynthesizeInBackground() {
    SharedClips& s = Shared();
    std::lock_guard lock(s.workerMutex);
    // The future stays valid after its worker ends, so this asks whether one was ever started, not
    // whether one is running.
    if (s.worker.valid()) return false;
    // The music loops are most of the library's size and only two games
    // play one: they are made when such a game is about to open.
    auto worker = StartInBackground([] {
        // A clip already made costs next to nothing here, and one that another thread is making is
        // waited for.
        for (size_t i = 0; i < kClipCount; ++i)
            if (!kMakers[i].name.starts_with("music")) SharedClip(i);
    });
    if (!worker) {
        // No thread to be had: every clip is still made on first use.
        Log::Warning("audio: no worker thread for the sounds");
        // s.worker is still invalid, so a later call may try again.
        return false;
    }
    s.worker = *worker;
    return true;
}

bool ClipLibrary::MakeInBackground(std::string_view name) {
    const std::optional<size_t> i = IndexOf(name);
    // A clip still in the making counts as not made, so a second call may start another worker;
    // that one waits on the once-flag and renders nothing itself.
    if (!i || !Audible() || IsSynthesized(name)) return false;
    SharedClips& s = Shared();
    std::lock_guard lock(s.workerMutex);
    auto worker = StartInBackground([index = *i] { SharedClip(index); });
    if (!worker) return false;  // made on first use instead
    // Kept so that the destructor of SharedClips can wait for it, as the worker writes into the
    // arrays there.
    s.aheads.push_back(*worker);
    return true;
}

// A count and not a flag, because several systems may each have a device open and closing one must
// not silence the others. AudioSystem pairs the calls: one after a successful open, one after that
// device is gone.
void ClipLibrary::DeviceOpened() {
    Shared().openDevices.fetch_add(1, std::memory_order_acq_rel);
}

void ClipLibrary::DeviceClosed() {
    Shared().openDevices.fetch_sub(1, std::memory_order_acq_rel);
}

bool ClipLibrary::Audible() {
    return Shared().openDevices.load(std::memory_order_acquire) > 0;
}

bool ClipLibrary::IsSynthesized(std::string_view name) {
    std::optional<size_t> i = IndexOf(name);
    if (!i) return false;
    return Shared().ready[*i].load(std::memory_order_acquire);
}

// Looks only among this object's clips, by their own names; unlike Get it neither synthesizes nor
// warns about a miss.
AudioClipPtr ClipLibrary::Find(std::string_view name) const {
    for (const AudioClipPtr& c : clips_)
        if (c->name() == name) return c;
    return nullptr;
}

// The order is that of kMakers, since Build and Effects both fill clips_ by walking that table.
std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const AudioClipPtr& c : clips_) names.push_back(c->name());
    return names;
}

}  // namespace engine
