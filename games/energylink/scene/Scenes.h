// The scenes of the energy-link puzzle, as the app registers them.
#pragma once

#include "kit/SceneEntry.h"

namespace energylink {

inline tovani::SceneList Scenes() {
    return {};
}

}  // namespace energylink
