// The game states of Color Blocks and the pointer phases its pieces hear.
#pragma once

namespace colorblocks {

// PreGameOver is part of the scheme the game shares with tile recall; Color
// Blocks never enters it.
enum class GameStateBlocks { Prepare = 0, Playing = 1, Paused = 2, PreGameOver = 3, GameOver = 4 };

enum class TouchState { Enter = 0, Move = 1, Exit = 2 };

}  // namespace colorblocks
