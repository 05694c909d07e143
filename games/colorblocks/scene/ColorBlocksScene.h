// The Color Blocks scene "ColorBlocks": the board and bar in world space,
// the screens on a canvas above them, the run-wide score, sound, skin and
// coin keepers, and the first-launch help.
#pragma once

#include "engine/core/Engine.h"

namespace colorblocks {

inline constexpr const char* kSceneName = "ColorBlocks";

void BuildColorBlocksScene(engine::Scene& scene);

}  // namespace colorblocks
