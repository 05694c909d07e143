// Everything the sliding puzzle keeps in the preference store, in one place.
#pragma once

#include <array>

namespace sliding::keys {

// int: index into the levels of the level to play.
inline constexpr const char* kLevel = "Sliding Puzzle Level";
// int 0..3: which best time the game records.
inline constexpr const char* kLevelTypeScore = "GameLevelTypeScorePS";
// int: 1 = pieces show their numbers (default), 0 = the picture only.
inline constexpr const char* kShowNumbers = "isSliderGameEasy";
// float seconds per level; absent = none yet.
inline constexpr std::array<const char*, 4> kBestTime{
    "BestTimeMemoryEasyPS", "BestTimeMemoryMediumPS", "BestTimeMemoryHardPS",
    "BestTimeMemoryExpertPS"};

}  // namespace sliding::keys
