// Preference keys that the start menu and more than one game share. Each
// game's own keys live with the game; the first-launch keys are in
// TutorialTable.h.
#pragma once

namespace tovani::keys {

// int: 0 (or absent) = sound on, 1 = sound off. Only 0 or 1 is ever written.
inline constexpr const char* kTovaniSound = "TovaniSound";
// int: 1 = the privacy notice was accepted.
inline constexpr const char* kTovaniConsent = "TovaniConsent";
// int: 1 = effects muted; copied from "TovaniSound" by the sound managers of
// Color Blocks and tile recall.
inline constexpr const char* kMutePreference = "MutePreference";
// int, default 1: 1 = music on, 0 = music off.
inline constexpr const char* kMusicPreference = "MusicPreference";
// int: index of the selected player character.
inline constexpr const char* kCurrentCharacter = "KESTREL_CURRENT_CHARACTER";
inline constexpr const char* kHighScore = "HighScore";

inline constexpr int kSoundOn = 0;
inline constexpr int kSoundOff = 1;

}  // namespace tovani::keys

namespace tovani {

// The scene every game returns to.
inline constexpr const char* kStartMenuScene = "CS_StartMenu";

}  // namespace tovani
