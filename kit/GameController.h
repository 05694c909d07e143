// The object that carries a game scene's controller: the game's component,
// the back key (BackToStartMenu) and the game's first-launch help, wired to
// the controller's `tutorial` field. Added in that order, so the back key
// sees Escape before the help would.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "kit/BackToStartMenu.h"

namespace tovani::kit {

template <class Game, class Help>
Game* PlaceGameController(const std::string& name) {
    engine::GameObject* g = engine::GameObject::Create(name);
    Game* game = g->AddComponent<Game>();
    g->AddComponent<BackToStartMenu>();
    game->tutorial = g->AddComponent<Help>();
    return game;
}

}  // namespace tovani::kit
