/*
 * Turns a start, an end and a duration into a coroutine on the owner that reports blended values.
 * The public functions differ only in how they blend and where the value goes; Run does the timing
 * for them all and passes on an eased fraction.
 */
#include "engine/anim/ValueTween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// How far a tween has gone in the frame that starts it: one frame at 60 Hz,
// so what a tap or key starts is seen in that frame; it still ends on time.
constexpr float kFirstStep = 1.0f / 60.0f;

// Arguments are taken by value because the coroutine outlives the call that starts it.
Routine Run(float seconds, std::function<void(float)> step, TweenOptions opt) {
    if (opt.delay > 0) {
        if (opt.unscaled)
            co_await WaitForSecondsRealtime{opt.delay};
        else
            co_await WaitForSeconds{opt.delay};
    }
    float elapsed = 0;
    auto progress = [&] {
        // For 0.3 s the first fraction is about 0.053 rather than 0, and at 0.3 s elapsed it is
        // exactly 1. A duration of zero or less counts as complete.
        return seconds > 0 ? std::clamp((elapsed + kFirstStep) / (seconds + kFirstStep), 0.f, 1.f)
                           : 1.f;
    };
    step(Evaluate(opt.ease, progress()));
    while (elapsed < seconds) {
        co_await NextFrame{};
        elapsed += opt.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        step(Evaluate(opt.ease, progress()));
    }
    // The end value is normally reported twice, since the last pass above has already reached it,
    // so callbacks must tolerate a repeat. onComplete follows in the same frame.
    step(Evaluate(opt.ease, 1));
    if (opt.onComplete) opt.onComplete();
}
}  // namespace

RoutineHandle TweenValue(Component& owner, float from, float to, float seconds,
                         std::function<void(float)> onUpdate, TweenOptions options) {
    // The fraction is not clamped after easing: from 0 to 100, an eased 1.1 gives 110.
    return owner.StartCoroutine(Run(
        seconds, [=](float k) { onUpdate(from + (to - from) * k); }, std::move(options)));
}

RoutineHandle TweenColor(Component& owner, Color from, Color to, float seconds,
                         std::function<void(Color)> onUpdate, TweenOptions options) {
    return owner.StartCoroutine(Run(
        seconds,
        [=](float k) {
            onUpdate(Color(from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                           from.b + (to.b - from.b) * k, from.a + (to.a - from.a) * k));
        },
        std::move(options)));
}

RoutineHandle TweenVector(Component& owner, Vector3 from, Vector3 to, float seconds,
                          std::function<void(Vector3)> onUpdate, TweenOptions options) {
    return owner.StartCoroutine(Run(
        seconds, [=](float k) { onUpdate(Vector3::LerpUnclamped(from, to, k)); },
        std::move(options)));
}

RoutineHandle TweenMove(Component& owner, Transform* target, Vector3 toLocal, float seconds,
                        TweenOptions options) {
    Ref<GameObject> obj = target->gameObject();
    // The start is read at the call, not after the delay, so a move made during the delay is
    // overwritten by the first step.
    Vector3 from = target->localPosition();
    return TweenVector(
        owner, from, toLocal, seconds,
        [obj](Vector3 v) {
            // The object is looked up at every step, and a null result skips the write. The
            // routine belongs to the owner, so it still runs on to onComplete.
            if (GameObject* g = obj.get()) g->transform()->SetLocalPosition(v);
        },
        std::move(options));
}

RoutineHandle TweenScale(Component& owner, Transform* target, Vector3 toScale, float seconds,
                         TweenOptions options) {
    Ref<GameObject> obj = target->gameObject();
    Vector3 from = target->localScale();
    return TweenVector(
        owner, from, toScale, seconds,
        [obj](Vector3 v) {
            if (GameObject* g = obj.get()) g->transform()->SetLocalScale(v);
        },
        std::move(options));
}

}  // namespace engine
