// The first-launch help a game describes in its GameSpec (its pages and
// icon), as the help panel shows it in the game's colours.
#pragma once

#include <string>

#include "kit/Game.h"
#include "kit/Theme.h"
#include "kit/TutorialPanel.h"

namespace tovani::kit {

inline HelpContent HelpFor(const GameSpec& game, const Theme& theme) {
    HelpContent help;
    help.icon = std::string(game.helpIcon);
    help.accent = theme.accent;
    help.pages.assign(game.helpPages.begin(), game.helpPages.end());
    return help;
}

}  // namespace tovani::kit
