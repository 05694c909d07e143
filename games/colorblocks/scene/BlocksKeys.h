// The preference keys of Color Blocks in one place. The shared ones
// ("TovaniSound", "MutePreference", "MusicPreference",
// "KESTREL_CURRENT_CHARACTER") are in kit/PrefKeys.h.
#pragma once

namespace colorblocks::keys {

// int: the best score (absent = 0).
inline constexpr const char* kHighScore = "HIGHSCOREColorBlocks";
// int: coins owned (absent = the coin store's initialCoins).
inline constexpr const char* kCoins = "KESTREL_COINS";
// A skin's own key is its name in upper case: 1 = unlocked.

}  // namespace colorblocks::keys
