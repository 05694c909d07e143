// The scenes of the trivia quiz, as the app registers them.
#pragma once

#include "kit/SceneEntry.h"

namespace Orbet {

inline tovani::SceneList Scenes() {
    return {};
}

}  // namespace Orbet
