// The scenes of Classic 2048, as the app registers them.
#pragma once

#include "games/2048classic/scene/Classic2048Scene.h"
#include "kit/SceneEntry.h"

namespace classic2048 {

inline tovani::SceneList Scenes() {
    return {{"Quorvel/Scenes/2048Classic", Build2048ClassicScene}};
}

}  // namespace classic2048
