// The collection's one sound setting, "TovaniSound": 0 (or absent) is on,
// 1 is off, and only those two are ever written. Any other stored value
// (only possible from outside) is neither: a switch then leaves its buttons
// as the scene designed them, and a player asking IsSoundOn() plays nothing.
// Every sound manager and switch reads and writes it through here.
#pragma once

#include "engine/services/Prefs.h"
#include "kit/PrefKeys.h"

namespace tovani::kit {

enum class SoundSetting { On, Off, Other };

inline SoundSetting ReadSoundSetting() {
    const int v = engine::Prefs::Current().GetInt(keys::kTovaniSound, keys::kSoundOn);
    if (v == keys::kSoundOn) return SoundSetting::On;
    if (v == keys::kSoundOff) return SoundSetting::Off;
    return SoundSetting::Other;
}

inline bool IsSoundOn() {
    return ReadSoundSetting() == SoundSetting::On;
}

inline void WriteSoundSetting(bool on) {
    engine::Prefs::Current().SetInt(keys::kTovaniSound, on ? keys::kSoundOn : keys::kSoundOff);
}

}  // namespace tovani::kit
