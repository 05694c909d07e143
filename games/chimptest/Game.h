// Chimp Test as the collection sees it: its scenes, help, sound and cards.
#pragma once

#include "kit/Game.h"

namespace chimp {

const tovani::GameInfo& Game();

}  // namespace chimp
