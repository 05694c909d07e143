// OrbDynamicGrid: picks the cell size and column count of the grid layout on
// its object from the shape of the screen, when created and every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Orbet {

class OrbDynamicGrid : public engine::Component {
  public:
    engine::Vector2 horizontalCellSize{260, 120};
    int horizontalGridSize = 3;
    engine::Vector2 verticalCellSize{180, 80};
    int verticalGridSize = 1;
    float currentAspectRatio = 0;

    void UpdateGrid();
    void Awake() override { UpdateGrid(); }
    void Update() override { UpdateGrid(); }
};

}  // namespace Orbet
