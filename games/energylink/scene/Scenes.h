// The scenes of the energy-link puzzle, as the app registers them.
#pragma once

#include "games/energylink/scene/Datas.h"
#include "games/energylink/scene/EnergyScenes.h"
#include "kit/SceneEntry.h"

namespace energylink {

inline tovani::SceneList Scenes() {
    // The level file is checked on a worker while the first frames show.
    return {{"MainMenu", BuildMainMenuScene},
            {"LevelMenu", BuildLevelMenuScene, [] { Datas::ReadAhead(); }},
            {"Game", BuildGameScene}};
}

}  // namespace energylink
