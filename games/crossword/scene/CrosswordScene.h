// The crossword scene ("Crossword"): the main, sections and game screens,
// the templates the controller's pools copy, and the completed popup.
#pragma once

#include "engine/core/Engine.h"

namespace crossword {

inline constexpr const char* kCrosswordScene = "Crossword";
inline constexpr const char* kSectionListFile = "Crossword/sections.json";
void BuildCrosswordScene(engine::Scene& scene);

}  // namespace crossword
