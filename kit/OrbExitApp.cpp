/*
 * Quits through the engine, without asking or saving anything itself.
 */
#include "kit/OrbExitApp.h"

#include "engine/core/Time.h"

namespace tovani {

void OrbExitApp::ExitApp() {
    engine::Application::Quit();
}

}  // namespace tovani
