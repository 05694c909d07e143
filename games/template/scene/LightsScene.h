// The Lights scene ("Template"): a board of lamps under the kit's top bar,
// with a pause panel, a win panel and first-launch help.
#pragma once

#include "engine/core/Engine.h"

namespace lights {

inline constexpr const char* kLightsScene = "Template";
void BuildLightsScene(engine::Scene& scene);

}  // namespace lights
