/*
 * Keeps the score and the sound of tile recall going across scene loads. ScoreManager passes
 * points to its keeper, then tells listeners and stores a raised best; SoundManager plays effects
 * and music through one audio source and keeps its two settings in the preference store. Reset has
 * to start each game, and EnsureSoundManager has to run before SoundManager has an instance.
 */
#include "games/tilerecall/scene/Kestrel.h"

#include <string>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/services/Prefs.h"
#include "games/tilerecall/scene/RecallKeys.h"

namespace Kestrel {

using engine::Prefs;
namespace keys = tilerecall::keys;

ScoreManager& ScoreManager::Instance() {
    static ScoreManager manager;
    return manager;
}

// No event is sent here, so a display has to read the score and the best itself at the start of a
// game.
void ScoreManager::Reset() {
    int best = Prefs::Current().GetInt(keys::kHighScore, 0);
    if (best < 0) {
        engine::Log::Warning("[ScoreManager] stored best score " + std::to_string(best) +
                             " is out of range; reading 0");
        best = 0;
    }
    keeper_.Reset(best);
}

void ScoreManager::AddScore(int amount) {
    // The keeper is updated before either event, so a ScoreUpdated listener already sees the new
    // best, though it is stored only afterwards.
    const bool raised = keeper_.AddScore(amount);
    ScoreUpdated.Invoke(keeper_.Score);
    if (raised) UpdateHighScore(keeper_.Score);
}

void ScoreManager::UpdateHighScore(int value) {
    keeper_.HighScore = value;
    Prefs::Current().SetInt(keys::kHighScore, value);
    HighscoreUpdated.Invoke(value);
}

void SoundManager::FollowSharedSetting() {
    Prefs& prefs = Prefs::Current();
    const int shared = prefs.GetInt(tovani::keys::kTovaniSound, tovani::keys::kSoundOn);
    // A missing shared value reads as on and clears the mute; a value that is neither on nor off
    // leaves the mute preference alone.
    if (shared == tovani::keys::kSoundOn) prefs.SetInt(keys::kMutePreference, 0);
    if (shared == tovani::keys::kSoundOff) prefs.SetInt(keys::kMutePreference, 1);
    if (audioSource) audioSource->mute = IsMuted();
}

void SoundManager::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
    if (!audioSource || !sound.clip) return;
    if (sound.simultaneousPlayCount >= maxSimultaneousSounds) return;
    ++sound.simultaneousPlayCount;
    // The count already includes this play, so the first one gets the full scale, the second a
    // half and the third a third.
    const float volume = autoScaleVolume
                             ? maxVolumeScale / static_cast<float>(sound.simultaneousPlayCount)
                             : maxVolumeScale;
    audioSource->PlayOneShot(sound.clip, volume);
    // The slot is freed after 70% of the clip, so a 2 s clip counts for 1.4 s. The Sound is passed
    // by address and must outlive that wait.
    StartCoroutine(Release(&sound, 0.7f * sound.clip->length()));
}

engine::Routine SoundManager::Release(Sound* sound, float after) {
    co_await engine::WaitForSecondsRealtime{after};
    if (sound->simultaneousPlayCount > 0) --sound->simultaneousPlayCount;
}

void SoundManager::PlayMusic(Sound& music, bool loop) {
    if (IsMusicOff() || !audioSource || !music.clip) return;
    audioSource->clip = music.clip;
    audioSource->loop = loop;
    audioSource->Play();
    musicState = PlayingState::Playing;
}

void SoundManager::PauseMusic() {
    if (musicState != PlayingState::Playing) return;
    if (audioSource) audioSource->Pause();
    musicState = PlayingState::Paused;
}

void SoundManager::ResumeMusic() {
    if (musicState != PlayingState::Paused) return;
    if (audioSource) audioSource->UnPause();
    musicState = PlayingState::Playing;
}

void SoundManager::StopMusic() {
    if (audioSource) audioSource->Stop();
    musicState = PlayingState::Stopped;
}

bool SoundManager::IsMuted() const {
    return Prefs::Current().GetInt(keys::kMutePreference, 0) == 1;
}

bool SoundManager::IsMusicOff() const {
    return Prefs::Current().GetInt(keys::kMusicPreference, 1) == 0;
}

void SoundManager::ToggleMute() {
    SetMute(!IsMuted());
}

void SoundManager::SetMute(bool muted) {
    Prefs& prefs = Prefs::Current();
    // Both keys are written, or the next FollowSharedSetting would undo the change.
    prefs.SetInt(keys::kMutePreference, muted ? 1 : 0);
    prefs.SetInt(tovani::keys::kTovaniSound,
                 muted ? tovani::keys::kSoundOff : tovani::keys::kSoundOn);
    MuteStatusChanged.Invoke(muted);
    if (audioSource) audioSource->mute = muted;
}

void SoundManager::ToggleMusic() {
    Prefs& prefs = Prefs::Current();
    if (IsMusicOff()) {
        prefs.SetInt(keys::kMusicPreference, 1);
        // Resumes paused music only; a PlayMusic call ignored while music was off is not made up
        // for.
        ResumeMusic();
        MusicStatusChanged.Invoke(true);
    } else {
        prefs.SetInt(keys::kMusicPreference, 0);
        PauseMusic();
        MusicStatusChanged.Invoke(false);
    }
}

SoundManager* EnsureSoundManager() {
    if (SoundManager::IsInstance()) {
        SoundManager* sm = SoundManager::Instance();
        sm->FollowSharedSetting();
        return sm;
    }
    auto* g = engine::GameObject::Create("SoundManager");
    // Without this the next scene load would destroy the manager.
    engine::DontDestroyOnLoad(g);
    auto* source = g->AddComponent<engine::AudioSource>();
    auto* sm = g->AddComponent<SoundManager>();
    SoundManager::instance_ = sm;
    sm->audioSource = source;
    sm->button.clip = engine::ClipLibrary::Get("click");
    sm->correct.clip = engine::ClipLibrary::Get("correct");
    sm->wrong.clip = engine::ClipLibrary::Get("wrong");
    sm->levelComplete.clip = engine::ClipLibrary::Get("level_up");
    sm->newBest.clip = engine::ClipLibrary::Get("new_best");
    sm->coin.clip = engine::ClipLibrary::Get("pop");
    sm->gameOver.clip = engine::ClipLibrary::Get("game_over");
    // Comes last because it also sets the mute on the audio source, which must be assigned by
    // then.
    sm->FollowSharedSetting();
    return sm;
}

}  // namespace Kestrel
