// The colours of the sliding puzzle: the kit's theme for the chrome, and the board.
#pragma once

#include "kit/Theme.h"

namespace sliding::palette {

using engine::Color;

inline constexpr tovani::kit::Theme kTheme = tovani::kit::Theme::Hub();
inline constexpr Color kBoard = Color::Hex(0x1A2036);
inline constexpr Color kCell = Color::Hex(0x252D4A);
inline constexpr Color kBorder = Color(1, 1, 1, 0.35f);
inline constexpr Color kNumberBadge = Color(0.06f, 0.07f, 0.12f, 0.72f);
inline constexpr Color kCurrentLevel = Color::Hex(0xFFD166);
inline constexpr Color kNumberText = Color::Hex(0xFFFFFF);

}  // namespace sliding::palette
