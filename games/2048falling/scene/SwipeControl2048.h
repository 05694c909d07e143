// SwipeControl2048: the pointer of falling 2048. Every frame it clears its
// flags; while the pointer (mouse or first touch) is held, each distanceX
// world units of sideways travel raise _Left (towards larger x) or _Right
// (towards smaller x); pressing and releasing set and clear the board's
// `ismoving`. It stands still while game time is stopped.
//
// InputManager2048 turns the flags (and the arrow keys) into moves while the
// game is Playing.
#pragma once

#include "engine/core/Component.h"
#include "games/2048falling/rules/SwipeAnchor2048.h"

namespace _2048FALLING {

class GameBroadManager2048;

class SwipeControl2048 : public engine::Component {
  public:
    // Canvas units per world unit: one column of the well is 1.1 units wide,
    // so the tile follows the finger.
    static constexpr float kCanvasPerWorld = 184.f / 1.1f;
    float distanceX = 1.1f;
    bool _Tap = false, _Left = false, _Right = false, _Up = false, _Down = false;
    engine::Ref<GameBroadManager2048> board;

    void Awake() override { executionOrder = -10; }
    void Update() override;

  private:
    SwipeAnchor2048 anchor_;
};

class InputManager2048 : public engine::Component {
  public:
    engine::Ref<SwipeControl2048> swipe;
    engine::Ref<GameBroadManager2048> board;
    void Update() override;
};

}  // namespace _2048FALLING
