// The Classic 2048 scene, "Quorvel/Scenes/2048Classic": the header with the
// score and best boxes, the New Game, sound and help buttons, the 4 x 4
// board, the end-of-game panel and the first-launch help panel.
#pragma once

#include "engine/core/Engine.h"

namespace classic2048 {

// Seconds per cell of the animated slide in the shipped scene.
inline constexpr float kShippedMoveDelay = 0.035f;

void Build2048ClassicScene(engine::Scene& scene);

}  // namespace classic2048
