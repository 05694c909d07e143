// The Word Scramble scene ("WordScramble"): the five screens of the word game
// under one top bar, with the letter board, the word grid and the controller.
#pragma once

#include "engine/core/Engine.h"

namespace Hexloom::WordGame {

inline constexpr const char* kWordScrambleScene = "WordScramble";
void BuildWordScrambleScene(engine::Scene& scene);

}  // namespace Hexloom::WordGame
