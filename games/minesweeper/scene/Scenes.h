// The scenes of the minesweeper, as the app registers them.
#pragma once

#include "games/minesweeper/scene/MSArt.h"
#include "games/minesweeper/scene/MSGameScene.h"
#include "kit/SceneEntry.h"

namespace minesweeper {

inline tovani::SceneList Scenes() {
    // The tile art is drawn on a worker while the first frames show.
    return {{"MSGame", BuildMSGameScene, [] { MSArt::DrawAhead(); }}};
}

}  // namespace minesweeper
