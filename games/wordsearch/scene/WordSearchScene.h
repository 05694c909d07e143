// The word search scene ("WordSearch"): the category list, or a puzzle's letter grid with its
// line drawer, the word list, undo, the found-word effect and the done panel, with
// first-launch help. Categories come from content/WordSearch/categories.txt.
#pragma once

#include "engine/core/Engine.h"

namespace wordsearch {

inline constexpr const char* kWordSearchScene = "WordSearch";
void BuildWordSearchScene(engine::Scene& scene);

}  // namespace wordsearch
