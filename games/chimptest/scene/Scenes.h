// The scenes of the chimp test, as the app registers them.
#pragma once

#include "games/chimptest/scene/ChimpScene.h"
#include "kit/SceneEntry.h"

namespace chimp {

inline tovani::SceneList Scenes() {
    return {{kChimpScene, BuildChimpScene}};
}

}  // namespace chimp
