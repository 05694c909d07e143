// The colours of Color Blocks: the five square colours, the board, the
// screens around it.
#pragma once

#include "engine/core/Math.h"
#include "kit/Theme.h"

namespace colorblocks::palette {

using engine::Color;

// Display colour of each pentominoColor (entry value - 1): the names Black,
// White, Red, Green, Blue are identifiers only. Picked far apart in hue and
// lightness so neighbours read apart at a glance.
inline constexpr Color kColorList[5] = {
    Color::Hex(0x8A5CF6),  // 1 "Black": violet
    Color::Hex(0xFFC53D),  // 2 "White": sun yellow
    Color::Hex(0xFF5A5F),  // 3 "Red": coral red
    Color::Hex(0x22C3A6),  // 4 "Green": teal
    Color::Hex(0x3B82F6),  // 5 "Blue": blue
};

inline constexpr Color kBackground = Color::Hex(0x151A30);
inline constexpr Color kBoardFrame = Color::Hex(0x232B4A);
inline constexpr Color kGridDefault = Color::Hex(0x2F3960);  // an empty cell
inline constexpr Color kGridShadow = Color::Hex(0x7D8BC0);   // where the dragged piece lands
inline constexpr Color kTray = Color::Hex(0x1E2543);         // a bar slot
inline constexpr Color kText = Color::Hex(0xF4F6FF);
inline constexpr Color kTextMuted = Color::Hex(0x9AA5C8);
inline constexpr Color kAccent = Color::Hex(0xFF5D8F);      // the game's card colour
inline constexpr Color kAccentText = Color::Hex(0x2A0012);  // white read at 2.9 : 1
inline constexpr Color kGold = Color::Hex(0xFFC53D);
inline constexpr Color kLock = Color::Hex(0x3A4262);  // tint of a locked skin

inline constexpr tovani::kit::Theme kTheme{
    .background = kBackground, .accent = kAccent, .accentText = kAccentText};

}  // namespace colorblocks::palette
