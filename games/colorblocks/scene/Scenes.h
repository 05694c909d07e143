// The scenes of Color Blocks, as the app registers them.
#pragma once

#include "engine/audio/ClipLibrary.h"
#include "games/colorblocks/scene/ColorBlocksScene.h"
#include "kit/SceneEntry.h"

namespace colorblocks {

inline tovani::SceneList Scenes() {
    // Its music loop is made on a worker once the game's card is pressed.
    return {{kSceneName, BuildColorBlocksScene, {}, [] {
                 engine::ClipLibrary::MakeInBackground("music");
             }}};
}

}  // namespace colorblocks
