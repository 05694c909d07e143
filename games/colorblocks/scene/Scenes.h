// The scenes of Color Blocks, as the app registers them.
#pragma once

#include "games/colorblocks/scene/ColorBlocksScene.h"
#include "kit/SceneEntry.h"

namespace colorblocks {

inline tovani::SceneList Scenes() {
    return {{kSceneName, BuildColorBlocksScene}};
}

}  // namespace colorblocks
