// The scenes of Word Scramble, as the app registers them.
#pragma once

#include "games/wordscramble/scene/WordScrambleScene.h"
#include "kit/SceneEntry.h"

namespace Hexloom::WordGame {

inline tovani::SceneList Scenes() {
    return {{kWordScrambleScene, BuildWordScrambleScene}};
}

}  // namespace Hexloom::WordGame
