// The scenes of falling 2048, as the app registers them.
#pragma once

#include "games/2048falling/scene/Falling2048Scene.h"
#include "games/2048falling/scene/Keys2048.h"
#include "kit/SceneEntry.h"

namespace _2048FALLING {

inline tovani::SceneList Scenes() {
    return {{kSceneName, Build2048FallingScene}};
}

}  // namespace _2048FALLING
