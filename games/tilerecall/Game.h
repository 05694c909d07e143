// Tile Recall as the collection sees it: its scenes, help, sound and cards.
#pragma once

#include "kit/Game.h"

namespace tilerecall {

const tovani::GameInfo& Game();

}  // namespace tilerecall
