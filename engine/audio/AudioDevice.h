// AudioDevice: SDL's audio output, fed by a Mixer from SDL's audio thread.
// When no device can be opened (no sound hardware, a CI machine, an unknown
// SDL_AUDIODRIVER) it logs one line and the app runs silently.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/Mixer.h"

namespace engine {

class AudioDevice {
  public:
    static constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz

    explicit AudioDevice(std::shared_ptr<Mixer> mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the default output and starts pulling samples. Returns false
    // (after one informational log line) when there is no device.
    bool Open();
    void Close();
    bool isOpen() const { return id_ != 0; }
    int rate() const { return rate_; }

  private:
    static void Callback(void* self, uint8_t* stream, int bytes);

    std::shared_ptr<Mixer> mixer_;
    uint32_t id_ = 0;
    int rate_ = 0;
    bool subsystemStarted_ = false;
    bool lastBufferSilent_ = false;  // audio thread only
    bool sleepsWhileSilent_ = true;  // false where the callback runs on the app's thread
};

}  // namespace engine
