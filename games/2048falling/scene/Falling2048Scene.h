// The falling 2048 scene ("2048Falling"): the well under the kit's top bar
// with the score, the best score and the next value; the start, pause and
// game-over screens; the character screen; first-launch help.
#pragma once

#include "engine/core/Engine.h"

namespace _2048FALLING {

void Build2048FallingScene(engine::Scene& scene);

}  // namespace _2048FALLING
