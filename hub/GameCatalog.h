// The games of the start menu, in the order the menu lists them, read from
// the registry: each game's card comes from its own GameInfo. A card with no
// scene (2048) opens the sub-panel that lists the cards of its group.
#pragma once

#include <span>
#include <vector>

#include "kit/GameRegistry.h"

namespace tovani {

using GameEntry = GameCard;

inline std::span<const GameEntry> MenuGames() {
    static const std::vector<GameEntry> cards = MenuCards();
    return cards;
}
inline std::span<const GameEntry> Menu2048Games() {
    static const std::vector<GameEntry> cards = MenuCards("2048");
    return cards;
}

}  // namespace tovani
