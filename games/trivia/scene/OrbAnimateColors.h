// OrbAnimateColors: moves the colour of the text or image on its object
// through `colorList`, one step every `changeTime` seconds, easing towards
// each colour; or sets a (random) colour of the list at once.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Orbet {

class OrbAnimateColors : public engine::Component {
  public:
    std::vector<engine::Color> colorList;
    int colorIndex = 0;
    float changeTime = 1;
    float changeTimeCount = 0;
    float changeSpeed = 1;
    bool isPaused = false;
    bool isLooping = true;
    bool randomColor = false;

    void SetColor();
    void Pause(bool pauseState) { isPaused = pauseState; }
    void Start() override { SetColor(); }
    void Update() override;

  private:
    void Apply(const engine::Color& c, float t);
};

}  // namespace Orbet
