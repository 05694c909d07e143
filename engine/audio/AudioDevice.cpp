#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

void LogNoDevice() {
    std::string text = "audio: no device, running silently";
    const char* error = SDL_GetError();
    if (error && *error) text += std::string(" (") + error + ")";
    Log::Info(text);
}

}  // namespace

AudioDevice::AudioDevice(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open() {
    if (id_ != 0) return true;
    if (!mixer_) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogNoDevice();
        return false;
    }
    subsystemStarted_ = true;

    SDL_AudioSpec want{};
    want.freq = Mixer::kDefaultOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = [](void* self, Uint8* stream, int bytes) { Callback(self, stream, bytes); };
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants, so the
    // callback always sees 32-bit float stereo at the rate asked for.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        LogNoDevice();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
        return false;
    }
    id_ = id;
    rate_ = have.freq;
    // The browser's driver calls back on the app's own (only) thread, where
    // a wait for the next sound would wait for ever: it mixes silence.
    const char* driver = SDL_GetCurrentAudioDriver();
    sleepsWhileSilent_ = !(driver && std::string_view(driver) == "emscripten");
    mixer_->ResumeWaits();
    mixer_->SetOutputRate(have.freq);
    mixer_->SetClockedByOutput(true);
    SDL_PauseAudioDevice(id_, 0);
    return true;
}

void AudioDevice::Close() {
    if (id_ != 0) {
        mixer_->InterruptWait();    // a callback asleep on silence returns
        SDL_CloseAudioDevice(id_);  // waits for a callback in progress
        id_ = 0;
        if (mixer_) mixer_->SetClockedByOutput(false);
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
    }
}

void AudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float) * 2);
    // Once a silent buffer has gone out after the last sound, the thread
    // sleeps until the next one starts: a device resting costs no wake-ups.
    if (device->lastBufferSilent_ && device->sleepsWhileSilent_) device->mixer_->WaitWhileSilent();
    device->mixer_->Mix(reinterpret_cast<float*>(stream), frames);
    device->lastBufferSilent_ = !device->mixer_->Audible();
}

}  // namespace engine
