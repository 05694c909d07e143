// OrbToggleSound: a button that switches one audio player between two
// volumes and writes "TovaniSound" to match; while the sound is off its
// image is dimmed to half alpha and its "Icon" child shows the muted
// speaker. It does not read "TovaniSound" at start: it shows the state set
// in the scene.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace tovani {

class OrbToggleSound : public engine::Component {
  public:
    engine::Ref<engine::GameObject> soundObject;
    float currentState = 1;
    float volumeOn = 1;
    float volumeOff = 0;
    std::string iconOn = "sound_on";
    std::string iconOff = "sound_off";

    void ToggleSound();
    void SetSound();
    void StartSound();

    void Start() override;
};

}  // namespace tovani
