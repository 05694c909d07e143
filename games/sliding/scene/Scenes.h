// The scenes of the sliding puzzle, as the app registers them.
#pragma once

#include "games/sliding/scene/SlidingScene.h"
#include "kit/SceneEntry.h"

namespace sliding {

inline tovani::SceneList Scenes() {
    // The level pictures are decoded on a worker while the first frames show.
    return {{kSlidingScene, BuildSlidingScene, [] { DrawPicturesAhead(); }}};
}

}  // namespace sliding
