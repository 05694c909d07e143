// The block skins of Color Blocks, drawn by us from simple shapes: each is a
// square template whose layers take the square's colour (lighter or darker)
// or keep a fixed overlay, so every skin keeps the five colours apart and
// still reads as its own style at a glance.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace colorblocks {

struct SkinDesign {
    std::string name;  // upper case: also the skin's preference key
    int price = 0;
    bool isFree = false;
};

// The shipped skins in carousel order; the first is the free one.
const std::vector<SkinDesign>& ShippedSkins();

// Side of a drawn square in world units (cells are 2 apart).
inline constexpr float kSquareSide = 1.84f;

// Builds the inactive template of skin `index` of ShippedSkins() under
// `parent`: PentominoUnit with its layers, CharacterBlocks, the appear and
// removal animations.
engine::GameObject* BuildSkinTemplate(int index, engine::GameObject* parent);

}  // namespace colorblocks
