// A play clock: elapsed play time in milliseconds, time spent
// paused left out. It reads a monotonic clock, so changing the system time
// cannot make the play time jump or go negative.
#pragma once

#include <cstdint>
#include <functional>

namespace tovani::base {

class PlayClock {
  public:
    // Monotonic milliseconds; only differences between readings matter.
    using Source = std::function<std::int64_t()>;

    // Reads std::chrono::steady_clock.
    PlayClock();
    explicit PlayClock(Source now);

    // Starts (or restarts) from zero.
    void Start();
    // Freezes the play time until Resume. Ignored unless running.
    void Pause();
    // Ignored unless paused.
    void Resume();
    // Freezes the play time for good (end of game).
    void Stop();
    // Runs on from where Stop froze it (the end was taken back). Ignored
    // unless stopped.
    void Continue();
    // Runs from `elapsedMs` already played (a game continued from its save).
    void StartAt(int elapsedMs);

    bool IsRunning() const { return state_ == State::Running; }
    bool IsPaused() const { return state_ == State::Paused; }

    // Whole milliseconds played; 0 before Start, never negative.
    int ElapsedMs() const;

  private:
    enum class State { Idle, Running, Paused, Stopped };

    std::int64_t PlayedUntil(std::int64_t instant) const;

    Source now_;
    State state_ = State::Idle;
    std::int64_t start_ = 0;
    std::int64_t pausedTotal_ = 0;
    std::int64_t pauseStart_ = 0;
    std::int64_t frozen_ = 0;
};

}  // namespace tovani::base
