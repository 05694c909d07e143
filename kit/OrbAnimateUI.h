// OrbAnimateUI: plays an object's intro animation at real speed, so it runs
// while the game clock is frozen. The clip is a state of the object's
// Animator (added there if missing); every frame the state is posed at the
// real time elapsed since the animation began, up to the clip's length.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace tovani {

class OrbAnimateUI : public engine::Component {
  public:
    engine::AnimationClipDef introAnimation;  // empty name: no clip
    bool playOnEnabled = true;
    float animationTime = 0;
    bool isAnimating = false;
    double currentTime = 0;
    double previousTime = 0;
    float deltaTime = 0;

    void PlayAnimation();

    void OnEnable() override;
    void LateUpdate() override;

  private:
    engine::Animator* Anim();
};

}  // namespace tovani
