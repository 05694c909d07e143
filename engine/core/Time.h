// Game time and real time, as the games read them.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;          // game seconds since start (scaled)
    double unscaledTime = 0;  // real seconds since start, frame-sampled
    double realtimeSinceStartup = 0;
    double fixedTime = 0;         // game time of the last fixed step
    float deltaTime = 0;          // this frame's game seconds
    float unscaledDeltaTime = 0;  // this frame's real seconds
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // real delta is clamped to this
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
  public:
    static float deltaTime();          // game seconds of this frame (fixed step in FixedUpdate)
    static float unscaledDeltaTime();  // real seconds of this frame
    static float time();               // game seconds since start
    static float unscaledTime();       // real seconds since start
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
    static TimeState& State();
    // Said from an Update that reads the clock only to show it: the picture
    // next changes after `gameSeconds`, and the loop may rest until then.
    static void NextChangeAfter(float gameSeconds);
    // Seconds from `value`, counting up, until it next passes phase + k * step
    // (a little past, so the new text shows): when a clock shown in steps of
    // `step` changes its text. Rounded to tenths, step 0.1 and phase 0.05.
    static float UntilNextStep(double value, double step, double phase = 0);
};

class Application {
  public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static void Quit();
    static bool isQuitting();
    static bool isMobilePlatform() { return false; }
    // Wall clock helpers.
    static int64_t UtcMilliseconds();        // ms since the Unix epoch
    static int64_t MonotonicMilliseconds();  // ms on a clock that never jumps
};

}  // namespace engine
