// The colours of Lights: the kit's theme for its chrome, and the lamps.
#pragma once

#include "kit/Theme.h"

namespace lights::palette {

using engine::Color;

inline constexpr tovani::kit::Theme kTheme = tovani::kit::Theme::Hub();
inline constexpr Color kLampOn = Color::Hex(0xFFD166);
inline constexpr Color kLampOff = Color::Hex(0x2D3A63);
inline constexpr Color kCursor = Color::Hex(0x4C8DFF);

}  // namespace lights::palette
