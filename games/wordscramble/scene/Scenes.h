// The scenes of Word Scramble, as the app registers them.
#pragma once

#include "kit/SceneEntry.h"

namespace Hexloom::WordGame {

inline tovani::SceneList Scenes() { return {}; }

}  // namespace Hexloom::WordGame
