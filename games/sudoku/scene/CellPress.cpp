// A click on a board square; see CellPress.h.
#include "games/sudoku/scene/CellPress.h"

#include "engine/core/GameObject.h"
#include "games/sudoku/scene/Sudoku.h"

namespace sudoku {

void CellPress::OnPointerClick(engine::PointerEventData&) {
    Sudoku* game = sudoku.get();
    if (!game) return;
    // The cell objects are the board's; find which one this is.
    for (int i = 0; i < static_cast<int>(game->cells.size()); ++i) {
        if (game->CellObject(i) == gameObject()) {
            game->Select(i);
            return;
        }
    }
}

}  // namespace sudoku
