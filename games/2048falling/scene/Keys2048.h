// Everything falling 2048 keeps in the preference store, in one place. The
// shared keys ("TovaniSound", "MusicPreference", "KESTREL_CURRENT_CHARACTER") are
// in kit/PrefKeys.h; each character's own key is its name in upper case.
#pragma once

#include "kit/PrefKeys.h"

namespace _2048FALLING::keys {

// int: 1 = sound effects on, 0 = off; default 1.
inline constexpr const char* kSoundPreference = "SoundPreference";
inline constexpr const char* kMusicPreference = tovani::keys::kMusicPreference;
inline constexpr const char* kCurrentCharacter = tovani::keys::kCurrentCharacter;
// int: the best score (absent = 0).
inline constexpr const char* kHighScore = "HIGHSCOREFalling2048";

}  // namespace _2048FALLING::keys

namespace _2048FALLING {

inline constexpr const char* kSceneName = "2048Falling";

}  // namespace _2048FALLING
