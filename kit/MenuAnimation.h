// MenuAnimation: the entrance of a panel. The panel starts at `startPos`
// with `startScale` and, after `delay` seconds, blends to its resting place
// and scale over `effectTime` seconds along `posCurve` and `scaleCurve`
// (which may overshoot). Everything runs on real time, so panels animate
// while the game clock is frozen. With `offset`, `startPos` is read as an
// offset from the resting place.
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace tovani {

class MenuAnimation : public engine::Component {
  public:
    bool animateOnStart = false;
    bool offset = false;
    float delay = 0;
    float effectTime = 1.0f;
    engine::Vector3 startScale{0, 0, 0};
    engine::Vector3 startPos{0, 0, 0};
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear();
    engine::AnimationCurve posCurve = engine::AnimationCurve::Linear();
    engine::Vector3 endScale{1, 1, 1};
    engine::Vector3 endPos{0, 0, 0};

    // Set-up, then the forward animation.
    void RunAnimation();
    // From the resting state back to the start state, without set-up.
    void ReversetheAnimation();

    bool isAnimating() const { return static_cast<bool>(routine_); }

    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    void SetUp();
    void Play(bool forward);
    engine::Routine Animate(bool forward);

    engine::RoutineHandle routine_;
    // The design-time start position: with `offset`, every set-up adds the
    // resting place to this, not to the result of the previous set-up.
    engine::Vector3 designStartPos_;
    bool designStartKnown_ = false;
    // True while the object is away from its resting state because of this
    // component (mid-animation, interrupted, or after the backward
    // animation); the set-up then keeps the resting state it knows.
    bool displaced_ = false;
    bool restKnown_ = false;
};

}  // namespace tovani
