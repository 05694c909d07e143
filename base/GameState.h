// The stages of a timed round that the run-wide games share: getting ready,
// playing, paused, the short beat before the result, and the result.
#pragma once

namespace tovani::base {

enum class GameState { Prepare = 0, Playing = 1, Paused = 2, PreGameOver = 3, GameOver = 4 };

}  // namespace tovani::base
