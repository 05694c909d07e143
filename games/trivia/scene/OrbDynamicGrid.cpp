/*
 * Packs the two cell sizes and column counts into a GridShapes, lets ChooseGridShape pick one for
 * the screen's width and height, and writes the choice into the GridLayoutGroup on the same
 * object.
 */
#include "games/trivia/scene/OrbDynamicGrid.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "games/trivia/rules/MathQuestions.h"

namespace Orbet {

void OrbDynamicGrid::UpdateGrid() {
    auto* grid = GetComponent<engine::GridLayoutGroup>();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    GridShapes shapes;
    shapes.horizontalCellWidth = horizontalCellSize.x;
    shapes.horizontalCellHeight = horizontalCellSize.y;
    shapes.horizontalGridSize = horizontalGridSize;
    shapes.verticalCellWidth = verticalCellSize.x;
    shapes.verticalCellHeight = verticalCellSize.y;
    shapes.verticalGridSize = verticalGridSize;
    const GridShape shape = ChooseGridShape(w, h, shapes);
    // A height of 0 keeps the last ratio. The value is stored even when the object has no grid
    // layout.
    if (h > 0) currentAspectRatio = static_cast<float>(shape.aspectRatio);
    if (!grid) return;
    grid->cellSize = {shape.cellWidth, shape.cellHeight};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = shape.columns;
}

}  // namespace Orbet
