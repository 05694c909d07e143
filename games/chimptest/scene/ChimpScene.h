// The chimp test scene ("ChimpTest"): the number grid under the kit's top
// bar, the score panels of both modes, the bars, the start buttons, the mode
// choice, the pause and game-over panels and the help screen.
#pragma once

#include "engine/core/Engine.h"

namespace chimp {

inline constexpr const char* kChimpScene = "ChimpTest";
void BuildChimpScene(engine::Scene& scene);

}  // namespace chimp
