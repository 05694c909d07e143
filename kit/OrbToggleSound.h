// OrbToggleSound: a button that switches one audio player between two
// volumes and writes "TovaniSound" to match; its image is dimmed to half
// alpha while the sound is off. It does not read "TovaniSound" at start: it
// shows the state set in the scene.
#pragma once

#include "engine/core/GameObject.h"

namespace tovani {

class OrbToggleSound : public engine::Component {
  public:
    engine::Ref<engine::GameObject> soundObject;
    float currentState = 1;
    float volumeOn = 1;
    float volumeOff = 0;

    void ToggleSound();
    void SetSound();
    void StartSound();

    void Start() override;
};

}  // namespace tovani
