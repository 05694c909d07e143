// The look of a 2048 tile of one value: the number it shows, its colour and
// its text colour. Both 2048 games keep a list of these in their tile style
// holder (TileStyleHolder2048C, TileStyleHolder).
#pragma once

#include "engine/core/Math.h"

namespace tovani::kit {

struct TileStyle {
    int Number = 0;
    engine::Color TileColor;
    engine::Color TextColor;
};

}  // namespace tovani::kit
