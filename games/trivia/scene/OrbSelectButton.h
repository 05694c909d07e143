// OrbSelectButton: gives the keyboard focus to `selectedButton` when its
// object becomes active, remembering who had it, and gives it back on
// RevertSelection. With forceSelect an empty focus is refilled every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Orbet {

class OrbSelectButton : public engine::Component {
  public:
    engine::Ref<engine::GameObject> selectedButton;
    engine::Ref<engine::GameObject> previousButton;
    bool forceSelect = false;

    void RevertSelection();
    void OnEnable() override;
    void Update() override;
};

}  // namespace Orbet
