// A picture that shows part of itself (a time bar that drains, a ring that
// closes). The canvas a game screen starts from is in kit/GameSceneFrame.h.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "kit/Theme.h"

namespace tovani::kit {

// An image `name` stretched over `parent` that shows `fill` (0 to 1) of
// itself along `method`; it takes no taps. Radial fills start at the top and
// run clockwise.
engine::Image* FilledImage(const std::string& name, engine::GameObject* parent,
                           engine::SpritePtr sprite, Color color, engine::Image::FillMethod method,
                           float fill = 1);

}  // namespace tovani::kit
