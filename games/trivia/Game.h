// Trivia Quiz as the collection sees it: its scenes, help, sound and cards.
#pragma once

#include "kit/Game.h"

namespace Orbet {

const tovani::GameInfo& Game();

}  // namespace Orbet
