// PentominoUnit: one unit square of a piece, and later of the board. Its
// look comes from the block skin it was copied from: layers whose colour
// follows the square's colour (lightened or darkened) and fixed overlays.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/World.h"
#include "games/colorblocks/rules/BlocksBoard.h"

namespace colorblocks {

class GridUnitBlocks;

// A layer of a skin: `shade` > 0 mixes the square's colour towards white,
// < 0 towards black; `follows` false keeps the layer's own colour.
struct SkinLayer {
    engine::Ref<engine::SpriteRenderer> renderer;
    bool follows = true;
    float shade = 0;
    engine::Color own = engine::Color::white();
};

class PentominoUnit : public engine::Component {
  public:
    engine::Vector2 pentominoUnitIndex{-1, -1};  // (row, column) in the piece layout
    engine::Vector2 pentominoDropIndex{-1, -1};  // the board cell it would drop into
    engine::Ref<GridUnitBlocks> gridUnitUnderThisPentominoUnit;
    engine::Ref<GridUnitBlocks> nearestGrid;
    bool dropedDown = false;
    pentominoColor pentominoUnitColor = pentominoColor::Black;

    std::vector<SkinLayer> layers;
    engine::Color tint = engine::Color::white();  // a locked skin in the carousel is darkened
    engine::Ref<engine::Animator> animator;

    CellIndex LayoutIndex() const {
        return {static_cast<int>(pentominoUnitIndex.x), static_cast<int>(pentominoUnitIndex.y)};
    }
    // Draws the square in its colour's entry of the colour list.
    void SetPentominoUnitColor();
    // Puts the layers at sorting orders base, base + 1, ...
    void SetSortingBase(int base);
    // Its target cell, if any, back to the default colour.
    void ResetShadow();
    void AddShadowOnGrid(GridUnitBlocks* cell);

    // The appear and removal animations, started by the triggers "New" and
    // "Destroy".
    static void DefineAnimations(engine::Animator& animator);
};

}  // namespace colorblocks

// The two refer to each other; each is complete once either is included.
#include "games/colorblocks/scene/GridUnitBlocks.h"
