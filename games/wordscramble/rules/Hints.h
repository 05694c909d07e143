// Hints reveal one letter of the word grid at a time, rotating over the words:
// the search starts at word `nextHintIndex`, takes the first letter of that
// word not yet shown, and if the word is full moves on to the next word.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "games/wordscramble/rules/BoardState.h"

namespace Hexloom::WordGame {

// Which letters the word grid shows for a state: every letter of a found word and
// every hinted letter (out-of-range hints are ignored). [word][letter].
std::vector<std::vector<bool>> DisplayedLetters(const BoardState& state);

// The next letter to reveal given what is displayed, advancing `nextHintIndex` past the
// word it came from; nullopt (and no change) when every letter is shown.
std::optional<std::pair<int, int>> NextHint(const std::vector<std::vector<bool>>& displayed,
                                            int& nextHintIndex);

// Reveals the next hint on a state: appends it to hintLettersShown and advances the
// rotation. Returns the (word, letter) revealed, or nullopt when nothing is left to show.
std::optional<std::pair<int, int>> RevealNextHint(BoardState& state);

}  // namespace Hexloom::WordGame
