// StartSplash: a splash scene's component that opens the scene "mainMenu"
// as soon as its own scene starts.
#pragma once

#include "engine/core/Component.h"

namespace tovani {

class StartSplash : public engine::Component {
  public:
    static constexpr const char* kNextScene = "mainMenu";
    void Start() override;
};

}  // namespace tovani
