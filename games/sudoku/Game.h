// Sudoku as the collection sees it: its scenes, help, sound and cards.
#pragma once

#include "kit/Game.h"

namespace sudoku {

const tovani::GameInfo& Game();

}  // namespace sudoku
