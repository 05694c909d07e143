/*
 * Turns a time or a progress value into an animated value, in two independent ways. A curve blends
 * the two keys around t using their tangents, and the static builders only choose keys for that
 * blend. The free Evaluate applies one fixed formula per easing and keeps no state. Neither clamps
 * its result, so values may pass the end points.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1 || t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // Finds the first key later than t. The checks above leave t strictly between the end keys, so
    // with keys in time order both it and it - 1 exist.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, so dt scales them to the segment. With flat tangents
    // from 0 to 1, s = 0.25 gives h01 = 0.15625.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void AnimationCurve::AddKey(Keyframe k) {
    // A key with an equal time goes after the existing ones, which keeps the order Evaluate
    // searches by.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), k.time,
                               [](float v, const Keyframe& key) { return v < key.time; });
    keys_.insert(it, k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero; with slope 0 the curve steps from v0 to v1.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({{0, value, 0, 0}, {1, value, 0, 0}});
}

AnimationCurve AnimationCurve::Overshoot(float peak) {
    return AnimationCurve({{0, 0, 0, 2.5f}, {0.7f, peak, 0, 0}, {1, 1, 0, 0}});
}

float Evaluate(Ease ease, float t) {
    constexpr float kPi = 3.14159265f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::InBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return c3 * t * t * t - c1 * t * t;
        }
        case Ease::OutElastic: {
            // At t = 1 the formula gives about 1.0005, so the ends bypass it.
            if (t <= 0 || t >= 1) return t;
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        }
        case Ease::OutBounce: {
            const float n1 = 7.5625f, d1 = 2.75f;
            // Neighbouring arcs meet at height 1: at t = 1 / d1, n1 * t * t is 1, and the next arc
            // starts at 0.25 + 0.75.
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) {
                t -= 1.5f / d1;
                return n1 * t * t + 0.75f;
            }
            if (t < 2.5f / d1) {
                t -= 2.25f / d1;
                return n1 * t * t + 0.9375f;
            }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::Punch:
            // One full sine swing that fades out: 0.75 at t = 0.25, -0.25 at t = 0.75, and back to
            // 0 at the end.
            return t >= 1 ? 0 : std::sin(t * kPi * 2) * (1 - t);
    }
    return t;
}

}  // namespace engine
