// AudioSystem: the app's mixer and, unless headless, SDL's audio device.
// The one created last is current; players (AudioSource) find their mixer
// through AudioSystem::Current(), and with none current their sounds are
// dropped silently. While no system has a device open, the clip library
// synthesizes nothing (its clips are silent stand-ins of the same lengths).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

namespace engine {

class Engine;

class AudioSystem {
  public:
    enum class Mode {
        Device,    // try SDL's audio device; run silently without one
        Headless,  // never open a device (tests, benchmarks, headless runs)
    };

    explicit AudioSystem(Mode mode = Mode::Device);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current();

    Mixer& mixer() { return *mixer_; }
    const std::shared_ptr<Mixer>& sharedMixer() const { return mixer_; }
    bool hasDevice() const { return device_ && device_->isOpen(); }

    // Once per frame with the frame's real (unscaled) seconds. Without a
    // device this is the clock that moves the voices; with one it only frees
    // ended voices. A second call for the same frame number does nothing, so
    // the engine loop and the players may both call it.
    void Update(uint64_t frame, double realSeconds);

    // Makes the engine's frame loop call Update on whichever system is
    // current, with the frame's number and real seconds. AudioSource also
    // ticks the clock from its LateUpdate, so players work without the hook;
    // with it, sounds played outside any AudioSource run on time as well.
    static void InstallFrameHook(Engine& engine);

  private:
    std::shared_ptr<Mixer> mixer_;
    std::unique_ptr<AudioDevice> device_;
    std::optional<uint64_t> lastFrame_;
};

}  // namespace engine
