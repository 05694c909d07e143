// The first-launch help a game describes in its GameInfo (its pages and
// icon), as the help panel shows it in the game's colours.
#pragma once

#include <string>

#include "kit/Game.h"
#include "kit/Theme.h"
#include "kit/TutorialPanel.h"

namespace tovani::kit {

// In the start menu's accent.
inline HelpContent HelpFor(const GameInfo& game) {
    HelpContent help;
    help.icon = std::string(game.helpIcon);
    help.pages.assign(game.helpPages.begin(), game.helpPages.end());
    return help;
}

// In the accent of the game's own theme.
inline HelpContent HelpFor(const GameInfo& game, const Theme& theme) {
    HelpContent help = HelpFor(game);
    help.accent = theme.accent;
    return help;
}

}  // namespace tovani::kit
