// Every scene of the app: the start menu, then each game's scenes (from its
// own Scenes.h, gathered at configure time), then the scenes that are not on
// the start menu.
#pragma once

#include "engine/core/Engine.h"
#include "kit/SceneEntry.h"

namespace tovani {

// The first scene the app opens.
inline constexpr const char* kFirstScene = "CS_StartMenu";

const SceneList& SceneTable();
void RegisterAllScenes(engine::Engine& engine);
// Starts every scene's background warm-up (see SceneEntry::warmUp).
void WarmUpScenes();

// Made by CMake from every tovani_game() call: appends each game's scenes.
void AppendGameScenes(SceneList& table);

}  // namespace tovani
