// The run-wide sound of falling 2048; see SoundManager2048.h.
#include "games/2048falling/scene/SoundManager2048.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Synth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "games/2048falling/scene/Keys2048.h"
#include "kit/PrefsStore.h"
#include "kit/SoundSetting.h"

namespace _2048FALLING {

using namespace engine;

namespace {
// Plays effects and looping music from one object that outlives scene loads, and keeps its mute
// switches in step with the stored settings. Ensure builds the object, its sources and its clips,
// then reads the settings; the setters store a change, mute the sources and notify listeners.
// PlaySound raises a sound's play count and notes when it ends, and Update lowers the count once
// that time has passed. Music moves between playing, paused and stopped apart from its mute.
constexpr float kCountedPart = 0.7f;  // a play counts for this part of its clip

Ref<SoundManager2048>& Slot() {
    static Ref<SoundManager2048> slot;
    return slot;
}

// A switch stored as 1 = on, 0 = off; any other value counts as on, as the
// default does.
bool ReadSwitch(const char* key) {
    return tovani::kit::StatsStore().GetInt(key, 1) != 0;
}

// A light four-bar loop: a plucked arpeggio over soft bass notes.
AudioClipPtr MakeFallingMusic(SynthMode mode) {
    constexpr float kStep = 0.25f;
    // The length is 16 * 0.25 * 2 = 8, and both voices must fill it: 32 plucked steps of 0.25 and
    // 8 bass steps of 1. Adding or dropping a note in one voice leaves it out of line with the
    // loop.
    Synth s = Synth::Loop(16 * kStep * 2, mode);
    Tone pluck{.wave = Wave::Triangle, .duration = 0.22f, .gain = 0.35f};
    pluck.env = {0.004f, 0.08f, 0.35f, 0.1f};
    s.Sequence(pluck, kStep, {"E5", "G5", "B5",  "G5", "D5",  "G5", "B5", "G5",  "C5", "E5", "A5",
                              "E5", "D5", "F#5", "A5", "F#5", "E5", "G5", "B5",  "D6", "D5", "G5",
                              "B5", "G5", "C5",  "E5", "G5",  "E5", "D5", "F#5", "A5", "-"});
    Tone bass{.wave = Wave::Sine, .duration = 0.9f, .gain = 0.5f};
    bass.env = {0.01f, 0.2f, 0.6f, 0.3f};
    s.Sequence(bass, 4 * kStep, {"E3", "G3", "A3", "D3", "E3", "G3", "C3", "D3"});
    return s.Normalize(0.45f).Build("falling_music");
}
}  // namespace

AudioClipPtr FallingMusicClip() {
    // With no audio device nothing can hear it: a silent loop of the same
    // length stands in, as for the shared clips, and costs no synthesis.
    if (!ClipLibrary::Audible()) {
        static const AudioClipPtr silent = MakeFallingMusic(SynthMode::Silent);
        return silent;
    }
    // Each mode has its own static, built on first request, so the full render is made only once
    // sound can be heard.
    static const AudioClipPtr clip = MakeFallingMusic(SynthMode::Render);
    return clip;
}

SoundManager2048* SoundManager2048::Instance() {
    SoundManager2048* live = Slot().get();
    return live && !live->IsDestroyPending() ? live : nullptr;
}

SoundManager2048* SoundManager2048::Ensure() {
    if (SoundManager2048* live = Instance()) return live;
    GameObject* g = GameObject::Create("SoundManager2048");
    DontDestroyOnLoad(g);
    GameObject* music = GameObject::Create("musicSource", g);
    GameObject* effects = GameObject::Create("effectsSource", g);
    auto* sm = g->AddComponent<SoundManager2048>();
    sm->musicSource = music->AddComponent<AudioSource>();
    sm->effectsSource = effects->AddComponent<AudioSource>();
    auto set = [](Sound2048& s, const char* name, AudioClipPtr clip) {
        s.name = name;
        s.clip = std::move(clip);
    };
    set(sm->background, "background", FallingMusicClip());
    set(sm->button, "button", ClipLibrary::Get("click"));
    set(sm->coin, "coin", ClipLibrary::Get("coin"));
    set(sm->gameOver, "gameOver", ClipLibrary::Get("game_over"));
    set(sm->tick, "tick", ClipLibrary::Get("tick"));
    set(sm->rewarded, "rewarded", ClipLibrary::Get("reward"));
    set(sm->unlock, "unlock", ClipLibrary::Get("unlock"));
    set(sm->audioClipScore, "audioClipScore", ClipLibrary::Get("merge"));
    set(sm->audioClipCol, "audioClipCol", ClipLibrary::Get("move"));
    // Comes after the sources are attached, because ApplyMutes skips a source that is null and
    // these would start with their mutes unset.
    sm->AlignWithTovaniSound();
    return sm;
}

void SoundManager2048::Awake() {
    SoundManager2048* live = Instance();
    if (live && live != this) {
        Destroy(gameObject());
        return;
    }
    Slot() = this;
}

void SoundManager2048::AlignWithTovaniSound() {
    // A stored value that is neither on nor off leaves the effects on, as
    // the game's own default has them.
    const bool tovaniOn = tovani::kit::ReadSoundSetting() != tovani::kit::SoundSetting::Off;
    soundOn_ = tovaniOn;
    tovani::kit::StatsStore().SetInt(keys::kSoundPreference, soundOn_ ? 1 : 0);
    musicSilencedThisVisit_ = !tovaniOn;
    // Needs the flag from the line above. With the app's switch off and a stored music value of 1,
    // this gives true && false = false, while the stored 1 stays for a later visit.
    musicOn_ = ReadSwitch(keys::kMusicPreference) && !musicSilencedThisVisit_;
    ApplyMutes();
}

void SoundManager2048::ApplyMutes() {
    if (effectsSource) effectsSource->mute = !soundOn_;
    if (specialEffectsSource) specialEffectsSource->mute = !soundOn_;
    if (musicSource) musicSource->mute = !musicOn_;
}

void SoundManager2048::SetSoundOn(bool on) {
    const bool changed = on != soundOn_;
    soundOn_ = on;
    tovani::kit::StatsStore().SetInt(keys::kSoundPreference, on ? 1 : 0);
    ApplyMutes();
    if (changed) soundStatusChanged.Invoke(soundOn_, musicOn_);
}

void SoundManager2048::SetMusicOn(bool on) {
    const bool changed = on != musicOn_;
    musicOn_ = on;
    // An explicit choice of music ends the silence imposed on entry.
    musicSilencedThisVisit_ = false;
    tovani::kit::StatsStore().SetInt(keys::kMusicPreference, on ? 1 : 0);
    ApplyMutes();
    if (changed) soundStatusChanged.Invoke(soundOn_, musicOn_);
}

void SoundManager2048::ToggleSound() {
    const bool on = !soundOn_;
    SetSoundOn(on);
    // Without this write the next AlignWithTovaniSound would bring back the app's old value and
    // undo the player's choice.
    tovani::kit::WriteSoundSetting(on);
}

void SoundManager2048::ToggleMusic() {
    if (!musicOn_) {
        SetMusicOn(true);
        // Matters only after an earlier PauseMusic. Music that was playing muted is already in the
        // Playing state, so there the unmute alone makes it heard.
        ResumeMusic();
    } else {
        SetMusicOn(false);
        PauseMusic();
    }
}

bool SoundManager2048::PlaySound(Sound2048& sound, bool special, float maxVolume) {
    if (!soundOn_ || !sound.clip) return false;
    if (sound.playing >= maxSimultaneousSounds) return false;
    ++sound.playing;
    AudioSource* source =
        special && specialEffectsSource ? specialEffectsSource.get() : effectsSource.get();
    // The count was raised above, so the divisor is at least 1: with maxVolume 1 the first play
    // gets 1, a second overlapping one 1/2, a third 1/3.
    if (source) source->PlayOneShot(sound.clip, maxVolume / static_cast<float>(sound.playing));
    played.Invoke(sound.name);
    // Counted on real time, so a paused game does not hold the counts up.
    if (countedSize_ < static_cast<int>(counted_.size())) {
        // Keeps a pointer to the caller's sound, which must stay at its address until the entry
        // expires. A clip of length 0.5 started at 10 counts until 10.35.
        counted_[static_cast<size_t>(countedSize_++)] = {
            &sound, Time::realtimeSinceStartup() + kCountedPart * sound.clip->length()};
    } else {
        --sound.playing;  // no room to follow it: count it as done
    }
    return true;
}

void SoundManager2048::Update() {
    if (countedSize_ == 0) return;  // nothing to follow: no clock read
    const float now = Time::realtimeSinceStartup();
    for (int i = 0; i < countedSize_;) {
        Counted& c = counted_[static_cast<size_t>(i)];
        if (c.until > now) {
            ++i;
            continue;
        }
        if (c.sound->playing > 0) --c.sound->playing;
        // The last entry fills the gap and i stays put, so the moved entry is checked next. With
        // three entries and the first expired, entry 2 lands in slot 0 and the size becomes 2.
        c = counted_[static_cast<size_t>(--countedSize_)];
    }
}

void SoundManager2048::PlayMusic(Sound2048& sound, bool loop) {
    if (!musicSource || !sound.clip) return;
    musicSource->clip = sound.clip;
    musicSource->loop = loop;
    musicSource->Play();
    musicState = MusicState::Playing;
}

void SoundManager2048::StopMusic() {
    if (musicSource) musicSource->Stop();
    musicState = MusicState::Stopped;
}

void SoundManager2048::PauseMusic() {
    if (musicState != MusicState::Playing) return;
    if (musicSource) musicSource->Pause();
    musicState = MusicState::Paused;
}

void SoundManager2048::ResumeMusic() {
    // Stopped music is not revived here; it needs PlayMusic.
    if (musicState != MusicState::Paused) return;
    if (musicSource) musicSource->UnPause();
    musicState = MusicState::Playing;
}

}  // namespace _2048FALLING
