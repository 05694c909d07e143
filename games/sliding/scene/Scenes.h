// The scenes of the sliding puzzle, as the app registers them.
#pragma once

#include "games/sliding/scene/SlidingScene.h"
#include "kit/SceneEntry.h"

namespace sliding {

inline tovani::SceneList Scenes() {
    // The level's picture is decoded on a worker once the game's card is pressed.
    return {{kSlidingScene, BuildSlidingScene, {}, [] { DrawPicturesAhead(); }}};
}

}  // namespace sliding
