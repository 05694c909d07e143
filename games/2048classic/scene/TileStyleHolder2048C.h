// TileStyleHolder2048C: the colours of each tile value, set in the scene.
// Tiles find the holder through Instance() and look a value's style up by
// its index (2 → 0, 4 → 1, ... 4096 → 11).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "kit/Singleton.h"
#include "kit/TileStyle.h"

namespace classic2048 {

using tovani::kit::TileStyle;

class TileStyleHolder2048C : public tovani::Singleton<TileStyleHolder2048C> {
  public:
    std::vector<TileStyle> TileStyles;

    // Index of a value's style: 2 → 0, 4 → 1, ..., 4096 → 11; -1 for any
    // other value.
    static int StyleIndex(int number);
};

// The classic colour ramp from 2 to 4096, in index order.
std::vector<TileStyle> ClassicTileStyles();

}  // namespace classic2048
