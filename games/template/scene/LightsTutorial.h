// The first-launch help of Lights, under its own field and handler names.
#pragma once

#include "games/template/scene/LightsKeys.h"
#include "kit/FirstLaunchTutorial.h"

namespace lights {

class LightsTutorial : public tovani::FirstLaunchTutorial {
  public:
    engine::Ref<engine::GameObject> Lightstutorial;
    LightsTutorial() : FirstLaunchTutorial(kTutorialInfo) {}
    engine::Ref<engine::GameObject>& PanelField() override { return Lightstutorial; }
    void OpenLightstutorial() { Open(); }
    void CloseLightstutorial() { Close(); }
};

}  // namespace lights
