// The scenes of the crossword, as the app registers them.
#pragma once

#include "games/crossword/scene/CrosswordScene.h"
#include "kit/SceneEntry.h"

namespace crossword {

inline tovani::SceneList Scenes() {
    return {{kCrosswordScene, BuildCrosswordScene}};
}

}  // namespace crossword
