// Color Blocks as the collection sees it: its scenes, help, sound and cards.
#pragma once

#include "kit/Game.h"

namespace colorblocks {

const tovani::GameInfo& Game();

}  // namespace colorblocks
