/*
 * Mixes a fixed pool of voices into stereo output on behalf of channels, which callers hold as an
 * index plus a generation. Play and PlayOneShot put a clip into a voice slot; Mix and MixS16 add
 * up the voices and move them on, and Advance moves them by frame time when the output is not the
 * clock. One mutex guards all of it, and the private helpers expect it to be held. A voice that
 * ends is only marked inactive; its clip is let go later, by Advance or when the slot is reused.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// At least one voice is kept, so AllocateVoice has a slot to return even for a maxVoices of 0.
Mixer::Mixer(int outputRate, int maxVoices)
    : voices_(static_cast<size_t>(std::max(1, maxVoices))),
      outputRate_(outputRate > 0 ? outputRate : kDefaultOutputRate) {}

// Call with the mutex held, and drop the pointer with it, since CreateChannel may add or reset
// entries.
Mixer::Channel* Mixer::Find(ChannelId ch) {
    if (!ch.valid() || ch.index >= channels_.size()) return nullptr;
    Channel& c = channels_[ch.index];
    return c.alive && c.generation == ch.generation ? &c : nullptr;
}

const Mixer::Channel* Mixer::Find(ChannelId ch) const {
    return const_cast<Mixer*>(this)->Find(ch);
}

ChannelId Mixer::CreateChannel() {
    std::lock_guard lock(mutex_);
    uint32_t index;
    if (!freeChannels_.empty()) {
        index = freeChannels_.back();
        freeChannels_.pop_back();
    } else {
        index = static_cast<uint32_t>(channels_.size());
        channels_.emplace_back();
    }
    Channel& c = channels_[index];
    // The generation has to survive the reset below; back at its initial value, it could match a
    // handle from an earlier owner of this index.
    uint32_t generation = c.generation;
    c = Channel{};
    c.generation = generation;
    c.alive = true;
    return {index, generation};
}

void Mixer::DestroyChannel(ChannelId ch) {
    std::lock_guard lock(mutex_);
    Channel* c = Find(ch);
    if (!c) return;
    // Voices refer to their channel by index alone, so one left running would pass to the next
    // channel created in this slot.
    StopChannelVoices(ch.index);
    c->alive = false;
    // If the handle was index 2, generation 5, the slot now stands at 6 and that handle finds
    // nothing.
    ++c->generation;  // old handles no longer match
    freeChannels_.push_back(ch.index);
}

// Returns a free slot or ends a voice to get one. With all slots busy, a main voice of order 7 and
// one-shots of orders 9 and 12, it takes order 9: lower means older, and main voices are spared
// while a one-shot exists.
int Mixer::AllocateVoice() {
    int oldestOneShot = -1, oldestAny = -1;
    for (int i = 0; i < static_cast<int>(voices_.size()); ++i) {
        const Voice& v = voices_[i];
        if (!v.active) return i;
        if (!v.main && (oldestOneShot < 0 || v.order < voices_[oldestOneShot].order))
            oldestOneShot = i;
        if (oldestAny < 0 || v.order < voices_[oldestAny].order) oldestAny = i;
    }
    // Every voice is busy: the oldest one-shot makes room, and only when
    // every voice is some channel's main voice does the oldest of those go.
    int slot = oldestOneShot >= 0 ? oldestOneShot : oldestAny;
    EndVoice(voices_[slot]);
    return slot;
}

// The clip must be non-null and have samples, which both callers check. The slot is overwritten
// whatever it held, and that is how Play restarts a channel in place.
void Mixer::StartVoice(int slot, uint32_t channel, AudioClipPtr clip, bool main, float scale) {
    Voice& v = voices_[slot];
    // A silent clip has no samples: its voice runs its course unheard.
    v.data = clip->silent() ? nullptr : clip->data().data();
    v.frames = static_cast<size_t>(clip->samples());
    v.rate = clip->frequency();
    // Moved only after the last read of clip. The voice's hold on it keeps the samples behind the
    // raw v.data pointer alive.
    v.clip = std::move(clip);
    v.position = 0;
    v.scale = scale;
    // Makes the first buffer start at full target gain instead of gliding from the slot's previous
    // voice.
    v.gainFresh = true;
    v.active = true;
    v.main = main;
    v.paused = false;
    v.channel = channel;
    v.order = ++voiceSeq_;
}

void Mixer::EndVoice(Voice& v) {
    if (!v.active) return;
    v.active = false;
    if (v.main) {
        Channel& c = channels_[v.channel];
        // Clears the link only if it points at this very slot, so the channel never keeps the
        // index of an ended main voice.
        if (c.mainVoice >= 0 && &voices_[c.mainVoice] == &v) c.mainVoice = -1;
    }
}

void Mixer::StopChannelVoices(uint32_t channel) {
    for (Voice& v : voices_)
        if (v.active && v.channel == channel) EndVoice(v);
    channels_[channel].mainVoice = -1;
}

void Mixer::Play(ChannelId ch, AudioClipPtr clip) {
    std::lock_guard lock(mutex_);
    Channel* c = Find(ch);
    if (!c) return;
    if (!clip || clip->samples() == 0) {
        // Ends the main voice alone; one-shots of the channel go on.
        if (c->mainVoice >= 0) EndVoice(voices_[c->mainVoice]);
        return;
    }
    // A channel that is already playing reuses its own slot, so a restart takes no other voice.
    int slot = c->mainVoice;
    if (slot < 0) slot = AllocateVoice();  // may end another channel's voice, never this one's
    StartVoice(slot, ch.index, std::move(clip), true, 1.f);
    c->mainVoice = slot;
    sounding_.notify_all();
}

void Mixer::PlayOneShot(ChannelId ch, AudioClipPtr clip, float volumeScale) {
    std::lock_guard lock(mutex_);
    if (!Find(ch) || !clip || clip->samples() == 0) return;
    int slot = AllocateVoice();
    // The order of arguments in std::max matters: a NaN scale compares false and yields 0, as a
    // negative one does.
    StartVoice(slot, ch.index, std::move(clip), false, std::max(0.f, volumeScale));
    sounding_.notify_all();
}

void Mixer::Stop(ChannelId ch) {
    std::lock_guard lock(mutex_);
    if (Find(ch)) StopChannelVoices(ch.index);
}

// Marks only the voices running now. A sound started later begins unpaused, because StartVoice
// clears the flag.
void Mixer::Pause(ChannelId ch) {
    std::lock_guard lock(mutex_);
    if (!Find(ch)) return;
    for (Voice& v : voices_)
        if (v.active && v.channel == ch.index) v.paused = true;
}

void Mixer::UnPause(ChannelId ch) {
    std::lock_guard lock(mutex_);
    if (!Find(ch)) return;
    for (Voice& v : voices_)
        if (v.active && v.channel == ch.index) v.paused = false;
    sounding_.notify_all();
}

void Mixer::SetVolume(ChannelId ch, float volume) {
    std::lock_guard lock(mutex_);
    // NaN is tested first because std::clamp would let it through, and it would then spread into
    // the mixed samples.
    if (Channel* c = Find(ch)) c->volume = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
}

void Mixer::SetMute(ChannelId ch, bool mute) {
    std::lock_guard lock(mutex_);
    if (Channel* c = Find(ch)) c->mute = mute;
}

void Mixer::SetLoop(ChannelId ch, bool loop) {
    std::lock_guard lock(mutex_);
    if (Channel* c = Find(ch)) c->loop = loop;
}

// Sets all three under one lock, so no buffer is mixed with only some of them applied.
void Mixer::Configure(ChannelId ch, float volume, bool mute, bool loop) {
    std::lock_guard lock(mutex_);
    if (Channel* c = Find(ch)) {
        c->volume = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
        c->mute = mute;
        c->loop = loop;
    }
}

float Mixer::Volume(ChannelId ch) const {
    std::lock_guard lock(mutex_);
    const Channel* c = Find(ch);
    return c ? c->volume : 0.f;
}

bool Mixer::Mute(ChannelId ch) const {
    std::lock_guard lock(mutex_);
    const Channel* c = Find(ch);
    return c && c->mute;
}

bool Mixer::Loop(ChannelId ch) const {
    std::lock_guard lock(mutex_);
    const Channel* c = Find(ch);
    return c && c->loop;
}

bool Mixer::IsPlaying(ChannelId ch) const {
    std::lock_guard lock(mutex_);
    const Channel* c = Find(ch);
    if (!c || c->mainVoice < 0) return false;
    const Voice& v = voices_[c->mainVoice];
    return v.active && !v.paused;
}

float Mixer::Time(ChannelId ch) const {
    std::lock_guard lock(mutex_);
    const Channel* c = Find(ch);
    if (!c || c->mainVoice < 0) return 0.f;
    const Voice& v = voices_[c->mainVoice];
    // Position counts clip frames, not output frames, so it is divided by the clip's own rate:
    // 22050 frames at 44100 Hz read 0.5 s.
    return v.active ? static_cast<float>(v.position / v.rate) : 0.f;
}

void Mixer::SetTime(ChannelId ch, float seconds) {
    std::lock_guard lock(mutex_);
    const Channel* c = Find(ch);
    if (!c || c->mainVoice < 0 || std::isnan(seconds)) return;
    Voice& v = voices_[c->mainVoice];
    if (!v.active) return;
    // Limited to the last frame, so seeking does not itself end the voice: 5 s into a clip of
    // 88200 frames at 44100 Hz gives 88199.
    v.position = std::clamp(static_cast<double>(seconds) * v.rate, 0.0,
                            static_cast<double>(v.frames > 0 ? v.frames - 1 : 0));
}

int Mixer::ActiveVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

int Mixer::AudibleVoiceCount() const {
    std::lock_guard lock(mutex_);
    if (master_ <= 0) return 0;
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
        if (!v.active || v.paused || v.scale <= 0 || v.channel >= channels_.size()) return false;
        const Channel& c = channels_[v.channel];
        return c.alive && !c.mute && c.volume > 0;
    }));
}

int Mixer::ActiveVoiceCount(ChannelId ch) const {
    std::lock_guard lock(mutex_);
    if (!Find(ch)) return 0;
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
        return v.active && v.channel == ch.index;
    }));
}

// Ignores volume and mute, unlike AudibleVoiceCount: a muted voice still has to be moved on until
// it ends.
bool Mixer::AudibleLocked() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const Voice& v) { return v.active && !v.paused; });
}

bool Mixer::Audible() const {
    std::lock_guard lock(mutex_);
    return AudibleLocked();
}

void Mixer::WaitWhileSilent() {
    std::unique_lock lock(mutex_);
    // The condition is checked again at each wake-up, so a spurious one, or a notify for a voice
    // that is paused or gone, goes back to waiting.
    sounding_.wait(lock, [this] { return waitsInterrupted_ || AudibleLocked(); });
}

void Mixer::InterruptWait() {
    std::lock_guard lock(mutex_);
    // Stays set until ResumeWaits, so a wait that begins after the interrupt also returns at once.
    waitsInterrupted_ = true;
    sounding_.notify_all();
}

void Mixer::ResumeWaits() {
    std::lock_guard lock(mutex_);
    waitsInterrupted_ = false;
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
}

float Mixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

int Mixer::outputRate() const {
    std::lock_guard lock(mutex_);
    return outputRate_;
}

void Mixer::SetOutputRate(int rate) {
    std::lock_guard lock(mutex_);
    if (rate > 0) outputRate_ = rate;
}

void Mixer::SetClockedByOutput(bool clocked) {
    std::lock_guard lock(mutex_);
    clockedByOutput_ = clocked;
}

bool Mixer::clockedByOutput() const {
    std::lock_guard lock(mutex_);
    return clockedByOutput_;
}

void Mixer::Advance(double seconds) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.active) {
            // Mixing leaves the clip in place, which keeps a possible deallocation out of the
            // audio callback.
            v.clip.reset();  // the main thread frees what the audio thread let go
            continue;
        }
        // Written as !(seconds > 0) so that NaN is skipped along with zero and negative times.
        if (clockedByOutput_ || v.paused || !(seconds > 0)) continue;
        v.position += seconds * v.rate;
        const double length = static_cast<double>(v.frames);
        // A long frame may pass the end more than once; fmod keeps the remainder, so position 250
        // in a loop of 100 frames becomes 50. Length is above zero because empty clips are never
        // started.
        if (v.position >= length) {
            if (v.main && channels_[v.channel].loop)
                v.position = std::fmod(v.position, length);
            else
                EndVoice(v);
        }
    }
}

void Mixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::lock_guard lock(mutex_);
    MixLocked(out, frames);
}

void Mixer::MixS16(int16_t* out, int frames) {
    if (!out || frames <= 0) return;
    std::lock_guard lock(mutex_);
    // Works through the scratch buffer piece by piece under a single lock, so settings cannot
    // change between pieces.
    while (frames > 0) {
        int n = std::min(frames, kScratchFrames);
        MixLocked(scratch_, n);
        // MixLocked has clamped the samples to -1..1, so the scaled values stay within
        // -32767..32767 and fit the type.
        for (int i = 0; i < n * 2; ++i)
            out[i] = static_cast<int16_t>(std::lround(scratch_[i] * 32767.f));
        out += n * 2;
        frames -= n;
    }
}

void Mixer::MixLocked(float* out, int frames) {
    std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
    const double outRate = outputRate_;
    const float invFrames = 1.f / static_cast<float>(frames);
    for (Voice& v : voices_) {
        if (!v.active || v.paused) continue;
        const Channel& c = channels_[v.channel];
        const bool loop = v.main && c.loop;
        const float target = c.mute ? 0.f : c.volume * v.scale * master_;
        // A volume change glides over one buffer instead of jumping, which
        // would click.
        const float from = v.gainFresh ? target : v.lastGain;
        v.gainFresh = false;
        v.lastGain = target;
        // Clip frames per output frame: a 22050 Hz clip at 44100 Hz output moves by 0.5, so every
        // second output sample falls halfway between two clip samples.
        const double step = v.rate / outRate;
        const double length = static_cast<double>(v.frames);
        const float* data = v.data;
        double pos = v.position;
        bool ended = false;
        if (!data) pos += step * frames;  // a silent clip: nothing to hear, only time passes
        for (int i = 0; data && i < frames; ++i) {
            if (pos >= length) {
                if (!loop) {
                    ended = true;
                    break;
                }
                pos = std::fmod(pos, length);
            }
            size_t i0 = static_cast<size_t>(pos);
            float frac = static_cast<float>(pos - static_cast<double>(i0));
            float s0 = data[i0];
            // The last frame has no right-hand neighbour: a loop blends into its first sample,
            // other voices fade towards zero.
            float s1 = i0 + 1 < v.frames ? data[i0 + 1] : (loop ? data[0] : 0.f);
            // Going from 0 to 1 over 4 frames gives 0.25, 0.5, 0.75 and 1, so the buffer ends
            // exactly on the target that the next one starts from.
            float gain = from + (target - from) * static_cast<float>(i + 1) * invFrames;
            float s = (s0 + (s1 - s0) * frac) * gain;
            out[2 * i] += s;
            out[2 * i + 1] += s;
            pos += step;
        }
        // Catches a voice that reaches its end just as the buffer fills, and silent clips, which
        // skip the loop above; both end now, not one buffer later.
        if (!ended && pos >= length) {
            if (loop)
                pos = std::fmod(pos, length);
            else
                ended = true;
        }
        v.position = pos;
        if (ended) EndVoice(v);
    }
    // Voices are summed without scaling, so loud overlaps can leave the range and are cut off
    // here.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace engine
