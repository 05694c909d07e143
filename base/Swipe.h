// A swipe recogniser with no engine types: feed it where a press began and
// where it ended (canvas or screen units, y up) with the times in seconds,
// and it names the direction of a swipe that was long and quick enough.
// Classic 2048, falling 2048, Color Blocks and the sliding puzzle share it.
#pragma once

#include <cmath>
#include <optional>

namespace tovani::base {

enum class SwipeDirection { Up, Down, Left, Right };

class SwipeDetector {
  public:
    // A swipe must travel more than `minDistance` in less than `maxSeconds`.
    SwipeDetector(float minDistance = 50, float maxSeconds = 1.5f)
        : minDistance_(minDistance), maxSeconds_(maxSeconds) {}

    void Begin(float x, float y, float time) {
        active_ = true;
        x0_ = x;
        y0_ = y;
        t0_ = time;
    }
    void Cancel() { active_ = false; }
    bool Active() const { return active_; }

    // The direction of the swipe that ends here, if it was one. The start is
    // forgotten either way, so a release is never measured twice.
    std::optional<SwipeDirection> End(float x, float y, float time) {
        if (!active_) return std::nullopt;
        active_ = false;
        return Classify(x - x0_, y - y0_, time - t0_);
    }

    // The rule on its own: travel (dx, dy) in `seconds`, y growing upwards.
    std::optional<SwipeDirection> Classify(float dx, float dy, float seconds) const {
        if (seconds >= maxSeconds_) return std::nullopt;
        if (std::sqrt(dx * dx + dy * dy) <= minDistance_) return std::nullopt;
        if (std::abs(dx) > std::abs(dy))
            return dx > 0 ? SwipeDirection::Right : SwipeDirection::Left;
        return dy > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    }

    float minDistance() const { return minDistance_; }
    float maxSeconds() const { return maxSeconds_; }

  private:
    float minDistance_;
    float maxSeconds_;
    bool active_ = false;
    float x0_ = 0, y0_ = 0, t0_ = 0;
};

}  // namespace tovani::base
