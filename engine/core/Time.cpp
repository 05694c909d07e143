/*
 * Gives static access to the clock and application settings held by the Engine singleton. Most
 * clock getters go through ReadState, which also notes the read on the engine; timeScale and
 * frameCount use State and leave no note.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

TimeState& Time::State() {
    return Engine::Get().time();
}
namespace {
// The readers that show how a component may change with the clock.
TimeState& ReadState() {
    Engine& e = Engine::Get();
    e.NoteTimeRead();
    return e.time();
}
}  // namespace

float Time::deltaTime() {
    const TimeState& s = ReadState();
    // During a fixed step the same call returns the fixed step length, so movement code works in
    // both kinds of update.
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() {
    return ReadState().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(ReadState().time);
}
float Time::unscaledTime() {
    return static_cast<float>(ReadState().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(ReadState().realtimeSinceStartup);
}
float Time::fixedDeltaTime() {
    return ReadState().fixedDeltaTime;
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = scale < 0 ? 0 : scale;
}
void Time::NextChangeAfter(float gameSeconds) {
    Engine::Get().NextChangeAfter(gameSeconds);
}
float Time::UntilNextStep(double value, double step, double phase) {
    // Written as a negation so that a NaN step is rejected along with zero and negative ones.
    if (!(step > 0)) return 0;
    double into = std::fmod(value - phase, step);
    // fmod keeps the sign of its first argument, so a value below the phase is shifted into [0,
    // step). With value 0.02, step 0.1 and phase 0.05, -0.03 becomes 0.07 and the wait is 0.0301.
    if (into < 0) into += step;
    constexpr double kPast = 1e-4;  // lands after the boundary, not on it
    return static_cast<float>(step - into + kPast);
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
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Application::MonotonicMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
