// FlagModeHint: the line under the board that says what a tap does in the
// current mode.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"

namespace minesweeper {

class FlagModeHint : public engine::Component {
  public:
    engine::Ref<engine::Text> text;
    std::string openHint = "Tap a tile to open it";
    std::string flagHint = "Flag mode: tap a tile to plant or lift a flag";

    void LateUpdate() override;
};

}  // namespace minesweeper
