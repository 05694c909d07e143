// Everything Memory keeps in the preference store, in one place.
#pragma once

#include <array>

namespace memory::keys {

// int: index into the levels of the next game.
inline constexpr const char* kLevel = "Memory Puzzle Level";
// int 0..3: the difficulty whose best time the next game records.
inline constexpr const char* kLevelTypeScore = "GameLevelTypeScore";
// float seconds per difficulty; absent = none yet.
inline constexpr std::array<const char*, 4> kBestTime{"BestTimeMemoryEasy", "BestTimeMemoryMedium",
                                                      "BestTimeMemoryHard", "BestTimeMemoryExpert"};

}  // namespace memory::keys
