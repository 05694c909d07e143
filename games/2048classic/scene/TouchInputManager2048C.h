// TouchInputManager2048C: swipes on Classic 2048 (the mouse counts as the
// first touch), recognised by the kit's SwipeDetector: a touch is a swipe
// when it lasted less than maxSwipeTime and ended more than minSwipeDist from
// where it began; the larger of its horizontal and vertical travel gives the
// direction (a tie is vertical).
// Swipes are taken only while the game is Playing and no help panel is up.
#pragma once

#include "base/Swipe.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "games/2048classic/scene/GameManager2048C.h"

namespace classic2048 {

class TouchInputManager2048C : public engine::Component {
  public:
    float maxSwipeTime = 1.5f;                  // seconds
    float minSwipeDist = 50;                    // canvas units
    engine::Ref<GameManager2048C> gameManager;  // found in the scene when unset

    void Start() override;
    void Update() override;

  private:
    tovani::base::SwipeDetector swipe_;
};

}  // namespace classic2048
