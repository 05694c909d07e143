// Falling 2048 as the collection sees it: its scenes, help, sound and cards.
#pragma once

#include "kit/Game.h"

namespace _2048FALLING {

const tovani::GameInfo& Game();

}  // namespace _2048FALLING
