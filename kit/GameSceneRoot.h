// How a one-screen game scene begins: the "GameUI" canvas with a full-screen
// background in the theme's colour, and the controller object carrying the
// game's component, the back key and the first-launch help (handed to the
// game's `tutorial` field). Games build their own board and chrome on top.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "kit/BackToStartMenu.h"
#include "kit/Theme.h"

namespace tovani::kit {

// The scene's canvas, sorting order 10, with its "Background" filled.
inline engine::GameObject* PlaceGameCanvas(const Theme& theme) {
    engine::GameObject* canvas = engine::Canvas::CreateRoot("GameUI", 10);
    auto* background = engine::GameObject::CreateUI("Background", canvas);
    background->transform()->Stretch();
    background->AddComponent<engine::Image>()->color = theme.background;
    return canvas;
}

template <class Game, class Help>
struct GameController {
    Game* game;
    Help* tutorial;
};

// The object `name` with the game, the back key and the help, in that order.
template <class Game, class Help>
GameController<Game, Help> PlaceGameController(const std::string& name) {
    engine::GameObject* controller = engine::GameObject::Create(name);
    auto* game = controller->AddComponent<Game>();
    controller->AddComponent<BackToStartMenu>();
    auto* tutorial = controller->AddComponent<Help>();
    game->tutorial = tutorial;
    return {game, tutorial};
}

}  // namespace tovani::kit
