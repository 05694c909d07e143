// The minesweeper's scenes: the game "MSGame" and its optional title screen.
#pragma once

#include "engine/core/Engine.h"

namespace minesweeper {

// "MSGame": the board in world space under an orthographic camera, the top
// bar (mine count, clock, flag-mode switch, pause, sound, help), the pause
// and result panels, the sound manager, the back key and the first-launch
// help panel.
void BuildMSGameScene(engine::Scene& scene);

// The title screen (TopUIMS) with a grid of tiles filling in behind the
// title; its new-game button opens `gameScene` ("MSGame" here). The app
// opens "MSGame" straight from the start menu and does not list this scene.
void BuildMSTitleScene(engine::Scene& scene);

}  // namespace minesweeper
