/*
 * Gives static access to the time state and application settings held by the Engine singleton.
 * Totals kept as double are narrowed to float on return. The two millisecond clocks bypass that
 * state and read the system directly.
 */
#include "engine/core/Time.h"

#include <chrono>

#include "engine/core/Engine.h"

namespace engine {

TimeState& Time::State() {
    return Engine::Get().time();
}
float Time::deltaTime() {
    const TimeState& s = State();
    // Code shared by frame updates and fixed steps thus gets the step length that applies to it.
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::time() {
    // From 16384 seconds on, neighbouring floats are about 2 ms apart; the double in the state
    // stays finer.
    return static_cast<float>(State().time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().realtimeSinceStartup);
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, which pauses game time.
    State().timeScale = scale < 0 ? 0 : scale;
}
uint64_t Time::frameCount() {
    return State().frameCount;
}

int Application::targetFrameRate() {
    return Engine::Get().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    Engine::Get().targetFrameRate = fps;
}
void Application::Quit() {
    Engine::Get().Quit();
}
bool Application::isQuitting() {
    return Engine::Get().quitRequested();
}

int64_t Application::UtcMilliseconds() {
    using namespace std::chrono;
    // Follows the system clock, so it can jump when that is adjusted.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Application::MonotonicMilliseconds() {
    using namespace std::chrono;
    // The starting point is unspecified; use only differences between readings.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
