// Sliding Puzzle as the collection sees it: its scenes, help, sound and cards.
#pragma once

#include "kit/Game.h"

namespace sliding {

const tovani::GameInfo& Game();

}  // namespace sliding
