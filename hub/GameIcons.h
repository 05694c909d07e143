// The start menu's game pictures, drawn from shapes and the icon set inside
// a square box (children of `box`, centred, scaled to `size`).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "hub/GameCatalog.h"

namespace tovani {

// `ink` draws the picture (usually white on the game's colour); `accent` is
// the game's colour, for details drawn on white.
void DrawGameIcon(GameIcon icon, engine::GameObject* box, float size, engine::Color ink,
                  engine::Color accent);

}  // namespace tovani
