// Everything tile recall keeps in the preference store, in one place.
#pragma once

#include "kit/PrefKeys.h"
#include "kit/TutorialTable.h"

namespace tilerecall::keys {

// int: the best score; absent = 0.
inline constexpr const char* kHighScore = "HIGHSCOREbrain100";
using tovani::keys::kMusicPreference;
using tovani::keys::kMutePreference;

}  // namespace tilerecall::keys
