// Word Scramble as the collection sees it: its scenes, help, sound and cards.
#pragma once

#include "kit/Game.h"

namespace Hexloom::WordGame {

const tovani::GameInfo& Game();

}  // namespace Hexloom::WordGame
