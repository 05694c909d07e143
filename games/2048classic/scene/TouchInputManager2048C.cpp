// Swipes of Classic 2048; see TouchInputManager2048C.h.
#include "games/2048classic/scene/TouchInputManager2048C.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/2048classic/scene/InputManager2048C.h"

namespace classic2048 {

using namespace engine;

void TouchInputManager2048C::Start() {
    if (!gameManager) gameManager = FindObjectOfType<GameManager2048C>(true);
    swipe_ = tovani::base::SwipeDetector(minSwipeDist, maxSwipeTime);
}

void TouchInputManager2048C::Update() {
    using tovani::base::SwipeDirection;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        // Beginnings are recorded in every state, so a swipe begun while a
        // move was still gliding is measured from its real start; a swipe
        // counts once and only if it ends while the board takes input.
        switch (touch.phase) {
            case TouchPhase::Began:
                swipe_.Begin(touch.position.x, touch.position.y, Time::unscaledTime());
                break;
            case TouchPhase::Canceled:
                swipe_.Cancel();
                break;
            case TouchPhase::Ended: {
                const auto swiped =
                    swipe_.End(touch.position.x, touch.position.y, Time::unscaledTime());
                if (!swiped || !gameManager || !gameManager->TakesInput()) break;
                MoveDirection direction = MoveDirection::Up;  // y grows upwards
                switch (*swiped) {
                    case SwipeDirection::Up:
                        direction = MoveDirection::Up;
                        break;
                    case SwipeDirection::Down:
                        direction = MoveDirection::Down;
                        break;
                    case SwipeDirection::Left:
                        direction = MoveDirection::Left;
                        break;
                    case SwipeDirection::Right:
                        direction = MoveDirection::Right;
                        break;
                }
                MoveAndSound(*gameManager, direction);
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace classic2048
