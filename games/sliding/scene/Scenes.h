// The scenes of the sliding puzzle, as the app registers them.
#pragma once

#include "games/sliding/scene/SlidingScene.h"
#include "kit/SceneEntry.h"

namespace sliding {

inline tovani::SceneList Scenes() {
    return {{kSlidingScene, BuildSlidingScene}};
}

}  // namespace sliding
