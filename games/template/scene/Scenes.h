// The scenes of the template game, as the app registers them.
#pragma once

#include "games/template/scene/LightsScene.h"
#include "kit/SceneEntry.h"

namespace lights {

inline tovani::SceneList Scenes() {
    return {{kLightsScene, BuildLightsScene}};
}

}  // namespace lights
