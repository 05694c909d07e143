// Classic 2048 as the collection sees it: its scenes, help, sound and cards.
#pragma once

#include "kit/Game.h"

namespace classic2048 {

const tovani::GameInfo& Game();

}  // namespace classic2048
