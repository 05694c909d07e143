// OrbPause: freezes the game clock and gives back the time scale it found.
// Placed on the pause panel with pauseOnStart, the first showing of the
// panel pauses the game.
#pragma once

#include "engine/core/Component.h"

namespace Orbet {

class OrbPause : public engine::Component {
  public:
    bool pauseOnStart = true;
    float prevTimeScale = 1;

    void Pause();
    void Resume();
    void Start() override;
};

}  // namespace Orbet
