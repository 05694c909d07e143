// Everything falling 2048 keeps in the preference store, in one place. The
// best score's key is with its keeper (rules/ScoreKeeper2048.h); the shared
// keys ("TovaniSound", "MusicPreference", "KESTREL_CURRENT_CHARACTER") are
// in kit/PrefKeys.h; each character's own key is its name in upper case.
#pragma once

#include "games/2048falling/rules/ScoreKeeper2048.h"
#include "kit/PrefKeys.h"

namespace _2048FALLING::keys {

// int: 1 = sound effects on, 0 = off; default 1.
inline constexpr const char* kSoundPreference = "SoundPreference";
inline constexpr const char* kMusicPreference = tovani::keys::kMusicPreference;
inline constexpr const char* kCurrentCharacter = tovani::keys::kCurrentCharacter;
inline constexpr const char* kHighScore = kHighScoreKey;

}  // namespace _2048FALLING::keys

namespace _2048FALLING {

inline constexpr const char* kSceneName = "2048Falling";

}  // namespace _2048FALLING
