// AutoGridLayout: a grid layout that sizes its cells to fill its own
// rectangle. With a fixed column count C (or a fixed row count R; a count of
// 0 or less counts as 1) the other count is the child count divided by it,
// rounded up; each cell is (inner width - (C - 1) spacing) / C wide and
// (inner height - (R - 1) spacing) / R high.
#pragma once

#include "engine/ui/Layout.h"

namespace classic2048 {

class AutoGridLayout : public engine::GridLayoutGroup {
  public:
    AutoGridLayout() {
        constraint = Constraint::FixedColumnCount;
        constraintCount = 4;
        // Before the components that read the cells' sizes at start.
        executionOrder = -100;
    }

    void SetLayout() override;
    // Lays the cells out at once, so their sizes are right before the first
    // layout pass of the frame.
    void Start() override { SetLayout(); }
};

}  // namespace classic2048
