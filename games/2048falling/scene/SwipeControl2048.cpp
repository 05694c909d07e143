// Pointer and keys of falling 2048; see SwipeControl2048.h.
#include "games/2048falling/scene/SwipeControl2048.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/2048falling/scene/GameBroadManager2048.h"
#include "games/2048falling/scene/GameManager2048.h"

namespace _2048FALLING {

using namespace engine;

// Turns sideways pointer travel into step flags, which InputManager2048 reads in its own Update
// and hands to the board as moves. The flags are wiped at the start of each pointer update, so a
// step has to be used before the next one. anchor_ carries the press from frame to frame and
// decides when the travel amounts to a step. Keys bypass the flags and reach the board through
// MoveByKey.
void SwipeControl2048::Update() {
    _Tap = _Left = _Right = _Up = _Down = false;
    const float worldX = Input::mousePosition().x / kCanvasPerWorld;
    // Tested before the clock, so letting go during a pause still ends the drag. The second half
    // catches a release whose button-up event was not seen.
    if (Input::GetMouseButtonUp(0) || (!Input::GetMouseButton(0) && anchor_.Held())) {
        anchor_.Release();
        if (board) board->SetMoving(false);
        return;
    }
    if (Time::timeScale() <= 0) return;
    anchor_.distanceX = distanceX;
    if (Input::GetMouseButtonDown(0)) {
        anchor_.Press(worldX);
        _Tap = true;
        if (board) board->SetMoving(true);
        return;
    }
    if (!Input::GetMouseButton(0)) return;
    if (!anchor_.Held()) {
        // Held since before the clock ran again: take the pointer from here.
        anchor_.Press(worldX);
        if (board) board->SetMoving(true);
        return;
    }
    // Drag answers with one step at most, so _Left and _Right are not both set in the same frame.
    switch (anchor_.Drag(worldX)) {
        case SwipeAnchor2048::Step::Left:
            _Left = true;
            break;
        case SwipeAnchor2048::Step::Right:
            _Right = true;
            break;
        case SwipeAnchor2048::Step::None:
            break;
    }
}

void InputManager2048::Update() {
    GameManager2048* game = GameManager2048::Instance();
    // A pause keeps the state at Playing, so the stopped clock has to be tested separately.
    if (!board || !game || game->state() != GameState2048::Playing || Time::timeScale() <= 0)
        return;
    if (swipe) {
        if (swipe->_Right) {
            board->Move(MoveDirection::Right);
            swipe->_Right = false;
        } else if (swipe->_Left) {
            board->Move(MoveDirection::Left);
            swipe->_Left = false;
        }
    }
    // Column 0 is drawn at the right edge, so a step to the left on screen
    // raises the column index.
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::A))
        board->MoveByKey(MoveDirection::Right);
    if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::D))
        board->MoveByKey(MoveDirection::Left);
}

}  // namespace _2048FALLING
