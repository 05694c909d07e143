// Arrow keys of Classic 2048; see InputManager2048C.h.
#include "games/2048classic/scene/InputManager2048C.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "games/2048classic/scene/SoundManager2048C.h"
#include "kit/HistoryKeys.h"
#include "kit/KeyCursor.h"
#include "kit/Sound.h"

namespace classic2048 {

using namespace engine;

// Makes no check for help or questions over the board, so callers ask TakesInput first.
void MoveAndSound(GameManager2048C& gameManager, MoveDirection direction) {
    gameManager.Move(direction);
    tovani::kit::Play(&SoundManager2048C::PlayMergeTile);
}

void InputManager2048C::Start() {
    // A manager assigned beforehand is kept; the search only fills an empty reference.
    if (!gameManager) gameManager = FindObjectOfType<GameManager2048C>(true);
}

void InputManager2048C::Update() {
    if (!gameManager) return;
    // These keys are tried before the arrows, and each one handled ends the frame's input, so an
    // undo and a move cannot both happen in one Update.
    if (gameManager->TakesHistoryKeys() && tovani::kit::KeysFreeForGame()) {
        GameManager2048C* gm = gameManager.get();
        if (tovani::kit::RouteHistoryKeys([gm] { gm->Undo(); }, [gm] { gm->Redo(); })) return;
        if (tovani::kit::NewGamePressed()) {
            gameManager->RequestNewGame();
            return;
        }
        // 3 to 6: a new game on a board of that side, like the size buttons.
        for (int side = kMinSize; side <= kMaxSize; ++side) {
            // The digit key codes follow one another, so Alpha0 + 3 is the key 3.
            if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + side))) {
                gameManager->RequestSize(side);
                return;
            }
        }
    }
    // A stricter test than the one above: after the game has ended, undo and new game still work
    // but the arrows do not.
    if (!gameManager->TakesInput()) return;
    std::optional<MoveDirection> direction;
    if (Input::GetKeyDown(KeyCode::RightArrow)) {
        direction = MoveDirection::Right;
    } else if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        direction = MoveDirection::Left;
    } else if (Input::GetKeyDown(KeyCode::UpArrow)) {
        direction = MoveDirection::Up;
    } else if (Input::GetKeyDown(KeyCode::DownArrow)) {
        direction = MoveDirection::Down;
    }
    // Without an arrow key the optional is empty, and neither move nor sound follows.
    if (direction) MoveAndSound(*gameManager, *direction);
}

}  // namespace classic2048
