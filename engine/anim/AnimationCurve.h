// Easing curves: keyframes with tangents evaluated by cubic Hermite
// interpolation, without clamping the result (curves may overshoot).
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}
    // Value at t; before the first key or after the last, the end values.
    float Evaluate(float t) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    void AddKey(Keyframe k);

    static AnimationCurve Linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static AnimationCurve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static AnimationCurve Constant(float value);
    // Rises past 1 and settles back: a springy entrance.
    static AnimationCurve Overshoot(float peak = 1.1f);

  private:
    std::vector<Keyframe> keys_;
};

// Standard easing functions on 0..1.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InBack,
    OutElastic,
    OutBounce,
    InOutSine,
    Punch
};
float Evaluate(Ease ease, float t);

}  // namespace engine
