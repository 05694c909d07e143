// The scenes of Color Blocks, as the app registers them.
#pragma once

#include "kit/SceneEntry.h"

namespace colorblocks {

inline tovani::SceneList Scenes() {
    return {};
}

}  // namespace colorblocks
