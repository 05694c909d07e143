// A board cell; see GridUnitBlocks.h.
#include "games/colorblocks/scene/GridUnitBlocks.h"

#include "games/colorblocks/scene/GameManagerBlocks.h"
#include "games/colorblocks/scene/PentominoUnit.h"

namespace colorblocks {

// Paints a cell's sprite and records the square that lands on it, then reports the filled cell to
// the game manager.
void GridUnitBlocks::SetColor(engine::Color color) {
    if (look) look->color = color;
}

void GridUnitBlocks::OnPentominoSnapToGrid(PentominoUnit* square, GridUnitBlocks* cell) {
    if (cell != this || !square) return;
    pentominoUnitColor = square->pentominoUnitColor;
    pentominoUnitAtThisPosition = square;
    // Comes last, so the manager finds the colour and the square already stored in the cell.
    if (GameManagerBlocks* gm = GameManagerBlocks::Instance()) gm->OnAPentominoHasSetInPlace(this);
}

}  // namespace colorblocks
