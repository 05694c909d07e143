/*
 * PlayAnimation resets the clock and poses the clip's start; LateUpdate then poses the state by
 * hand from real time until the clip's length is reached, and stops itself.
 */
#include "kit/OrbAnimateUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace tovani {

using namespace engine;

Animator* OrbAnimateUI::Anim() {
    auto* anim = GetComponent<Animator>();
    if (!anim) anim = gameObject()->AddComponent<Animator>();
    // A length of 0 or less is read as a missing state, so the clip is added once and found on
    // later calls.
    if (anim->StateLength(introAnimation.name) <= 0 && introAnimation.length > 0)
        anim->AddState(introAnimation);
    return anim;
}

void OrbAnimateUI::OnEnable() {
    if (playOnEnabled) PlayAnimation();
}

void OrbAnimateUI::PlayAnimation() {
    if (introAnimation.name.empty()) return;
    animationTime = 0;
    currentTime = previousTime = Time::realtimeSinceStartup();
    isAnimating = true;
    Anim()->Play(introAnimation.name, 0);
}

void OrbAnimateUI::LateUpdate() {
    if (!isAnimating) return;
    Animator* anim = Anim();
    currentTime = Time::realtimeSinceStartup();
    deltaTime = static_cast<float>(currentTime - previousTime);
    previousTime = currentTime;
    float length = anim->StateLength(introAnimation.name);
    // Posed after the Animator's own update, so game time does not move it.
    anim->Play(introAnimation.name, length > 0 ? animationTime / length : 0);
    // Added after posing, so the pose trails by one pass: a step to 0.25 s shows on the next.
    animationTime += deltaTime;
    if (animationTime >= length) {
        anim->Play(introAnimation.name, 1);
        isAnimating = false;
    }
}

}  // namespace tovani
