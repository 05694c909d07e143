// The unlockable looks of Color Blocks and falling 2048 (base/Skins.h) in the
// app's store, with the worn one under the shared "KESTREL_CURRENT_CHARACTER".
#pragma once

#include "base/Skins.h"
#include "kit/PrefKeys.h"
#include "kit/PrefsStore.h"

namespace tovani::kit {

inline base::SkinStore StoredSkins() {
    return {StatsStore(), keys::kCurrentCharacter};
}

}  // namespace tovani::kit
