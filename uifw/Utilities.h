// Wall clock and world-size helpers of the screen framework. The clock can be
// replaced (tests drive tweens with a clock they advance themselves, the
// automation mode can tie it to the frame clock).
#pragma once

#include <functional>

namespace tovani::uifw {

class Utilities {
  public:
    using Clock = std::function<double()>;

    // Now in UTC, milliseconds since 1970-01-01, with sub-millisecond part.
    static double SystemTimeInMilliseconds();
    // Width and height of the main camera's view in world units (0 without a camera).
    static float WorldWidth();
    static float WorldHeight();

    // Replaces the wall clock; an empty clock restores the system clock.
    static void SetClock(Clock clock);
    // A clock that starts at the system time of this call and then advances
    // with the current engine's real time since start-up, so that tweens move
    // by frames rather than by how fast the machine runs them.
    static Clock EngineFrameClock();
};

// Installs a clock for the lifetime of the object, then restores the system clock.
class ScopedClock {
  public:
    explicit ScopedClock(Utilities::Clock clock) { Utilities::SetClock(std::move(clock)); }
    ~ScopedClock() { Utilities::SetClock({}); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace tovani::uifw
