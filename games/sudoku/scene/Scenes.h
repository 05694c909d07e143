// The scenes of the sudoku, as the app registers them.
#pragma once

#include "games/sudoku/scene/SudokuScene.h"
#include "kit/SceneEntry.h"

namespace sudoku {

inline tovani::SceneList Scenes() {
    return {{"Sudoku", BuildSudokuScene}};
}

}  // namespace sudoku
