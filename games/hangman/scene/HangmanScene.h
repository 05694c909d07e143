// The hangman scene ("Hangman"): the gallows board, the masked word, the keyboard, the win
// and loss counters and the next-word button, with first-launch help. Topics come from
// content/Hangman/topics.txt and the pictures from content/Hangman/gallows.txt.
#pragma once

#include "engine/core/Engine.h"

namespace hangman {

inline constexpr const char* kHangmanScene = "Hangman";
void BuildHangmanScene(engine::Scene& scene);

}  // namespace hangman
