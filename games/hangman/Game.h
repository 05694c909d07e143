// Hangman as the collection sees it: its scenes, help, sound and cards.
#pragma once

#include "kit/Game.h"

namespace hangman {

const tovani::GameInfo& Game();

}  // namespace hangman
