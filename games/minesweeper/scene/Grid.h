// Grid: fills its grid layout with copies of a cell, sized so that x
// columns and y rows fill its rectangle, adding them one at a time over
// `effectTime` seconds so the grid builds up before the player's eyes.
#pragma once

#include "engine/core/GameObject.h"

namespace minesweeper {

class Grid : public engine::Component {
  public:
    engine::Ref<engine::GameObject> cell;  // the template (kept inactive, outside the grid)
    int x = 1;                             // columns
    int y = 1;                             // rows
    float effectTime = 0;                  // seconds to add every cell
    bool square = false;                   // cells as high as they are wide

    void Start() override;

    int added() const { return added_; }

  private:
    engine::Routine Fill();
    int added_ = 0;
};

}  // namespace minesweeper
