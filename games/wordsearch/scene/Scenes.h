// The scenes of the word search, as the app registers them.
#pragma once

#include "games/wordsearch/scene/WordSearchScene.h"
#include "kit/SceneEntry.h"

namespace wordsearch {

inline tovani::SceneList Scenes() {
    return {{kWordSearchScene, BuildWordSearchScene}};
}

}  // namespace wordsearch
