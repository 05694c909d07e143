// Mixer: the voices that are sounding, mixed down to stereo for the audio
// device. Players own "channels": a channel has one main voice (Play
// replaces its clip and restarts it) and any number of overlapping one-shot
// voices, and its volume, mute and loop settings act on all of them at once,
// including voices already sounding.
//
// Thread-safe: the game calls the channel operations on the main thread
// while the device's callback calls Mix from its own thread. Mix never
// allocates or frees memory. Without a device nobody calls Mix; the engine
// calls Advance once per frame so voices still run their course and
// isPlaying turns false when a clip has been heard to its end.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct ChannelId {
    static constexpr uint32_t kInvalid = 0xFFFFFFFFu;
    uint32_t index = kInvalid;
    uint32_t generation = 0;
    bool valid() const { return index != kInvalid; }
    bool operator==(const ChannelId&) const = default;
};

class Mixer {
  public:
    static constexpr int kDefaultMaxVoices = 32;
    static constexpr int kDefaultOutputRate = 44100;

    explicit Mixer(int outputRate = kDefaultOutputRate, int maxVoices = kDefaultMaxVoices);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Channels. Operations on a destroyed or invalid channel do nothing.
    ChannelId CreateChannel();
    void DestroyChannel(ChannelId ch);  // silences its voices

    // Replaces the main voice's clip and plays it from the start (a null or
    // empty clip just stops the main voice). One-shots keep sounding.
    void Play(ChannelId ch, AudioClipPtr clip);
    // An extra voice over whatever the channel plays; never loops.
    void PlayOneShot(ChannelId ch, AudioClipPtr clip, float volumeScale = 1);
    // Stops the main voice and the one-shots.
    void Stop(ChannelId ch);
    // Holds every voice of the channel where it is / lets them go on.
    void Pause(ChannelId ch);
    void UnPause(ChannelId ch);

    void SetVolume(ChannelId ch, float volume);  // clamped to 0..1
    void SetMute(ChannelId ch, bool mute);
    void SetLoop(ChannelId ch, bool loop);  // the main voice only
    // All three at once (one lock), as a player pushes its fields each frame.
    void Configure(ChannelId ch, float volume, bool mute, bool loop);
    float Volume(ChannelId ch) const;
    bool Mute(ChannelId ch) const;
    bool Loop(ChannelId ch) const;

    // True while the main voice sounds (not when paused or ended).
    bool IsPlaying(ChannelId ch) const;
    // Playback position of the main voice in seconds (0 when it is not
    // playing).
    float Time(ChannelId ch) const;
    void SetTime(ChannelId ch, float seconds);

    int ActiveVoiceCount() const;
    int ActiveVoiceCount(ChannelId ch) const;
    // Voices that would be heard: playing, on a channel that is neither
    // muted nor at volume 0, under a master volume above 0. Clips are
    // silent stand-ins without a device, so tests ask this instead.
    int AudibleVoiceCount() const;
    int maxVoices() const { return static_cast<int>(voices_.size()); }

    void SetMasterVolume(float volume);
    float masterVolume() const;

    // Device-less clock: moves every unpaused voice on by `seconds`. Does
    // nothing to positions while an output device drives the mixer, but
    // still frees the clips of ended voices.
    void Advance(double seconds);

    // Mixes `frames` interleaved stereo frames into `out` (overwriting it)
    // and moves the voices on. Called by the device's audio thread.
    void Mix(float* out, int frames);
    void MixS16(int16_t* out, int frames);

    // True while some voice sounds (active and not paused).
    bool Audible() const;
    // The device's thread sleeps here while nothing sounds, instead of mixing
    // silence many times a second; a voice starting or unpausing, or
    // InterruptWait, wakes it.
    void WaitWhileSilent();
    // Ends the current and every later WaitWhileSilent until ResumeWaits (a
    // device closing must not wait on a sleeping callback).
    void InterruptWait();
    void ResumeWaits();

    int outputRate() const;
    void SetOutputRate(int rate);
    // Set by the audio device while it pulls samples: the device's clock,
    // not Advance, then moves the voices.
    void SetClockedByOutput(bool clocked);
    bool clockedByOutput() const;

  private:
    struct Voice {
        AudioClipPtr clip;  // kept after the voice ends until the main thread frees it
        const float* data = nullptr;
        size_t frames = 0;
        double rate = 0;
        double position = 0;  // in clip frames
        float scale = 1;      // one-shot volume scale
        float lastGain = 0;   // gain at the end of the last mix, for smooth changes
        bool gainFresh = true;
        bool active = false;
        bool main = false;
        bool paused = false;
        uint32_t channel = 0;
        uint64_t order = 0;  // start sequence: the oldest one-shot is dropped first
    };
    struct Channel {
        uint32_t generation = 0;
        bool alive = false;
        float volume = 1;
        bool mute = false;
        bool loop = false;
        int mainVoice = -1;
    };

    Channel* Find(ChannelId ch);
    const Channel* Find(ChannelId ch) const;
    int AllocateVoice();
    void StartVoice(int slot, uint32_t channel, AudioClipPtr clip, bool main, float scale);
    void EndVoice(Voice& v);
    void StopChannelVoices(uint32_t channel);
    void MixLocked(float* out, int frames);

    bool AudibleLocked() const;

    mutable std::mutex mutex_;
    std::condition_variable sounding_;
    bool waitsInterrupted_ = false;
    std::vector<Voice> voices_;
    std::vector<Channel> channels_;
    std::vector<uint32_t> freeChannels_;
    uint64_t voiceSeq_ = 0;
    int outputRate_;
    float master_ = 1;
    bool clockedByOutput_ = false;
    static constexpr int kScratchFrames = 512;
    float scratch_[kScratchFrames * 2] = {};
};

}  // namespace engine
