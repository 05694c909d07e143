// The colours of energy-link: a night-blue board with glowing lines. The
// node and line state colours are the game's own.
#pragma once

#include "engine/core/Math.h"
#include "kit/Theme.h"

namespace energylink::palette {

using engine::Color;

// The accent text repeats the background's night blue, which keeps words on the bright accent
// dark; change both if they are to go on matching.
inline constexpr tovani::kit::Theme kTheme{.background = Color::Hex(0x0E1630),
                                           .bar = Color::Hex(0x18234A),
                                           .card = Color::Hex(0x24325F),
                                           .panel = Color::Hex(0x1C2850),
                                           .accent = Color::Hex(0x35C8F0),
                                           .accentText = Color::Hex(0x0E1630)};

inline constexpr Color kBoard = Color::Hex(0x141E40);
inline constexpr Color kBoardEdge = Color::Hex(0x2A3A70);
// White at 55% opacity, so the board and its lines show through the band.
inline constexpr Color kRubberBand = Color(1, 1, 1, 0.55f);
inline constexpr Color kTipText = Color::Hex(0xFFD166);
inline constexpr Color kStarOn = Color::Hex(0xFFD166);
inline constexpr Color kStarOff = Color::Hex(0x3A4878);
// Darker than kOpenButton, the colour the level button template starts with.
inline constexpr Color kLockedButton = Color::Hex(0x1E2A52);
inline constexpr Color kOpenButton = Color::Hex(0x2B3C74);

// Node states 0, 1, 2 and line states 0, 1, 2.
inline constexpr Color kNodeColours[3] = {Color(1, 1, 1, 1), Color(0.2f, 0.6f, 0.8f, 1),
                                          Color(0, 1, 0, 1)};
// Indexed by the line states of LinkBoard.h: kLinkLit gives the blue of a visited node, kLinkTwice
// gives red. A state outside 0..2 would read past the array.
inline constexpr Color kLinkColours[3] = {Color(1, 1, 1, 1), Color(0.2f, 0.6f, 0.8f, 1),
                                          Color(1, 0, 0, 1)};

}  // namespace energylink::palette
