// The sudoku scene, registered as "Sudoku".
#pragma once

#include "engine/core/Engine.h"

namespace sudoku {

// The board (nine boxes of nine cells, built at scene start under opaque covers), the palette
// of number tiles 1-9 and an eraser, the check / solution / new-game buttons, the new-game
// panel with the counters, the "max clues" slider and the highlight toggle, the win and
// solution panels, the sound buttons, the help panel with its enlarged picture, and the back
// key to the start menu.
void BuildSudokuScene(engine::Scene& scene);

}  // namespace sudoku
