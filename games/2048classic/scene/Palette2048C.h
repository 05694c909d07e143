// The colours of Classic 2048, in one place: the beige board, the empty
// slots, the header boxes and buttons, and the end-of-game overlay. Every
// text is at least 4.5 : 1 against what it is drawn on. The tile
// colours per value are the TileStyles of TileStyleHolder2048C.
#pragma once

#include "engine/core/Math.h"
#include "kit/Theme.h"

namespace classic2048::palette {

using engine::Color;

inline constexpr Color kBackground = Color::Hex(0xFAF8EF);
inline constexpr Color kBoard = Color::Hex(0xBBADA0);
inline constexpr Color kEmptySlot = Color::Hex(0xCDC1B4);
// Texts and the boxes and buttons they sit on are dark enough for 4.5 : 1.
inline constexpr Color kDarkText = Color::Hex(0x5F574F);
inline constexpr Color kMutedText = Color::Hex(0x6B6259);  // hints, captions on the page
inline constexpr Color kTileText = Color::Hex(0x1F1E1A);   // on the orange and yellow tiles
inline constexpr Color kLightText = Color::Hex(0xF9F6F2);
inline constexpr Color kScoreBox = Color::Hex(0x6B6259);
inline constexpr Color kBoxLabel = Color::Hex(0xEEE4DA);
inline constexpr Color kButton = Color::Hex(0x6F5E4E);
inline constexpr Color kOverlay = Color::Hex(0xEEE4DAB8, true);
inline constexpr Color kWinBanner = Color::Hex(0xEDC22E);
inline constexpr Color kDimmer = Color::Hex(0x3C3A3299, true);
inline constexpr Color kInk = Color::Hex(0x3C3A32);
inline constexpr Color kWinText = Color::Hex(0x7A5F00);
inline constexpr Color kLoseText = Color::Hex(0x9C2F2F);

// The chrome kit's colours for this game: the classic light look, with
// square-cornered brown buttons.
// Dark ink on the light page, light letters on the brown buttons.
inline constexpr tovani::kit::Theme kTheme{.background = kBackground,
                                           .bar = kBoard,
                                           .card = kEmptySlot,
                                           .cardHigh = kEmptySlot,
                                           .panel = kBackground,
                                           .text = kInk,
                                           .textMuted = kMutedText,
                                           .accent = kButton,
                                           .accentText = kLightText,
                                           .dimmer = kDimmer,
                                           .win = kWinText,
                                           .lose = kLoseText,
                                           .buttonRadius = 12};

}  // namespace classic2048::palette
