// The colours of Memory: the kit's theme for the chrome, and the cards.
#pragma once

#include "kit/Theme.h"

namespace memory::palette {

using engine::Color;

inline constexpr tovani::kit::Theme kTheme = tovani::kit::Theme::Hub();
inline constexpr Color kCardBack = Color::Hex(0x3D5AFE);
inline constexpr Color kCardBackMark = Color::Hex(0x8C9EFF);
inline constexpr Color kCardFace = Color::Hex(0xFAFAF5);
inline constexpr Color kCursor = Color::Hex(0xFFD166);
inline constexpr Color kCurrentLevel = Color::Hex(0xFFD166);

}  // namespace memory::palette
