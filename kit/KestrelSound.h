// The pieces of the run-wide sound managers that Color Blocks and tile recall
// share: the music's state and one sound with the count of its plays now
// overlapping (a manager keeps at most a few of each at once).
#pragma once

#include "engine/audio/AudioClip.h"

namespace Kestrel {

enum class PlayingState { Playing = 0, Paused = 1, Stopped = 2 };

struct Sound {
    engine::AudioClipPtr clip;
    int simultaneousPlayCount = 0;
};

}  // namespace Kestrel
