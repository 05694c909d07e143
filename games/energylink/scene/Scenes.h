// The scenes of the energy-link puzzle, as the app registers them.
#pragma once

#include "games/energylink/scene/EnergyScenes.h"
#include "kit/SceneEntry.h"

namespace energylink {

inline tovani::SceneList Scenes() {
    return {{"MainMenu", BuildMainMenuScene},
            {"LevelMenu", BuildLevelMenuScene},
            {"Game", BuildGameScene}};
}

}  // namespace energylink
