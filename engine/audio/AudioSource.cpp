/*
 * Turns each request on a player component into a call on its own mixer channel. Requests go
 * through Sync, which finds the current system, rebinds the channel if that system's mixer is a
 * different one, and pushes volume, mute and loop before the request itself. LateUpdate repeats
 * this, so edits to the fields also reach sounds already under way.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

namespace engine {

// channel_ is left out on purpose: the copy starts with an unbound channel and gets its own at its
// first Sync.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      mute(other.mute) {}

AudioChannel* AudioSource::Sync() {
    AudioSystem* system = AudioSystem::Current();
    if (!system) return nullptr;
    if (!channel_.BoundTo(system->sharedMixer().get()))
        channel_ = AudioChannel(system->sharedMixer());
    channel_.Configure(volume, mute, loop);
    return &channel_;
}

void AudioSource::Play() {
    if (AudioChannel* ch = Sync()) ch->Play(clip);
}

void AudioSource::Stop() {
    if (AudioChannel* ch = Sync()) ch->Stop();
}

void AudioSource::Pause() {
    if (AudioChannel* ch = Sync()) ch->Pause();
}

void AudioSource::UnPause() {
    if (AudioChannel* ch = Sync()) ch->UnPause();
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (AudioChannel* ch = Sync()) ch->PlayOneShot(std::move(oneShot), volumeScale);
}

bool AudioSource::isPlaying() const {
    return channel_.IsPlaying();
}

float AudioSource::time() const {
    return channel_.Time();
}

void AudioSource::SetTime(float seconds) {
    if (AudioChannel* ch = Sync()) ch->SetTime(seconds);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Goes to the channel directly, since Sync could bind a new channel merely to stop it.
    channel_.Stop();
}

void AudioSource::LateUpdate() {
    Sync();
    // Without an output device the mixer runs on frame time. The engine
    // loop may drive it too; the system advances once per frame either way.
    if (AudioSystem* system = AudioSystem::Current())
        system->Update(Time::frameCount(), Time::State().unscaledDeltaTime);  // not a clock reader
}

void AudioSource::OnDestroy() {
    channel_.Release();
}

}  // namespace engine
