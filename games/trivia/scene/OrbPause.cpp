/*
 * Stops scaled time and later restores the saved scale.
 */
#include "games/trivia/scene/OrbPause.h"

#include "engine/core/Time.h"

namespace Orbet {

void OrbPause::Start() {
    if (pauseOnStart) Pause();
}

void OrbPause::Pause() {
    // Saved first, because the next line overwrites it.
    prevTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
}

void OrbPause::Resume() {
    engine::Time::SetTimeScale(prevTimeScale);
}

}  // namespace Orbet
