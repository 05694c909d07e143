// The run-wide sound player; see RunWideSoundManager.h.
#include "kit/RunWideSoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/services/Prefs.h"
#include "kit/PrefKeys.h"
#include "kit/SoundSetting.h"

namespace Kestrel {

using engine::Prefs;
namespace keys = tovani::keys;

// Held in the function, so all managers share one event, built on first use; a listener can
// subscribe before any manager exists.
engine::Event<bool>& RunWideSoundManager::MuteStatusChanged() {
    static engine::Event<bool> event;
    return event;
}

engine::Event<bool>& RunWideSoundManager::MusicStatusChanged() {
    static engine::Event<bool> event;
    return event;
}

namespace {

// Holds one play of `sound` as in progress for `seconds` of real time, so a
// frozen game clock never leaves a sound counted forever.
engine::Routine CountDown(Sound* sound, float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    // The test keeps the count from going below zero if it was reset during the wait.
    if (sound->simultaneousPlayCount > 0) --sound->simultaneousPlayCount;
}

}  // namespace

void RunWideSoundManager::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
    if (!sound.clip) return;
    if (sound.simultaneousPlayCount >= maxSimultaneousSounds) return;
    ++sound.simultaneousPlayCount;
    // The play just added is counted, so with a maxVolumeScale of 1 the first copy gets 1, the
    // second 0.5 and the third 0.33.
    const float volume = autoScaleVolume
                             ? maxVolumeScale / static_cast<float>(sound.simultaneousPlayCount)
                             : maxVolumeScale;
    if (player) player->PlayOneShot(sound.clip, volume);
    played.Invoke(sound.clip->name(), volume);
    // A play leaves the count after 70% of its length: a 2 s clip frees its place after 1.4 s. The
    // coroutine keeps a pointer, so the Sound has to outlive that wait.
    StartCoroutine(CountDown(&sound, 0.7f * sound.clip->length()));
}

void RunWideSoundManager::PlayMusic(Sound& music, bool loop) {
    // Music asked for while music is off is not remembered: musicState stays as it was, so
    // ToggleMusic later resumes only a paused track.
    if (IsMusicOff() || !music.clip) return;
    if (player) {
        player->clip = music.clip;
        player->loop = loop;
        player->Play();
    }
    musicState = PlayingState::Playing;
}

void RunWideSoundManager::PauseMusic() {
    if (musicState != PlayingState::Playing) return;
    if (player) player->Pause();
    musicState = PlayingState::Paused;
}

void RunWideSoundManager::ResumeMusic() {
    if (musicState != PlayingState::Paused) return;
    if (player) player->UnPause();
    musicState = PlayingState::Playing;
}

// Ends in Stopped, where ResumeMusic does nothing; it takes PlayMusic to start music again.
void RunWideSoundManager::StopMusic() {
    if (player) {
        player->Stop();
        player->clip = nullptr;
    }
    musicState = PlayingState::Stopped;
}

bool RunWideSoundManager::IsMuted() const {
    return Prefs::Current().GetInt(keys::kMutePreference, 0) == 1;
}

bool RunWideSoundManager::IsMusicOff() const {
    return Prefs::Current().GetInt(keys::kMusicPreference, 1) == 0;
}

void RunWideSoundManager::ToggleMute() {
    SetMute(!IsMuted());
}

void RunWideSoundManager::ToggleMusic() {
    if (IsMusicOff()) {
        Prefs::Current().SetInt(keys::kMusicPreference, 1);
        ResumeMusic();
        MusicStatusChanged().Invoke(true);
    } else {
        Prefs::Current().SetInt(keys::kMusicPreference, 0);
        PauseMusic();
        MusicStatusChanged().Invoke(false);
    }
}

// Writes the game's key and the app's setting together, so that leaving for
// the start menu (or another game) right after shows the same state.
void RunWideSoundManager::SetMute(bool mute) {
    Prefs::Current().SetInt(keys::kMutePreference, mute ? 1 : 0);
    tovani::kit::WriteSoundSetting(!mute);
    // Both settings are stored before the event goes out, so a listener that asks IsMuted gets the
    // new state.
    MuteStatusChanged().Invoke(mute);
    if (player) player->mute = mute;
}

void RunWideSoundManager::SyncWithGlobalSound() {
    const tovani::kit::SoundSetting global = tovani::kit::ReadSoundSetting();
    // A reading that is neither On nor Off leaves the game's own key alone, and that key then
    // decides. MuteStatusChanged is not raised here.
    if (global == tovani::kit::SoundSetting::On) Prefs::Current().SetInt(keys::kMutePreference, 0);
    if (global == tovani::kit::SoundSetting::Off) Prefs::Current().SetInt(keys::kMutePreference, 1);
    if (player) player->mute = IsMuted();
}

}  // namespace Kestrel
