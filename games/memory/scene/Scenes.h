// The scenes of Memory, as the app registers them.
#pragma once

#include "games/memory/scene/MemoryScene.h"
#include "kit/SceneEntry.h"

namespace memory {

inline tovani::SceneList Scenes() {
    // The card pictures are decoded on a worker while the first frames show.
    return {{kMemoryScene, BuildMemoryScene, [] { DrawPicturesAhead(); }}};
}

}  // namespace memory
