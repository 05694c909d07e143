// AudioChannel: a player's own channel on a mixer, released when the
// channel goes away. It stays valid when the mixer is gone first: every
// operation then does nothing and queries read as silent.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {

class AudioChannel {
  public:
    AudioChannel() = default;  // unbound: every operation does nothing
    explicit AudioChannel(const std::shared_ptr<Mixer>& mixer);
    ~AudioChannel();
    AudioChannel(AudioChannel&& other) noexcept;
    AudioChannel& operator=(AudioChannel&& other) noexcept;
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    // True while bound to a mixer that still exists.
    bool bound() const;
    bool BoundTo(const Mixer* mixer) const;
    void Release();

    void Play(AudioClipPtr clip);
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    void SetVolume(float volume);
    void SetMute(bool mute);
    void SetLoop(bool loop);
    void Configure(float volume, bool mute, bool loop);
    bool IsPlaying() const;
    float Time() const;
    void SetTime(float seconds);
    int ActiveVoiceCount() const;

  private:
    std::weak_ptr<Mixer> mixer_;
    ChannelId id_;
};

}  // namespace engine
