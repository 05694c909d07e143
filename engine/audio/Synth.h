// Synth: a small synthesizer that builds clips from oscillators (sine,
// square, triangle, saw), noise, ADSR envelopes, pitch and filter sweeps,
// chords and note sequences. The app's sound effects and music loops are
// made with it at start-up, so no sound files ship with the app.
//
//   Tone t{.wave = Wave::Triangle, .duration = 0.2f, .freq = Synth::Note("C6")};
//   AudioClipPtr ding = Synth().Add(t).Normalize(0.6f).Build("ding");
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class Filter { None, LowPass, BandPass, HighPass };

// Attack, decay, sustain, release. The note reaches full level after
// `attack`, falls to `sustain` over `decay`, holds, and fades to silence over
// the last `release` seconds of its duration.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;

    // Level at t seconds into a note lasting `duration` seconds.
    float Level(float t, float duration) const;
};

// One sounding note (or noise burst) placed in a clip.
struct Tone {
    Wave wave = Wave::Sine;
    float start = 0;        // seconds from the start of the clip
    float duration = 0.1f;  // seconds, release included
    float freq = 440;       // Hz at the start (ignored by noise)
    float freqEnd = 0;      // Hz at the end, exponential sweep; 0 = no sweep
    float gain = 0.5f;
    Envelope env{};
    float duty = 0.5f;       // square: part of the period spent high
    float vibratoHz = 0;     // pitch wobble rate
    float vibratoDepth = 0;  // pitch wobble in semitones
    Filter filter = Filter::None;
    float cutoff = 2000;     // filter frequency in Hz at the start
    float cutoffEnd = 0;     // at the end; 0 = no sweep
    float resonance = 0.7f;  // 0 (none) .. 0.95 (ringing)
};

// Render makes the samples. Silent works out only how long the clip would
// be and builds a silent clip of that length: what a sound costs when
// nothing can hear it.
enum class SynthMode { Render, Silent };

class Synth {
  public:
    explicit Synth(int frequency = AudioClip::kDefaultFrequency,
                   SynthMode mode = SynthMode::Render);
    explicit Synth(SynthMode mode) : Synth(AudioClip::kDefaultFrequency, mode) {}
    // A loop of exactly `seconds`: sound that runs past the end wraps round
    // to the start, so the clip repeats without a seam.
    static Synth Loop(float seconds, int frequency = AudioClip::kDefaultFrequency,
                      SynthMode mode = SynthMode::Render);
    static Synth Loop(float seconds, SynthMode mode) {
        return Loop(seconds, AudioClip::kDefaultFrequency, mode);
    }

    Synth& Add(const Tone& tone);
    // The notes take the shape's pitch from their names; a sweep keeps the
    // shape's freqEnd / freq ratio.
    // The same tone at several pitches at once; each note gets gain / count.
    Synth& Chord(const Tone& shape, std::initializer_list<std::string_view> notes);
    // One note per step from shape.start on; "-" is a rest. Each note lasts
    // shape.duration.
    Synth& Sequence(const Tone& shape, float step, std::initializer_list<std::string_view> notes);
    // Feedback echo; the clip grows by `tail` seconds so the echoes can fade.
    Synth& Echo(float delay, float feedback, float tail);
    // Scales the whole clip so that its loudest sample is `peak`.
    Synth& Normalize(float peak);

    float length() const;
    // The samples so far; always empty in Silent mode.
    const std::vector<float>& samples() const { return buffer_; }
    // Makes the clip. Non-loop clips get a few milliseconds of fade at both
    // ends so that they never start or stop with a click.
    AudioClipPtr Build(std::string name) const;

    // Frequency of a note name: "A4" = 440 Hz, "C#5", "Bb3". Unknown names
    // give 0 (silence).
    static float Note(std::string_view name);
    // Frequency of a MIDI note number (69 = A4).
    static float Midi(float note);

  private:
    void EnsureLength(size_t frames);

    int frequency_;
    bool silent_;
    bool loop_ = false;
    size_t frames_ = 0;  // the clip's length so far; buffer_ holds as many samples unless silent
    std::vector<float> buffer_;
    uint32_t noiseState_ = 0x9E3779B9u;  // fixed seed: clips are the same every run
};

}  // namespace engine
