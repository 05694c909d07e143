// Value tweens: animate a number from one value to another over a time with
// an easing, with a per-step and a completion callback. Tweens belong to a
// component and stop with it; they run on game time unless unscaled.
#pragma once

#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct TweenOptions {
    Ease ease = Ease::Linear;
    float delay = 0;
    bool unscaled = false;
    std::function<void()> onComplete;
};

// Starts a routine on `owner` that calls onUpdate(value) every frame from
// `from` to `to` over `seconds`, then onComplete.
RoutineHandle TweenValue(Component& owner, float from, float to, float seconds,
                         std::function<void(float)> onUpdate, TweenOptions options = {});
RoutineHandle TweenColor(Component& owner, Color from, Color to, float seconds,
                         std::function<void(Color)> onUpdate, TweenOptions options = {});
RoutineHandle TweenVector(Component& owner, Vector3 from, Vector3 to, float seconds,
                          std::function<void(Vector3)> onUpdate, TweenOptions options = {});
// Moves / scales a transform.
RoutineHandle TweenMove(Component& owner, Transform* target, Vector3 toLocal, float seconds,
                        TweenOptions options = {});
RoutineHandle TweenScale(Component& owner, Transform* target, Vector3 toScale, float seconds,
                         TweenOptions options = {});

}  // namespace engine
