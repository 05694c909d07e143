/*
 * Owns one channel on a mixer without keeping the mixer alive. The constructor creates the
 * channel, and Release, also run by the destructor and by move assignment, destroys it. Each
 * operation locks the weak pointer for the length of the call and forwards the channel id, so it
 * has no effect once the mixer is gone.
 */
#include "engine/audio/AudioChannel.h"

#include <utility>

namespace engine {

AudioChannel::AudioChannel(const std::shared_ptr<Mixer>& mixer) {
    // A null mixer leaves the object unbound, as default construction does.
    if (mixer) {
        mixer_ = mixer;
        id_ = mixer->CreateChannel();
    }
}

AudioChannel::~AudioChannel() {
    Release();
}

// The source loses both mixer and id, so its destructor cannot destroy the channel that now
// belongs here.
AudioChannel::AudioChannel(AudioChannel&& other) noexcept
    : mixer_(std::move(other.mixer_)), id_(std::exchange(other.id_, ChannelId{})) {}

AudioChannel& AudioChannel::operator=(AudioChannel&& other) noexcept {
    // Without this test, self-assignment would release the very channel it should keep.
    if (this != &other) {
        // The old channel must go first, or it would stay on its mixer with no owner.
        Release();
        mixer_ = std::move(other.mixer_);
        id_ = std::exchange(other.id_, ChannelId{});
    }
    return *this;
}

bool AudioChannel::bound() const {
    return id_.valid() && !mixer_.expired();
}

bool AudioChannel::BoundTo(const Mixer* mixer) const {
    auto m = mixer_.lock();
    // The lock means a mixer that no longer exists never matches, and neither does a null
    // argument.
    return id_.valid() && m && m.get() == mixer;
}

void AudioChannel::Release() {
    if (auto m = mixer_.lock(); m && id_.valid()) m->DestroyChannel(id_);
    // Clearing both members makes a second Release harmless.
    mixer_.reset();
    id_ = ChannelId{};
}

void AudioChannel::Play(AudioClipPtr clip) {
    if (auto m = mixer_.lock()) m->Play(id_, std::move(clip));
}

void AudioChannel::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (auto m = mixer_.lock()) m->PlayOneShot(id_, std::move(clip), volumeScale);
}

void AudioChannel::Stop() {
    if (auto m = mixer_.lock()) m->Stop(id_);
}

void AudioChannel::Pause() {
    if (auto m = mixer_.lock()) m->Pause(id_);
}

void AudioChannel::UnPause() {
    if (auto m = mixer_.lock()) m->UnPause(id_);
}

void AudioChannel::SetVolume(float volume) {
    if (auto m = mixer_.lock()) m->SetVolume(id_, volume);
}

void AudioChannel::SetMute(bool mute) {
    if (auto m = mixer_.lock()) m->SetMute(id_, mute);
}

void AudioChannel::SetLoop(bool loop) {
    if (auto m = mixer_.lock()) m->SetLoop(id_, loop);
}

void AudioChannel::Configure(float volume, bool mute, bool loop) {
    if (auto m = mixer_.lock()) m->Configure(id_, volume, mute, loop);
}

bool AudioChannel::IsPlaying() const {
    auto m = mixer_.lock();
    return m && m->IsPlaying(id_);
}

float AudioChannel::Time() const {
    auto m = mixer_.lock();
    // Without a mixer the position reads as 0, the same as at the start of a clip; bound() tells
    // the two apart.
    return m ? m->Time(id_) : 0.f;
}

void AudioChannel::SetTime(float seconds) {
    if (auto m = mixer_.lock()) m->SetTime(id_, seconds);
}

int AudioChannel::ActiveVoiceCount() const {
    auto m = mixer_.lock();
    return m ? m->ActiveVoiceCount(id_) : 0;
}

}  // namespace engine
