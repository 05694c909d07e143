#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Live systems in creation order; the last one is current. A list rather
// than a single slot so that systems may end in any order.
std::vector<AudioSystem*>& Live() {
    static std::vector<AudioSystem*> live;
    return live;
}
}  // namespace

AudioSystem::AudioSystem(Mode mode) : mixer_(std::make_shared<Mixer>()) {
    if (mode == Mode::Device) {
        device_ = std::make_unique<AudioDevice>(mixer_);
        if (!device_->Open()) {
            device_.reset();
        } else {
            ClipLibrary::DeviceOpened();
            ClipLibrary::SynthesizeInBackground();  // sounds ready before a scene asks
        }
    }
    Live().push_back(this);
}

AudioSystem::~AudioSystem() {
    if (device_) {
        device_.reset();  // stop the audio thread before the mixer can go
        ClipLibrary::DeviceClosed();
    }
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

AudioSystem* AudioSystem::Current() {
    return Live().empty() ? nullptr : Live().back();
}

void AudioSystem::Update(uint64_t frame, double realSeconds) {
    if (lastFrame_ && *lastFrame_ == frame) return;
    lastFrame_ = frame;
    mixer_->Advance(realSeconds);
}

void AudioSystem::InstallFrameHook(Engine& engine) {
    engine.frameHooks.push_back([] {
        if (AudioSystem* system = Current())
            system->Update(Time::frameCount(), Time::unscaledDeltaTime());
    });
}

}  // namespace engine
