// Energy Link as the collection sees it: its scenes, help, sound and cards.
#pragma once

#include "kit/Game.h"

namespace energylink {

const tovani::GameInfo& Game();

}  // namespace energylink
