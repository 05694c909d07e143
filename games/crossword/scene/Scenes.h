// The scenes of the crossword, as the app registers them.
#pragma once

#include "games/crossword/scene/CrosswordScene.h"
#include "games/crossword/scene/PuzzleCache.h"
#include "kit/SceneEntry.h"

namespace crossword {

inline tovani::SceneList Scenes() {
    // The puzzle files are read and the first pages' thumbnails drawn on a worker while the
    // first frames show.
    return {{kCrosswordScene, BuildCrosswordScene, [] { PuzzleCache::ReadAhead(); }}};
}

}  // namespace crossword
