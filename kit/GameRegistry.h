// Every game the build registered (each tovani_game() with a GAME function),
// in configure order, and the start menu's view of them. Games() is made by
// the build (app/CMakeLists.txt) and lives in tovani_registry, which links
// every game; the helpers are inline so that only code linking the registry
// uses them.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "kit/Game.h"

namespace tovani {

std::span<const GameInfo* const> Games();

// The listed cards of `group` (empty: the top level), by order.
inline std::vector<GameCard> MenuCards(std::string_view group = {}) {
    std::vector<GameCard> cards;
    for (const GameInfo* g : Games()) {
        if (!g->listed) continue;
        for (const GameCard& c : g->cards)
            if (c.group == group) cards.push_back(c);
    }
    std::stable_sort(cards.begin(), cards.end(),
                     [](const GameCard& a, const GameCard& b) { return a.order < b.order; });
    return cards;
}

// The game whose name is `name`, or null.
inline const GameInfo* FindGame(std::string_view name) {
    for (const GameInfo* g : Games())
        if (g->name == name) return g;
    return nullptr;
}

}  // namespace tovani
