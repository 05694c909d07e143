// The scenes of Memory, as the app registers them.
#pragma once

#include "games/memory/scene/MemoryScene.h"
#include "kit/SceneEntry.h"

namespace memory {

inline tovani::SceneList Scenes() {
    // The card pictures are decoded on a worker once the game's card is pressed.
    return {{kMemoryScene, BuildMemoryScene, {}, [] { DrawPicturesAhead(); }}};
}

}  // namespace memory
