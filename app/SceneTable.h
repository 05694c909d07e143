// Every scene of the app, in the start menu's order. A game adds its row to
// the table in SceneTable.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace tovani {

struct SceneEntry {
    std::string name;
    engine::SceneBuilder build;
};

// The first scene the app opens.
inline constexpr const char* kFirstScene = "CS_StartMenu";

const std::vector<SceneEntry>& SceneTable();
void RegisterAllScenes(engine::Engine& engine);

}  // namespace tovani
