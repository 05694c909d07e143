// The scenes of the minesweeper, as the app registers them.
#pragma once

#include "games/minesweeper/scene/MSGameScene.h"
#include "kit/SceneEntry.h"

namespace minesweeper {

inline tovani::SceneList Scenes() {
    return {{"MSGame", BuildMSGameScene}};
}

}  // namespace minesweeper
