// The scenes of Memory, as the app registers them.
#pragma once

#include "games/memory/scene/MemoryScene.h"
#include "kit/SceneEntry.h"

namespace memory {

inline tovani::SceneList Scenes() {
    return {{kMemoryScene, BuildMemoryScene}};
}

}  // namespace memory
