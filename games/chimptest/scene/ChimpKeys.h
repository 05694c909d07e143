// Everything the chimp test keeps in the preference store, and its help row.
#pragma once

#include "kit/TutorialTable.h"

namespace chimp::keys {

// int: the best trial won (5..17), absent until a trial is won. The game's
// own key: Classic 2048's "HighScore" is never read or written here.
inline constexpr const char* kHighScore = "ChimpHighScore";
inline constexpr const char* kMultiply = "Multiply";        // int: best multiplier
inline constexpr const char* kIsLumenEasy = "IsLumenEasy";  // int: 0 progressive, 1 fixed
inline constexpr const char* kAttempts = "ChimpScoreAttempts";
inline constexpr const char* kWins = "ChimpScoreWin";
inline constexpr const char* kAverage = "ChimpScoreAverage";  // float, whole percent
inline constexpr const char* kSoundOn = "SOUND_ON";           // int: 1 on (default), 0 off

}  // namespace chimp::keys

namespace chimp {

inline constexpr tovani::TutorialInfo kTutorialInfo{"Chimp test",
                                                    "FifteenControler",
                                                    "helperScreen",
                                                    tovani::kChimpFirstLaunchKey,
                                                    "showHelperScreenBtn",
                                                    "closeHelperScreenBTN",
                                                    tovani::TutorialParticular::None};

}  // namespace chimp
