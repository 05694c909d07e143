// A scene the app can open: its name and the builder that makes it. Each
// game lists its scenes in its own Scenes.h; the app registers them all.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace tovani {

struct SceneEntry {
    std::string name;
    engine::SceneBuilder build;
};

using SceneList = std::vector<SceneEntry>;

}  // namespace tovani
