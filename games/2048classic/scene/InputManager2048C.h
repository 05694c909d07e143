// InputManager2048C: the arrow keys of Classic 2048, at most one move per
// frame (Right, Left, Up, Down tested in this order), taken only while the
// game is Playing and no help panel is up. Every move is followed by the
// merge sound, also a move that changed nothing. The keys 3 to 6 choose the
// board's size as its buttons do.
#pragma once

#include "engine/core/Component.h"
#include "games/2048classic/scene/GameManager2048C.h"

namespace classic2048 {

class InputManager2048C : public engine::Component {
  public:
    engine::Ref<GameManager2048C> gameManager;  // found in the scene when unset

    void Start() override;
    void Update() override;
};

// The move and its merge sound, shared by the key and the swipe input.
void MoveAndSound(GameManager2048C& gameManager, MoveDirection direction);

}  // namespace classic2048
