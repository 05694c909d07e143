// Kestrel::RunWideSoundManager: the sound player that lives for the whole run
// of the app, shared in shape by the games with a music loop and a
// mute/music pair of switches. It knows no game: a game's manager derives
// from it and names its sounds.
//
// - One audio player for effects and music, so muting silences both; the
//   music switch only pauses and resumes.
// - At most `maxSimultaneousSounds` plays of one sound at a time; a play's
//   volume is divided by the number in progress, and it counts as in
//   progress for 0.7 of its clip's length.
// - "MutePreference" (1 = muted) and "MusicPreference" (1 = on, default)
//   are its own keys; "TovaniSound" is the app's global switch. Whenever a
//   scene with the manager starts, the global switch is copied into
//   "MutePreference" (0 -> 0, 1 -> 1, anything else leaves it), and muting
//   (ToggleMute or SetMute) writes both keys, so the two never disagree.
// Color Blocks' SoundManagerBlocks and tile recall's Kestrel::SoundManager
// derive from it.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "kit/KestrelSound.h"

namespace Kestrel {

// PlayingState and Sound: kit/KestrelSound.h.

class RunWideSoundManager : public engine::Component {
  public:
    int maxSimultaneousSounds = 7;
    PlayingState musicState = PlayingState::Stopped;
    engine::Ref<engine::AudioSource> player;

    // Class-wide notifications of the switches.
    static engine::Event<bool>& MuteStatusChanged();   // isMuted
    static engine::Event<bool>& MusicStatusChanged();  // isOn

    // Every caller passes true and 1. A null clip plays nothing.
    void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1);
    void PlayMusic(Sound& music, bool loop);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    bool IsMuted() const;
    bool IsMusicOff() const;
    void ToggleMute();
    void ToggleMusic();
    void SetMute(bool mute);
    // Copies "TovaniSound" into "MutePreference" and mutes the player to
    // match; run when a scene with the manager starts.
    void SyncWithGlobalSound();

    // The volume of every effect actually played (tests follow the game
    // through it): the clip's name and the volume scale.
    engine::Event<const std::string&, float> played;

  protected:
    // Makes this the one instance for the run, or destroys this object when
    // one already lives (after telling it that a new scene has started).
    // Returns false when this object is the duplicate.
    template <class Derived>
    bool ClaimRunWide(engine::Ref<Derived>& slot);
};

template <class Derived>
bool RunWideSoundManager::ClaimRunWide(engine::Ref<Derived>& slot) {
    Derived* self = static_cast<Derived*>(this);
    if (slot && slot.get() != self) {
        slot->SyncWithGlobalSound();
        engine::Destroy(gameObject());
        return false;
    }
    slot = self;
    engine::DontDestroyOnLoad(gameObject());
    if (!player) player = GetComponent<engine::AudioSource>();
    SyncWithGlobalSound();
    return true;
}

}  // namespace Kestrel
