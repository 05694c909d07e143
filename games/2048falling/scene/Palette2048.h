// The colours of falling 2048 in one place: the kit's theme for the chrome,
// the well, and the 17 tile styles.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "kit/Theme.h"

namespace _2048FALLING::palette {

using engine::Color;

inline constexpr Color kBackground = Color::Hex(0x161A36);
inline constexpr Color kBar = Color::Hex(0x22284D);
inline constexpr Color kCard = Color::Hex(0x30376A);
inline constexpr Color kText = Color::Hex(0xF3F5FF);
inline constexpr Color kTextMuted = Color::Hex(0xA3ABD6);
inline constexpr Color kAccent = Color::Hex(0xFFC83D);
inline constexpr Color kAccentText = Color::Hex(0x1B1F3B);
inline constexpr Color kWell = Color::Hex(0x232A57);
inline constexpr Color kWellBorder = Color::Hex(0x3A4386);
// Each cell's background (the board's `backrgroud`).
inline constexpr Color kCellBackground = Color::Hex(0x2E366C);
inline constexpr Color kDarkTile = Color::Hex(0x1B1F3B);
inline constexpr Color kLightTile = Color::Hex(0xFFFFFF);
inline constexpr Color kCurtain = Color::Hex(0xFFFFFF);
inline constexpr Color kLose = Color::Hex(0xFF6B81);
inline constexpr Color kWin = Color::Hex(0x5BE39B);
inline constexpr Color kVeil = Color::Hex(0x0E1230F2, true);

inline constexpr tovani::kit::Theme kTheme{
    kBackground, kBar,       kCard,   kCard,       kBar,
    kText,       kTextMuted, kAccent, kAccentText, Color::Hex(0x05081299, true),
    kWin,        kLose};

}  // namespace _2048FALLING::palette
