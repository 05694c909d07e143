// The game states of Color Blocks and the pointer phases its pieces hear.
#pragma once

#include "base/GameState.h"

namespace colorblocks {

// The stages the run-wide games share; Color Blocks never enters PreGameOver.
using GameStateBlocks = tovani::base::GameState;

enum class TouchState { Enter = 0, Move = 1, Exit = 2 };

}  // namespace colorblocks
