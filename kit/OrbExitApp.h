// OrbExitApp: a button handler that quits the app.
#pragma once

#include "engine/core/Component.h"

namespace tovani {

class OrbExitApp : public engine::Component {
  public:
    void ExitApp();
};

}  // namespace tovani
