// The trivia quiz scene ("CS_Game"): a start panel with the player count, a
// category grid (and, once unlocked, the category wheel), the question
// screen, and the pause, result, larger-picture and error panels.
#pragma once

#include "engine/core/Engine.h"

namespace Orbet {

inline constexpr const char* kTriviaScene = "CS_Game";
void BuildTriviaScene(engine::Scene& scene);

// The shipped categories, in grid order: name, question set, icon, colour.
struct ShippedCategory {
    const char* name;
    const char* resource;  // empty: generated arithmetic
    const char* icon;
    unsigned colour;
};
extern const ShippedCategory kShippedCategories[12];

}  // namespace Orbet
