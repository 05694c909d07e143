// The scenes of the trivia quiz, as the app registers them.
#pragma once

#include "games/trivia/scene/TriviaScene.h"
#include "kit/SceneEntry.h"

namespace Orbet {

inline tovani::SceneList Scenes() {
    return {{kTriviaScene, BuildTriviaScene}};
}

}  // namespace Orbet
