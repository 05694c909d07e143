// PauseDialog: when its object becomes visible, fires the trigger "Pause"
// on the animation controller among its children (the pause panel's
// entrance).
#pragma once

#include "engine/core/Component.h"

namespace tovani {

class PauseDialog : public engine::Component {
  public:
    void OnEnable() override;
};

}  // namespace tovani
