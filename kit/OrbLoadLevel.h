// OrbLoadLevel: the delayed scene switch on a game button (or a restart
// button). A press sets the time scale back to 1, so a game left paused
// never hands a frozen clock to the next scene, and `loadDelay` seconds
// later the scene `levelName` replaces the current one and its name is
// logged as an analytics event.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tovani {

class OrbLoadLevel : public engine::Component {
  public:
    float loadDelay = 1.0f;
    std::string levelName;

    void LoadLevel();
    void ExecuteLoadLevel();
    void RestartLevel();
    void ExecuteRestartLevel();
};

}  // namespace tovani
