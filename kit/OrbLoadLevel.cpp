/*
 * Splits each scene switch in two: a press restores the time scale and queues the matching Execute
 * method. That one reads its target only once the delay is over, so levelName has to keep its
 * value until then.
 */
#include "kit/OrbLoadLevel.h"

#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "kit/SceneEntry.h"

namespace tovani {

using namespace engine;

void OrbLoadLevel::LoadLevel() {
    Time::SetTimeScale(1);
    PrepareScene(levelName);  // its pictures decode during the delay
    Invoke([this] { ExecuteLoadLevel(); }, loadDelay);
}

void OrbLoadLevel::ExecuteLoadLevel() {
    SceneManager::LoadScene(levelName);
    Analytics::Log(levelName);
}

void OrbLoadLevel::RestartLevel() {
    Time::SetTimeScale(1);
    Invoke([this] { ExecuteRestartLevel(); }, loadDelay);
}

void OrbLoadLevel::ExecuteRestartLevel() {
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

}  // namespace tovani
