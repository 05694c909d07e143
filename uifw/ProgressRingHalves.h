// Builds the two half rings of a ProgressRing on an object the size of the
// ring: each half is a radial fill seen through a mask over one side, so the
// pair draws any fraction of a full circle. The track and the label are the
// caller's.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "uifw/ProgressRing.h"

namespace tovani::uifw {

// Adds a ProgressRing to `ring` (a `size` square) with its halves
// "RightHalf/firstHalf" and "LeftHalf/secondHalf" drawn in `fill` with the
// ring sprite of `thickness`. The halves take no taps.
ProgressRing* AddProgressRingHalves(engine::GameObject* ring, float size, float thickness,
                                    engine::Color fill);

}  // namespace tovani::uifw
