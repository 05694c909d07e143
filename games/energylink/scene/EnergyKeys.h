// Everything energy-link keeps in the preference store, in one place.
#pragma once

#include <string>

namespace energylink::keys {

// int: index of the highest unlocked level, 0..259.
inline constexpr const char* kLevelPassed = "levelPassed";
// int: tips left.
inline constexpr const char* kTipRemain = "tipRemain";
// string: start of the tip refill wait in refill-clock seconds, or "0".
inline constexpr const char* kTipStart = "tipStart";
// int: the title's music and effects toggles, 1 = on (their look only).
inline constexpr const char* kSound = "sound";
inline constexpr const char* kSfx = "sfx";

// int: best score (seconds left at the win) and stars of level n.
inline std::string LevelScore(int n) {
    return "levelScore_" + std::to_string(n);
}
inline std::string LevelStar(int n) {
    return "levelStar_" + std::to_string(n);
}

}  // namespace energylink::keys
