/*
 * Supplies the framework's current time through one replaceable function, and works out the
 * visible world size from the main camera.
 */
#include "uifw/Utilities.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/ui/World.h"

namespace tovani::uifw {

namespace {
// The framework's one clock slot; empty means the system clock.
Utilities::Clock& ClockSlot() {
    static Utilities::Clock clock;
    return clock;
}

double SystemClockMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

double Utilities::SystemTimeInMilliseconds() {
    // What reads the clock in an Update keeps the frame loop from resting.
    if (engine::Engine* e = engine::Engine::Current()) e->NoteTimeRead();
    const Clock& clock = ClockSlot();
    return clock ? clock() : SystemClockMilliseconds();
}

// The orthographic size is half the view's height, so a size of 5 with an aspect of 0.5 gives a
// view 10 high and 5 wide.
float Utilities::WorldWidth() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? 2.f * cam->orthographicSize * cam->aspect() : 0.f;
}

float Utilities::WorldHeight() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? 2.f * cam->orthographicSize : 0.f;
}

void Utilities::SetClock(Clock clock) {
    ClockSlot() = std::move(clock);
}

// If the engine has run 2 s at this call, offset is 2000; at 2.5 s the clock reads base + 500.
// Without a current engine it stands at base.
Utilities::Clock Utilities::EngineFrameClock() {
    double base = SystemClockMilliseconds();
    engine::Engine* start = engine::Engine::Current();
    double offset = start ? start->time().realtimeSinceStartup * 1000.0 : 0.0;
    return [base, offset] {
        engine::Engine* e = engine::Engine::Current();
        double ms = e ? e->time().realtimeSinceStartup * 1000.0 : offset;
        return base + ms - offset;
    };
}

}  // namespace tovani::uifw
