// Builds a ProgressRing on an object: the track ring behind, the component,
// and its two halves, each a filled ring under a mask that shows one side
// ("RightHalf/firstHalf", "LeftHalf/secondHalf"). The caller adds the
// percentage label and sets `percentText`.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "uifw/ProgressRing.h"

namespace tovani::uifw {

// `g` is a square of side `size`; `thickness` is the ring's width as a
// fraction of its radius.
::ProgressRing* BuildProgressRing(engine::GameObject* g, float size, float thickness,
                                  engine::Color track, engine::Color fill);

}  // namespace tovani::uifw
