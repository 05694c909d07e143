// Everything Lights keeps in the preference store, in one place, and its
// first-launch help row.
#pragma once

#include "kit/TutorialTable.h"

namespace lights::keys {

// int: the fewest moves that solved a board; absent or 0 = none yet.
inline constexpr const char* kBestMoves = "LightsBestMoves";
// int: boards solved.
inline constexpr const char* kSolved = "LightsSolved";

}  // namespace lights::keys

namespace lights {

inline constexpr tovani::TutorialInfo kTutorialInfo{"Lights",
                                                    "LightsTutorial",
                                                    "Lightstutorial",
                                                    "Lightsfirstlaunch",
                                                    "OpenLightstutorial",
                                                    "CloseLightstutorial",
                                                    tovani::TutorialParticular::None};

}  // namespace lights
