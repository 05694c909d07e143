/*
 * Builds sounds by summing tones into a mono buffer and hands out the result as a clip. Add turns
 * a tone's seconds and hertz into per-sample steps, picks the Render instance for its wave, filter
 * and vibrato, and lets it add to the buffer; Chord and Sequence call Add for each playable note.
 * Echo and Normalize act on what the buffer holds when called, so they belong after the tones they
 * should affect. A loop has a fixed length that tones wrap round, while other sounds grow as
 * needed. Silent mode follows the same length rules but keeps only a frame count.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kSineTableSize = 2048;
constexpr float kFadeInSeconds = 0.001f;
constexpr float kFadeOutSeconds = 0.005f;
// Highest cutoff at which the state-variable filter stays stable.
constexpr float kMaxCutoffShare = 1.0f / 6.5f;

// Sine from a table with linear interpolation: the synthesizer evaluates
// millions of sines at start-up, and a table keeps that well below a frame
// even in unoptimised builds.
const std::array<float, kSineTableSize + 1>& SineTable() {
    // The one extra entry closes the circle, so that TableSine can read the entry after the last
    // step without wrapping its index.
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i)
            t[i] = static_cast<float>(std::sin(kTwoPi * i / kSineTableSize));
        return t;
    }();
    return table;
}

// phase in [0, 1).
inline float TableSine(const float* table, double phase) {
    // Phase 0.25 gives entry 512, the peak of the sine. A phase of exactly 1 would read past the
    // end of the table, which is why callers wrap first.
    double x = phase * kSineTableSize;
    int i = static_cast<int>(x);
    float frac = static_cast<float>(x - i);
    return table[i] + (table[i + 1] - table[i]) * frac;
}

// Smooths the step of a naive saw or square so that high notes do not alias.
inline float PolyBlep(double t, double dt) {
    // Here t is the phase since the jump and dt the phase per sample, so only samples within one
    // step of the jump change. At t = 0 the result is -1, which lifts a saw from -1 to 0, the
    // middle of its jump.
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.f;
}

// Also right for negative input, as a negative vibrato rate gives: -0.25 becomes 0.75.
inline double Wrap01(double x) {
    return x - std::floor(x);
}

}  // namespace

float Envelope::Level(float t, float duration) const {
    if (t < 0 || t >= duration || duration <= 0) return 0.f;
    float a = std::max(attack, 0.f);
    float r = std::max(release, 0.f);
    if (a + r > duration) {  // short notes: attack and release share the time
        // Both are scaled alike, so they keep their proportion: attack 0.1 and release 0.3 in a
        // 0.2 s note become 0.05 and 0.15.
        float s = duration / (a + r);
        a *= s;
        r *= s;
    }
    float level;
    // With no attack this branch is never taken, so the division by zero cannot happen.
    if (t < a) {
        level = t / a;
    } else {
        float x = t - a;
        if (decay > 0 && x < decay) {
            float k = 1.f - x / decay;
            // The square makes the fall steep at first and gentle later: halfway through the decay
            // to a sustain of 0.2, the level is 0.2 + 0.8 * 0.25 = 0.4.
            level = sustain + (1.f - sustain) * k * k;
        } else {
            level = sustain;
        }
    }
    float releaseStart = duration - r;
    // The release multiplies the current level rather than starting from sustain, so a note still
    // in its attack or decay fades without a jump.
    if (r > 0 && t > releaseStart) level *= (duration - t) / r;
    return level;
}

Synth::Synth(int frequency, SynthMode mode)
    : frequency_(frequency > 0 ? frequency : AudioClip::kDefaultFrequency),
      silent_(mode == SynthMode::Silent) {}

Synth Synth::Loop(float seconds, int frequency, SynthMode mode) {
    Synth s(frequency, mode);
    s.loop_ = true;
    // Rounded to the nearest frame and fixed from here on. The count is set in silent mode too,
    // where buffer_ stays empty.
    s.frames_ = static_cast<size_t>(std::max(0.f, seconds) * s.frequency_ + 0.5f);
    if (!s.silent_) s.buffer_.assign(s.frames_, 0.f);
    return s;
}

void Synth::EnsureLength(size_t frames) {
    if (loop_ || frames_ >= frames) return;
    frames_ = frames;
    if (!silent_) buffer_.resize(frames, 0.f);
}

namespace {

// Envelope::Level for consecutive samples of one note, without divisions:
// the inner loop of the synthesizer runs millions of times at start-up.
struct EnvelopeCursor {
    // Has to follow the same curve as Envelope::Level, with times turned into sample positions. A
    // stage of zero length gets a factor of 0, and At never enters that stage. At does no range
    // check, so its index must lie in 0 to count - 1.
    EnvelopeCursor(const Envelope& env, size_t count, double fs) : sustain(env.sustain) {
        double duration = static_cast<double>(count) / fs;
        double a = std::max(env.attack, 0.f);
        double r = std::max(env.release, 0.f);
        if (a + r > duration) {
            double scale = duration / (a + r);
            a *= scale;
            r *= scale;
        }
        attackEnd = a * fs;
        decayEnd = attackEnd + std::max(env.decay, 0.f) * fs;
        releaseStart = (duration - r) * fs;
        invAttack = attackEnd > 0 ? 1.0 / attackEnd : 0;
        invDecay = decayEnd > attackEnd ? 1.0 / (decayEnd - attackEnd) : 0;
        invRelease = r > 0 ? 1.0 / (r * fs) : 0;
        total = static_cast<double>(count);
    }
    float At(double i) const {
        double level;
        if (i < attackEnd) {
            level = i * invAttack;
        } else if (i < decayEnd) {
            double k = 1.0 - (i - attackEnd) * invDecay;
            level = sustain + (1.0 - sustain) * k * k;
        } else {
            level = sustain;
        }
        if (i > releaseStart) level *= (total - i) * invRelease;
        return static_cast<float>(level);
    }
    double sustain, attackEnd, decayEnd, releaseStart, invAttack, invDecay, invRelease, total;
};

}  // namespace

namespace {

// Everything one note needs, worked out before its samples are made.
struct Voice {
    const float* sine;
    size_t count;
    // freqStep is a factor applied per sample, so a glide moves evenly in pitch; invFs turns hertz
    // into cycles per sample.
    double freq, freqStep, invFs, duty;
    double vibratoAmount, vibratoStep;
    double cutoff, cutoffBlockStep, fs;
    float damping, gain;
};

constexpr int kFilterBlock = 16;  // samples between updates of a sweeping filter

// This is 2 sin(pi * cutoff / fs). The table takes whole turns instead of radians, hence the 0.5,
// and the cap at a quarter turn stays on the rising part of the sine.
inline float FilterCoefficient(const float* sine, double cutoff, double fs) {
    return 2.f * TableSine(sine, std::min(0.25, 0.5 * cutoff / fs));
}

// The inner loop, made once per wave and filter so that the per-sample
// work carries no choices.
template <Wave W, Filter F, bool Vibrato>
void Render(const Voice& v, const EnvelopeCursor& env, float* out, size_t at, size_t size,
            uint32_t& noise) {
    // Oscillator and filter state is local, so each note starts from phase 0 with an empty filter.
    // Only the noise state is carried from note to note.
    double phase = 0, vibratoPhase = 0, freq = v.freq, cutoff = v.cutoff;
    float low = 0, band = 0;
    float k = F != Filter::None ? FilterCoefficient(v.sine, cutoff, v.fs) : 0.f;
    for (size_t i = 0; i < v.count; ++i) {
        // Vibrato bends a copy of the frequency; applied to freq itself, the wobble would pile up
        // from sample to sample.
        double f = freq;
        if constexpr (Vibrato) {
            f *= 1.0 + v.vibratoAmount * TableSine(v.sine, vibratoPhase);
            vibratoPhase = Wrap01(vibratoPhase + v.vibratoStep);
        }
        const double dt = f * v.invFs;
        float s;
        if constexpr (W == Wave::Sine) {
            s = TableSine(v.sine, phase);
        } else if constexpr (W == Wave::Triangle) {
            // Rises from -1 at phase 0 to 1 at 0.5 and falls back, passing 0 at 0.25 and 0.75.
            s = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        } else if constexpr (W == Wave::Saw) {
            s = static_cast<float>(2.0 * phase - 1.0) - PolyBlep(phase, dt);
        } else if constexpr (W == Wave::Square) {
            // The phase since the falling edge, so that this edge is smoothed like the rising one.
            // With duty 0.25, phase 0.25 gives 0 and phase 0.5 gives 0.25.
            double shifted = phase + 1.0 - v.duty;
            if (shifted >= 1.0) shifted -= 1.0;
            s = (phase < v.duty ? 1.f : -1.f) + PolyBlep(phase, dt) - PolyBlep(shifted, dt);
        } else {
            // xorshift32: the effects must not draw from the engine's game
            // RNG, or building them would change the games' seeded sequences.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Scales the 32-bit state to about -1 to 1. The state must never be zero: the shifts
            // would keep it there and the noise would be a constant -1.
            s = static_cast<float>(noise) * (2.0f / 4294967295.0f) - 1.0f;
        }
        if constexpr (W != Wave::Noise) {
            phase += dt;
            // Takes off all whole cycles, because a frequency above the sample rate advances more
            // than one per sample.
            if (phase >= 1.0) phase -= std::floor(phase);
            freq *= v.freqStep;
        }
        if constexpr (F != Filter::None) {
            // Chamberlin state-variable filter.
            low += k * band;
            // The order matters: high uses the low just updated and the band of the previous
            // sample, and only then does band move on.
            const float high = s - low - v.damping * band;
            band += k * high;
            s = F == Filter::LowPass ? low : F == Filter::BandPass ? band : high;
            // A sweeping cutoff is updated once per block, which saves a table lookup on the other
            // samples; a fixed cutoff skips it altogether.
            if (v.cutoffBlockStep != 1.0 && (i + 1) % kFilterBlock == 0) {
                cutoff *= v.cutoffBlockStep;
                k = FilterCoefficient(v.sine, cutoff, v.fs);
            }
        }
        // Added rather than stored, so overlapping notes sound together.
        out[at] += v.gain * env.At(static_cast<double>(i)) * s;
        if (++at == size) at = 0;  // only loops reach the end of the buffer
    }
}

using RenderFn = void (*)(const Voice&, const EnvelopeCursor&, float*, size_t, size_t, uint32_t&);

template <Wave W, Filter F>
RenderFn PickVibrato(bool vibrato) {
    return vibrato ? &Render<W, F, true> : &Render<W, F, false>;
}

template <Wave W>
RenderFn PickFilter(Filter filter, bool vibrato) {
    switch (filter) {
        case Filter::None:
            return PickVibrato<W, Filter::None>(vibrato);
        case Filter::LowPass:
            return PickVibrato<W, Filter::LowPass>(vibrato);
        case Filter::BandPass:
            return PickVibrato<W, Filter::BandPass>(vibrato);
        case Filter::HighPass:
            return PickVibrato<W, Filter::HighPass>(vibrato);
    }
    return PickVibrato<W, Filter::None>(vibrato);
}

// Turns the run-time settings into template arguments, one level per setting. Noise drops vibrato
// because it has no pitch to bend, and values outside the enums fall back to a sine or to no
// filter.
RenderFn Pick(Wave wave, Filter filter, bool vibrato) {
    switch (wave) {
        case Wave::Sine:
            return PickFilter<Wave::Sine>(filter, vibrato);
        case Wave::Square:
            return PickFilter<Wave::Square>(filter, vibrato);
        case Wave::Triangle:
            return PickFilter<Wave::Triangle>(filter, vibrato);
        case Wave::Saw:
            return PickFilter<Wave::Saw>(filter, vibrato);
        case Wave::Noise:
            return PickFilter<Wave::Noise>(filter, false);
    }
    return PickFilter<Wave::Sine>(filter, vibrato);
}

}  // namespace

Synth& Synth::Add(const Tone& tone) {
    // This return and the next come before EnsureLength, so a rest or a zero-gain tone does not
    // lengthen the sound.
    if (tone.duration <= 0 || tone.gain == 0) return *this;
    if (tone.wave != Wave::Noise && tone.freq <= 0) return *this;  // a rest
    const double fs = frequency_;
    const size_t start = static_cast<size_t>(std::max(0.f, tone.start) * fs + 0.5);
    const size_t count = static_cast<size_t>(tone.duration * fs + 0.5);
    if (count == 0) return *this;
    // Grown before the silent check, so a silent clip gets the same length as the audible one.
    EnsureLength(start + count);
    // An empty buffer at this point is a loop of zero length, for which start % size would divide
    // by zero.
    if (silent_ || buffer_.empty()) return *this;
    const size_t size = buffer_.size();

    Voice v{};
    v.sine = SineTable().data();
    v.count = count;
    v.fs = fs;
    v.invFs = 1.0 / fs;
    v.freq = tone.freq;
    // The count-th root of the ratio, so that multiplying once per sample arrives at freqEnd: a
    // tone from 440 to 880 passes about 622 Hz halfway.
    v.freqStep = tone.freqEnd > 0 && tone.freq > 0
                     ? std::pow(tone.freqEnd / tone.freq, 1.0 / static_cast<double>(count))
                     : 1.0;
    const float maxCutoff = static_cast<float>(fs) * kMaxCutoffShare;
    v.cutoff = std::clamp(tone.cutoff, 20.f, maxCutoff);
    // The same idea per filter block: over 1600 samples there are 100 updates, each taking the
    // hundredth root of the ratio.
    v.cutoffBlockStep =
        tone.cutoffEnd > 0
            ? std::pow(std::clamp(tone.cutoffEnd, 20.f, maxCutoff) / v.cutoff,
                       static_cast<double>(kFilterBlock) / static_cast<double>(count))
            : 1.0;
    // More resonance means less damping: 0 gives 2, and the upper limit of 0.95 gives about 0.1.
    v.damping = std::max(0.1f, 2.f * (1.f - std::clamp(tone.resonance, 0.f, 0.95f)));
    // About 2^(depth/12) - 1 per unit of the wobble; exact enough for vibrato.
    v.vibratoAmount = tone.vibratoDepth * 0.05776;
    v.vibratoStep = tone.vibratoHz / fs;
    v.duty = std::clamp(tone.duty, 0.05f, 0.95f);
    v.gain = tone.gain;
    // If either value is zero the wobble is zero throughout, so the cheaper Render without vibrato
    // gives the same sound.
    const bool vibrato = v.vibratoAmount != 0 && v.vibratoStep != 0;

    const EnvelopeCursor env(tone.env, count, fs);
    // The remainder matters for loops only: a start at frame 2300 in a loop of 1000 begins at 300.
    // A tone longer than the loop wraps and adds to itself.
    Pick(tone.wave, tone.filter, vibrato)(v, env, buffer_.data(), start % size, size, noiseState_);
    return *this;
}

Synth& Synth::Chord(const Tone& shape, std::initializer_list<std::string_view> notes) {
    if (notes.size() == 0) return *this;
    Tone t = shape;
    // Divided by the number of names given, unreadable ones included, so the notes together do not
    // exceed the gain of one tone of this shape.
    t.gain = shape.gain / static_cast<float>(notes.size());
    for (std::string_view n : notes) {
        float f = Note(n);
        if (f <= 0) continue;
        // Each note keeps the glide ratio of the shape: 440 to 220 there becomes 330 to 165 for a
        // note at 330 Hz.
        if (shape.freqEnd > 0 && shape.freq > 0) t.freqEnd = f * shape.freqEnd / shape.freq;
        t.freq = f;
        Add(t);
    }
    return *this;
}

Synth& Synth::Sequence(const Tone& shape, float step,
                       std::initializer_list<std::string_view> notes) {
    Tone t = shape;
    int i = 0;
    for (std::string_view n : notes) {
        float f = Note(n);
        if (f > 0) {
            t.start = shape.start + step * static_cast<float>(i);
            if (shape.freqEnd > 0 && shape.freq > 0) t.freqEnd = f * shape.freqEnd / shape.freq;
            t.freq = f;
            Add(t);
        }
        // Counted for rests as well, so an unreadable name leaves its step empty. With a step of
        // 0.25, the third name starts 0.5 s in whatever came before.
        ++i;
    }
    return *this;
}

Synth& Synth::Echo(float delay, float feedback, float tail) {
    const size_t d = static_cast<size_t>(delay * frequency_ + 0.5f);
    if (d == 0 || frames_ == 0) return *this;
    // Kept below 1 so that the repeats die away instead of building up.
    feedback = std::clamp(feedback, 0.f, 0.9f);
    if (loop_) {
        if (silent_) return *this;  // a loop's length is fixed
        // Circular echo: a few trips round the loop carry the echoes of the
        // end into the start, so the loop stays seamless.
        const size_t size = buffer_.size();
        // The index lying d samples before sample 0: with size 1000, delays of 300 and 1300 both
        // give 700. A delay of whole loops gives size itself, hence the second remainder below.
        const size_t back = size - d % size;
        // Each pass starts again from this untouched copy; adding to the buffer in place would
        // stack the echoes once more per pass.
        const std::vector<float> dry = buffer_;
        for (int pass = 0; pass < 3; ++pass) {
            size_t from = back % size;
            for (size_t i = 0; i < size; ++i) {
                buffer_[i] = dry[i] + buffer_[from] * feedback;
                if (++from == size) from = 0;
            }
        }
        return *this;
    }
    // The tail is the room in which the last echoes ring out; without it they would be cut at the
    // old end.
    EnsureLength(frames_ + static_cast<size_t>(std::max(0.f, tail) * frequency_));
    // Run forwards in place, so the sample read already holds its own echo. With feedback 0.5, one
    // click repeats at 0.5, 0.25, 0.125 and so on.
    for (size_t i = d; i < buffer_.size(); ++i) buffer_[i] += buffer_[i - d] * feedback;
    return *this;
}

Synth& Synth::Normalize(float peak) {
    float current = 0;
    for (float s : buffer_) current = std::max(current, std::abs(s));
    // An all-zero or empty buffer has no peak to scale by, so it is left alone instead of dividing
    // by zero.
    if (current <= 0) return *this;
    float scale = peak / current;
    for (float& s : buffer_) s *= scale;
    return *this;
}

float Synth::length() const {
    return static_cast<float>(frames_) / frequency_;
}

AudioClipPtr Synth::Build(std::string name) const {
    if (silent_) return AudioClip::Silent(std::move(name), frames_, frequency_);
    // The fades go into a copy, so the synth can be extended and built again. Loops get none,
    // since a fade would be heard as a dip on every pass.
    std::vector<float> out = buffer_;
    if (!loop_ && !out.empty()) {
        // Capped for clips shorter than the fade. At 44100 Hz it covers 44 samples, and the factor
        // for the first sample is 0, so the clip starts without a click.
        size_t in = std::min(out.size(), static_cast<size_t>(kFadeInSeconds * frequency_));
        for (size_t i = 0; i < in; ++i) out[i] *= static_cast<float>(i) / in;
        size_t fade = std::min(out.size(), static_cast<size_t>(kFadeOutSeconds * frequency_));
        for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(out), frequency_);
}

float Synth::Midi(float note) {
    // Twelve steps double the frequency: 69 gives 440 Hz, 81 gives 880 and 57 gives 220.
    return 440.f * std::exp2((note - 69.f) / 12.f);
}

// Reads a letter, an optional # or b, an optional minus and the octave digits. Anything else gives
// 0, which Chord and Sequence skip as a rest.
float Synth::Note(std::string_view name) {
    if (name.empty()) return 0.f;
    // Counted from C, because the octave number changes at C and not at A.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = name[0];
    if (letter >= 'a' && letter <= 'g') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'G') return 0.f;
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    bool negative = false;
    if (i < name.size() && name[i] == '-') {
        negative = true;
        ++i;
    }
    if (i >= name.size()) return 0.f;
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0.f;
        octave = octave * 10 + (name[i] - '0');
        // Stopping inside the loop also keeps a long run of digits from overflowing the int.
        if (octave > 10) return 0.f;
    }
    if (negative) octave = -octave;
    // A4 is 12 * 5 + 9 = 69, so 440 Hz. Cb4 needs no special case: its semitone of -1 gives 59,
    // the same as B3.
    return Midi(static_cast<float>(12 * (octave + 1) + semitone));
}

}  // namespace engine
