// The colours of Classic 2048, in one place: the beige board, the empty
// slots, the header boxes and buttons, and the end-of-game overlay. The tile
// colours per value are the TileStyles of TileStyleHolder2048C.
#pragma once

#include "engine/core/Math.h"
#include "kit/Theme.h"

namespace classic2048::palette {

using engine::Color;

inline constexpr Color kBackground = Color::Hex(0xFAF8EF);
inline constexpr Color kBoard = Color::Hex(0xBBADA0);
inline constexpr Color kEmptySlot = Color::Hex(0xCDC1B4);
inline constexpr Color kDarkText = Color::Hex(0x776E65);
inline constexpr Color kLightText = Color::Hex(0xF9F6F2);
inline constexpr Color kBoxLabel = Color::Hex(0xEEE4DA);
inline constexpr Color kButton = Color::Hex(0x8F7A66);
inline constexpr Color kOverlay = Color::Hex(0xEEE4DAB8, true);
inline constexpr Color kWinBanner = Color::Hex(0xEDC22E);
inline constexpr Color kDimmer = Color::Hex(0x3C3A3299, true);

// The chrome kit's colours for this game: the classic light look, with
// square-cornered brown buttons.
inline constexpr tovani::kit::Theme kTheme{.background = kBackground,
                                           .bar = kBoard,
                                           .card = kButton,
                                           .cardHigh = kButton,
                                           .panel = kBackground,
                                           .text = kLightText,
                                           .textMuted = kBoxLabel,
                                           .accent = kButton,
                                           .accentText = kLightText,
                                           .dimmer = kDimmer,
                                           .win = kWinBanner,
                                           .buttonRadius = 12};

}  // namespace classic2048::palette
