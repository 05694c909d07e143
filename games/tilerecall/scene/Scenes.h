// The scenes of tile recall, as the app registers them.
#pragma once

#include "games/tilerecall/scene/RecallScene.h"
#include "kit/SceneEntry.h"

namespace tilerecall {

inline tovani::SceneList Scenes() {
    return {{kTileRecallScene, BuildTileRecallScene}};
}

}  // namespace tilerecall
