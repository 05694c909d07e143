// The scenes of hangman, as the app registers them.
#pragma once

#include "games/hangman/scene/HangmanScene.h"
#include "kit/SceneEntry.h"

namespace hangman {

inline tovani::SceneList Scenes() {
    return {{kHangmanScene, BuildHangmanScene}};
}

}  // namespace hangman
