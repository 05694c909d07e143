// The start menu scene "CS_StartMenu": the games grid (one card per game,
// greyed "Coming soon" where the game's scene is not registered), the 2048
// sub-panel, the share and settings panels, the sound switch, the feedback
// form, the privacy notice and the dialog layer above it all.
#pragma once

#include "engine/core/Engine.h"

namespace tovani {

void BuildStartMenuScene(engine::Scene& scene);

}  // namespace tovani
