// The three energy-link scenes: the title "MainMenu", the level menu
// "LevelMenu" and the play scene "Game".
#pragma once

#include "engine/core/Engine.h"

namespace energylink {

void BuildMainMenuScene(engine::Scene& scene);
void BuildLevelMenuScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);

}  // namespace energylink
