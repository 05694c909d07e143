// The run-wide support pieces of tile recall: the score keeper and the sound
// manager. Both live for the whole run of the app, so a restart (which
// reloads the scene) keeps them.
#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "games/tilerecall/rules/RecallRules.h"
#include "kit/KestrelSound.h"

namespace Kestrel {

// Score and best score of the game in progress; the best is stored under
// "HIGHSCOREbrain100" the moment it is passed.
class ScoreManager {
  public:
    static ScoreManager& Instance();

    // Score 0, the best read from the store (a damaged value reads as 0).
    void Reset();
    void AddScore(int amount);
    void UpdateHighScore(int value);

    int Score() const { return keeper_.Score; }
    int HighScore() const { return keeper_.HighScore; }
    bool HasNewHighScore() const { return keeper_.HasNewHighScore; }

    static inline engine::Event<int> ScoreUpdated;
    static inline engine::Event<int> HighscoreUpdated;

  private:
    ScoreKeeper keeper_;
};

// PlayingState and Sound: kit/KestrelSound.h, shared with the other
// run-wide sound manager.

// One player for effects and music. At most `maxSimultaneousSounds` plays
// of one sound overlap; "MutePreference" (1 muted) and "MusicPreference"
// (1 on) are kept, and the shared "TovaniSound" is followed.
class SoundManager : public engine::Component {
  public:
    // The run-wide instance, or null before the first tile recall scene.
    static SoundManager* Instance() { return instance_.get(); }
    static bool IsInstance() { return Instance() != nullptr; }

    int maxSimultaneousSounds = 7;
    Sound button, correct, wrong, levelComplete, newBest, coin, gameOver;
    Sound background;  // no music clip in tile recall
    engine::Ref<engine::AudioSource> audioSource;
    PlayingState musicState = PlayingState::Stopped;

    static inline engine::Event<bool> MuteStatusChanged;   // isMuted
    static inline engine::Event<bool> MusicStatusChanged;  // isOn

    void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1);
    void PlayMusic(Sound& music, bool loop = true);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    bool IsMuted() const;
    bool IsMusicOff() const;
    void ToggleMute();
    void ToggleMusic();
    void SetMute(bool muted);
    // "TovaniSound" wins over "MutePreference": copied at every scene start.
    void FollowSharedSetting();

  private:
    friend SoundManager* EnsureSoundManager();
    static inline engine::Ref<SoundManager> instance_;
    engine::Routine Release(Sound* sound, float after);
};

// The run-wide manager, made (and kept across scenes) on first use.
SoundManager* EnsureSoundManager();

}  // namespace Kestrel
