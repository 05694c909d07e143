// AudioSource: the audio player component. It plays its `clip` on its own
// mixer channel (Play replaces whatever the channel was playing and
// restarts), plays extra one-shots over it, and applies `volume`, `mute`
// and `loop` to everything it is sounding, including sounds already under
// way. The fields are plain values, as in a scene file; the component
// hands them to the mixer on every call and once per frame.
//
// The mixer is the current AudioSystem's. With none, every request is
// dropped silently and isPlaying() reads false.
#pragma once

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    AudioSource() = default;
    // A copy (Instantiate) takes the settings, not what is playing.
    AudioSource(const AudioSource& other);

    AudioClipPtr clip;
    float volume = 1;  // 0..1
    bool loop = false;
    bool playOnAwake = false;  // play `clip` whenever the component becomes active
    bool mute = false;

    // Plays `clip` from the start, cutting off what this source was playing
    // (one-shots go on). With no clip, stops the current one.
    void Play();
    void Stop();  // the clip and the one-shots
    void Pause();
    void UnPause();
    // Plays `oneShot` once over whatever this source is playing, at volume
    // × volumeScale; never loops, and does not change `clip`.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);

    // True while `clip` is playing (not while paused, not for one-shots).
    bool isPlaying() const;
    // Position in the playing clip in seconds.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // Binds to the current mixer if needed and hands it the fields.
    AudioChannel* Sync();

    AudioChannel channel_;
};

}  // namespace engine
