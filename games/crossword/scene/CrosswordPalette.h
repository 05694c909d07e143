// The colours of the crossword's screens, in one place.
#pragma once

#include "engine/core/Math.h"
#include "kit/Theme.h"

namespace crossword::palette {

using engine::Color;

inline constexpr Color kBackground = Color::Hex(0xF3EFE6);
inline constexpr Color kBar = Color::Hex(0x283044);
inline constexpr Color kBarText = Color::Hex(0xFFFFFF);
inline constexpr Color kCard = Color::Hex(0xFFFFFF);
inline constexpr Color kInk = Color::Hex(0x1F2430);
inline constexpr Color kMuted = Color::Hex(0x5B616E);
inline constexpr Color kAccent = Color::Hex(0x2F6FEB);
inline constexpr Color kAccentText = Color::Hex(0xFFFFFF);
inline constexpr Color kGridLines = Color::Hex(0x283044);
inline constexpr Color kSecondaryFace = Color::Hex(0xE6E1D6);
inline constexpr Color kWin = Color::Hex(0x1E7B45);
inline constexpr Color kLose = Color::Hex(0xC62828);

// Grid cells.
inline constexpr Color kCellNormal = Color::Hex(0xFFFFFF);
inline constexpr Color kCellHighlighted = Color::Hex(0xC9DCFF);
inline constexpr Color kCellSelected = Color::Hex(0xFFD166);
inline constexpr Color kCellBlock = Color::Hex(0x283044);
inline constexpr Color kTextNormal = Color::Hex(0x1F2430);
inline constexpr Color kTextHighlighted = Color::Hex(0x0B3D91);
inline constexpr Color kTextIncorrect = Color::Hex(0xD62828);

// Clue rows.
inline constexpr Color kRowNormal = Color::Hex(0xFFFFFF);
// Equal to kAccent, so a selected row matches the selected-clue bar; its text turns white to stay
// readable on the blue.
inline constexpr Color kRowSelected = Color::Hex(0x2F6FEB);
inline constexpr Color kRowText = Color::Hex(0x1F2430);
inline constexpr Color kRowSelectedText = Color::Hex(0xFFFFFF);

// Level buttons and keys.
inline constexpr Color kLevelFace = Color::Hex(0xFFFFFF);
inline constexpr Color kLocked = Color::Hex(0x9AA0AA);
inline constexpr Color kTimeBadge = Color::Hex(0x1E7B45);
inline constexpr Color kKey = Color::Hex(0xFFFFFF);
inline constexpr Color kKeyDark = Color::Hex(0xB8C0CC);
inline constexpr Color kKeyboardBack = Color::Hex(0xD6DBE3);

// Every field is set: the kit's defaults are the start menu's dark colours,
// which left the dark ink on a dark navy button.
inline constexpr tovani::kit::Theme kTheme{
    .background = kBackground,
    .bar = kSecondaryFace,  // the crossword draws its own navy bar with white text
    .card = kSecondaryFace,
    .cardHigh = kSecondaryFace,  // secondary buttons
    .panel = kCard,
    .text = kInk,
    .textMuted = kMuted,
    .accent = kAccent,
    .accentText = kAccentText,
    .dimmer = Color::Hex(0x1F243099, true),
    .win = kWin,
    .lose = kLose};

}  // namespace crossword::palette
