/*
 * Play runs one Animate coroutine at a time, which blends between the start and end poses in
 * either direction. SetUp reads the end pose from the transform and has to come before a backward
 * run; Awake calls it, unless animateOnStart leaves it to RunAnimation in Start.
 */
#include "kit/MenuAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace tovani {

using namespace engine;

void MenuAnimation::Awake() {
    if (!animateOnStart) SetUp();
}

void MenuAnimation::Start() {
    if (animateOnStart) RunAnimation();
}

void MenuAnimation::OnDisable() {
    // Routines stop with the object; remember that it stopped where it was.
    routine_ = {};
}

void MenuAnimation::SetUp() {
    if (!designStartKnown_) {
        designStartPos_ = startPos;
        designStartKnown_ = true;
    }
    // A displaced object is not at rest, so reading its transform now would store a half-blended
    // pose as the resting one.
    if (!displaced_ || !restKnown_) {
        endScale = transform()->localScale();
        endPos = transform()->localPosition();
        restKnown_ = true;
    }
    // With offset, a design start of y -200 and a rest of y 50 give -150 on every run.
    startPos = offset ? designStartPos_ + endPos : designStartPos_;
}

void MenuAnimation::RunAnimation() {
    SetUp();
    Play(true);
}

void MenuAnimation::ReversetheAnimation() {
    Play(false);
}

void MenuAnimation::Play(bool forward) {
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
    if (!isActiveAndEnabled()) return;
    routine_ = StartCoroutine(Animate(forward));
}

Routine MenuAnimation::Animate(bool forward) {
    Transform* t = transform();
    const Vector3 fromScale = forward ? startScale : endScale;
    const Vector3 toScale = forward ? endScale : startScale;
    const Vector3 fromPos = forward ? startPos : endPos;
    const Vector3 toPos = forward ? endPos : startPos;
    displaced_ = true;
    t->SetLocalScale(fromScale);
    t->SetLocalPosition(fromPos);
    if (delay > 0) co_await WaitForSecondsRealtime{delay};

    float elapsed = 0;
    // Taken after the delay, so the wait does not count towards effectTime.
    double previous = Time::realtimeSinceStartup();
    float p = 0;
    while (p < 1) {
        co_await NextFrame{};
        double now = Time::realtimeSinceStartup();
        elapsed += static_cast<float>(now - previous);
        previous = now;
        // A zero effect time is an immediate jump to the end.
        p = effectTime > 0 ? std::clamp(elapsed / effectTime, 0.f, 1.f) : 1.f;
        t->SetLocalScale(fromScale + (toScale - fromScale) * scaleCurve.Evaluate(p));
        t->SetLocalPosition(fromPos + (toPos - fromPos) * posCurve.Evaluate(p));
    }
    co_await NextFrame{};
    // A curve need not end at exactly 1, so the final pose is set outright.
    t->SetLocalScale(toScale);
    t->SetLocalPosition(toPos);
    // An interrupted run never gets here and stays marked as displaced.
    displaced_ = !forward;
    co_await NextFrame{};
    routine_ = {};
}

}  // namespace tovani
