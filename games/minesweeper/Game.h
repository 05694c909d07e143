// Minesweeper as the collection sees it: its scenes, help, sound and cards.
#pragma once

#include "kit/Game.h"

namespace minesweeper {

const tovani::GameInfo& Game();

}  // namespace minesweeper
