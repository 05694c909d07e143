// Lights as the collection sees it: its scenes, help, sound, statistics and
// card. The template is built and tested like every game but kept off the
// start menu (`listed = false` in Game.cpp); a copy flips that to appear.
#pragma once

#include "kit/Game.h"

namespace lights {

const tovani::GameInfo& Game();

}  // namespace lights
