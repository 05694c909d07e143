// The first objects of a game scene, built the same way by every game with one
// screen of play: the canvas with its full-screen background, the controller
// object that holds the game's component, the back key and the first-launch
// help, and the top bar with the one-channel sound switch and the help button.
// The objects are made in that order, so a scene dump lists them as before.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "kit/BackToStartMenu.h"
#include "kit/Chrome.h"
#include "kit/FirstLaunchTutorial.h"
#include "kit/SoundManagerMS.h"
#include "kit/Theme.h"

namespace tovani::kit {

// A canvas (sort order 10 unless given) whose first child "Background"
// fills it in the theme's background colour. `backgroundTakesTaps` false
// lets taps through to world touch areas behind it.
engine::GameObject* BuildGameCanvas(const Theme& theme, const std::string& name = "GameUI",
                                    bool backgroundTakesTaps = true, int sortingOrder = 10);

// The controller object `name` with the game's component, the back key and
// the help component, added in that order (so the game wakes first). A game
// that keeps its help in a `tutorial` field is given it here.
template <class Game, class Help>
struct GameController {
    engine::GameObject* object;
    Game* game;
    Help* help;
};

template <class Game, class Help>
GameController<Game, Help> PlaceGameController(const std::string& name) {
    engine::GameObject* g = engine::GameObject::Create(name);
    Game* game = g->AddComponent<Game>();
    g->AddComponent<BackToStartMenu>();
    Help* help = g->AddComponent<Help>();
    if constexpr (requires { game->tutorial = help; }) game->tutorial = help;
    return {g, game, help};
}

// Places the one-channel sound manager, then the top bar of `design` with
// its sound switch and the button that opens `help` again.
TopBar BuildSoundTopBar(engine::GameObject* canvas, const Theme& theme, TopBarDesign design,
                        FirstLaunchTutorial* help);
// The same for a bar that is only its title and those two buttons.
TopBar BuildSoundTopBar(engine::GameObject* canvas, const Theme& theme, std::string title,
                        FirstLaunchTutorial* help);

}  // namespace tovani::kit
