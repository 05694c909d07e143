// GridUnitBlocks: one cell of the board, drawn as a filled square whose
// colour switches between the default and the shadow colour, holding the
// square that rests on it.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/World.h"
#include "games/colorblocks/rules/BlocksBoard.h"

namespace colorblocks {

class PentominoUnit;

class GridUnitBlocks : public engine::Component {
  public:
    // (row, column) as floats; (-1, -1) before the board is built.
    engine::Vector2 gridUnitIndex{-1, -1};
    pentominoColor pentominoUnitColor = pentominoColor::None;
    engine::Ref<PentominoUnit> pentominoUnitAtThisPosition;
    engine::Ref<engine::SpriteRenderer> look;

    CellIndex Index() const {
        return {static_cast<int>(gridUnitIndex.x), static_cast<int>(gridUnitIndex.y)};
    }
    void SetColor(engine::Color color);
    // A square has landed on `cell`: this cell records it if it is `cell`.
    void OnPentominoSnapToGrid(PentominoUnit* square, GridUnitBlocks* cell);
};

}  // namespace colorblocks

// The two refer to each other; each is complete once either is included.
#include "games/colorblocks/scene/PentominoUnit.h"
