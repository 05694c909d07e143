// Steps of a game that the contract table cannot read from its GameInfo,
// each game's in a file of its own beside the table (<Game>Hooks.cpp),
// registered by the game's name at start-up.
#pragma once

#include <string_view>

#include "engine/testing/Harness.h"

namespace tovani::contract {

using Steps = void (*)(engine::testing::Harness&);

struct Hooks {
    // Played after the table's own inputs when those make no sound in the
    // game (the sound the player hears comes later in its play).
    Steps makeSound = nullptr;
};

// Registers `hooks` for the game whose GameInfo::name is `game`; returns
// true, for use as a static initializer.
bool RegisterHooks(std::string_view game, Hooks hooks);
// The game's hooks, or null.
const Hooks* HooksFor(std::string_view game);

}  // namespace tovani::contract
