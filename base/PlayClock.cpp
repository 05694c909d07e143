// The play clock; see PlayClock.h.
#include "base/PlayClock.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace tovani::base {

namespace {

std::int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

PlayClock::PlayClock() : PlayClock(SteadyMilliseconds) {}

// An empty `now` falls back to the steady clock, since calling an empty std::function throws.
PlayClock::PlayClock(Source now) : now_(now ? std::move(now) : Source(SteadyMilliseconds)) {}

void PlayClock::Start() {
    state_ = State::Running;
    start_ = now_();
    pausedTotal_ = 0;
    pauseStart_ = 0;
    frozen_ = 0;
}

void PlayClock::Pause() {
    if (state_ != State::Running) return;
    pauseStart_ = now_();
    state_ = State::Paused;
}

void PlayClock::Resume() {
    if (state_ != State::Paused) return;
    // Only a finished pause enters the total; a source that steps back adds 0 rather than
    // lengthening the play time.
    pausedTotal_ += std::max<std::int64_t>(0, now_() - pauseStart_);
    state_ = State::Running;
}

void PlayClock::Stop() {
    if (state_ == State::Running) {
        frozen_ = PlayedUntil(now_());
    } else if (state_ == State::Paused) {
        // The pause under way is not in pausedTotal_ yet, so measuring to its start leaves it out.
        frozen_ = PlayedUntil(pauseStart_);
    } else {
        return;
    }
    state_ = State::Stopped;
}

void PlayClock::Continue() {
    if (state_ != State::Stopped) return;
    StartAt(static_cast<int>(std::min<std::int64_t>(frozen_, std::numeric_limits<int>::max())));
}

void PlayClock::StartAt(int elapsedMs) {
    Start();
    // Start overwrites start_, so the shift comes after it: at 5000 with 2000 played, start_
    // becomes 3000 and a reading at 5500 gives 2500. A negative amount counts as 0.
    start_ -= std::max(0, elapsedMs);
}

std::int64_t PlayClock::PlayedUntil(std::int64_t instant) const {
    // Started at 1000 with 300 paused, instant 2000 gives 700.
    return std::max<std::int64_t>(0, instant - start_ - pausedTotal_);
}

int PlayClock::ElapsedMs() const {
    std::int64_t played = 0;
    switch (state_) {
        case State::Idle:
            break;
        case State::Running:
            played = PlayedUntil(now_());
            break;
        case State::Paused:
            played = PlayedUntil(pauseStart_);
            break;
        case State::Stopped:
            played = frozen_;
            break;
    }
    // Capped before narrowing, so a very long game stays at the int maximum.
    return static_cast<int>(std::min<std::int64_t>(played, std::numeric_limits<int>::max()));
}

}  // namespace tovani::base
