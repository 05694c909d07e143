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
}

void TouchInputManager2048C::Update() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        // Beginnings are recorded in every state, so a swipe begun while a
        // move was still gliding is measured from its real start; a swipe
        // counts once and only if it ends while the board takes input.
        switch (touch.phase) {
            case TouchPhase::Began:
                isSwipe = true;
                fingerStartTime = Time::unscaledTime();
                fingerStartPos = touch.position;
                break;
            case TouchPhase::Canceled:
                isSwipe = false;
                break;
            case TouchPhase::Ended: {
                const bool wasSwipe = isSwipe;
                isSwipe = false;
                if (!wasSwipe || !gameManager || !gameManager->TakesInput()) break;
                const float gestureTime = Time::unscaledTime() - fingerStartTime;
                const Vector2 travel = touch.position - fingerStartPos;
                if (gestureTime >= maxSwipeTime || travel.magnitude() <= minSwipeDist) break;
                MoveDirection direction;
                if (std::abs(travel.x) > std::abs(travel.y)) {
                    direction = travel.x > 0 ? MoveDirection::Right : MoveDirection::Left;
                } else {
                    direction =
                        travel.y > 0 ? MoveDirection::Up : MoveDirection::Down;  // y grows upwards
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
