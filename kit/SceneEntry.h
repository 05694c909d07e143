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
    // Optional: work started when the player is about to open this scene
    // (its card pressed, a second before the switch): pictures decoded, a
    // music loop made. What it makes is let go again once the player has
    // left the scene.
    std::function<void()> prepare = {};
};

using SceneList = std::vector<SceneEntry>;

// The app says how to prepare a scene by name (its entry's `prepare`); a
// button that opens a scene after a delay calls PrepareScene first.
void SetScenePreparer(std::function<void(const std::string&)> preparer);
void PrepareScene(const std::string& name);

}  // namespace tovani
