/*
 * Moves on to kNextScene as soon as the splash scene starts.
 */
#include "hub/StartSplash.h"

#include "engine/core/Engine.h"

namespace tovani {

void StartSplash::Start() {
    engine::SceneManager::LoadScene(kNextScene);
}

}  // namespace tovani
