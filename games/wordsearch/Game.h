// Word Search as the collection sees it: its scenes, help, sound and cards.
#pragma once

#include "kit/Game.h"

namespace wordsearch {

const tovani::GameInfo& Game();

}  // namespace wordsearch
