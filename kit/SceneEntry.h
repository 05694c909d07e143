// A scene the app can open: its name and the builder that makes it. Each
// game lists its scenes in its own Scenes.h; the app registers them all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace tovani {

struct SceneEntry {
    std::string name;
    engine::SceneBuilder build;
    // Optional: work the app starts in the background after its first scene
    // (art drawn ahead, say), so opening this scene later costs no frame.
    std::function<void()> warmUp = {};
};

using SceneList = std::vector<SceneEntry>;

}  // namespace tovani
