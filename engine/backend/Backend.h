// The interface between the engine loop and a platform: where input comes
// from, what a frame's clock says, and where the scene is drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class Engine;

class Backend {
  public:
    virtual ~Backend() = default;
    // Collect this frame's input events. Return false when the platform asks
    // the app to close (window closed).
    virtual bool PollEvents(std::vector<InputEvent>& out) = 0;
    // Real seconds elapsed since the previous call (the first call returns 0).
    virtual double AdvanceClock() = 0;
    // Draw the current scene; called once per frame after layout.
    virtual void Render(Engine& engine) = 0;
    // Wait so that frames do not come faster than the target rate.
    virtual void Throttle(int /*targetFps*/) {}
    virtual bool IsHeadless() const { return true; }
    virtual void OnQuit() {}
};

}  // namespace engine
