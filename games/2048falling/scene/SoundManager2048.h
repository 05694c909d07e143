// SoundManager2048: the sound of falling 2048, one instance for the whole
// run (it survives scene reloads). Effects go through one source (or the
// special-effects source when asked and present), music through another.
// Each Sound2048 counts its plays in progress: a sound does not start while
// it already sounds maxSimultaneousSounds times, and each play is quieter
// the more there are; a play counts for 0.7 of its clip's length.
//
// Settings. "SoundPreference" is this game's effects switch and
// "MusicPreference" the music switch shared with other games; "TovaniSound"
// is the app's sound switch. On entering the scene the app's switch wins:
// effects are on exactly when "TovaniSound" is 0 (and "SoundPreference" is
// written to match); with "TovaniSound" 1 the music also stays silent for
// this visit, without touching "MusicPreference". ToggleSound writes both
// effect switches together; ToggleMusic writes "MusicPreference".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace _2048FALLING {

struct Sound2048 {
    std::string name;
    engine::AudioClipPtr clip;
    int playing = 0;  // plays in progress
};

enum class MusicState { Playing = 0, Paused = 1, Stopped = 2 };

class SoundManager2048 : public engine::Component {
  public:
    static SoundManager2048* Instance();
    // The live instance, made with the game's clips when there is none.
    static SoundManager2048* Ensure();

    Sound2048 background;  // music
    Sound2048 button;
    Sound2048 coin;
    Sound2048 gameOver;
    Sound2048 tick;
    Sound2048 rewarded;
    Sound2048 unlock;
    Sound2048 audioClipScore;  // a merge
    Sound2048 audioClipCol;    // a fall step

    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> effectsSource;
    engine::Ref<engine::AudioSource> specialEffectsSource;  // optional
    int maxSimultaneousSounds = 7;
    MusicState musicState = MusicState::Stopped;

    // The name of every effect that really started (tests follow the game).
    engine::Event<const std::string&> played;
    // Raised when an effect or music switch changes: (effects on, music on).
    engine::Event<bool, bool> soundStatusChanged;

    bool IsSoundOn() const { return soundOn_; }
    bool IsMusicOn() const { return musicOn_; }

    // The settings as the scene is entered (see above).
    void AlignWithTovaniSound();
    void SetSoundOn(bool on);
    void SetMusicOn(bool on);
    void ToggleSound();
    void ToggleMusic();

    // False when skipped (effects off, no clip, too many plays already).
    bool PlaySound(Sound2048& sound, bool special = false, float maxVolume = 1);
    void PlayMusic(Sound2048& sound, bool loop = true);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void ButtonClickSound() { PlaySound(button); }

    void Awake() override;
    void Update() override;

  private:
    // A play still counted, and when (real time) it stops counting. Nine
    // sounds of at most 7 plays each fit; kept in place so a play does not
    // allocate.
    struct Counted {
        Sound2048* sound;
        float until;
    };
    std::array<Counted, 64> counted_{};
    int countedSize_ = 0;
    void ApplyMutes();
    bool soundOn_ = true;
    bool musicOn_ = true;
    bool musicSilencedThisVisit_ = false;
};

// The looping background music of falling 2048, synthesized once.
engine::AudioClipPtr FallingMusicClip();

}  // namespace _2048FALLING
