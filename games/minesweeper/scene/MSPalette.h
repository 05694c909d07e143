// The minesweeper's colours, in one place: the board and its pictures, the
// top bar and the result panels.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "kit/Theme.h"

namespace minesweeper::palette {

using engine::Color;

// Behind everything (the camera's clear colour) and the frame round the board.
inline constexpr Color kBackground = Color::Hex(0x17202E);
inline constexpr Color kBoardFrame = Color::Hex(0x0F1620);

// Closed tiles: a raised face with a light upper-left edge and a dark lower-right one.
inline constexpr Color kTileFaceTop = Color::Hex(0xB7C4D3);
inline constexpr Color kTileFaceBottom = Color::Hex(0x9DACBE);
inline constexpr Color kTileHighlight = Color::Hex(0xE3EAF2);
inline constexpr Color kTileShadow = Color::Hex(0x5F6F83);

// Opened tiles: flat and light, so the numbers stand out.
inline constexpr Color kOpenFace = Color::Hex(0xE9EDF2);
inline constexpr Color kOpenEdge = Color::Hex(0xC9D1DB);
// An opened mine tile.
inline constexpr Color kMineFace = Color::Hex(0xF3B6B0);
inline constexpr Color kMineEdge = Color::Hex(0xD9827A);

// The usual number colours, by count (index 0 is unused: an empty tile has no number).
inline constexpr std::array<Color, 9> kNumberColors = {
    Color::Hex(0x000000),  // 0
    Color::Hex(0x1E4FE0),  // 1 blue
    Color::Hex(0x1B8A2F),  // 2 green
    Color::Hex(0xD32222),  // 3 red
    Color::Hex(0x0D1F78),  // 4 dark blue
    Color::Hex(0x7F1414),  // 5 maroon
    Color::Hex(0x0E8585),  // 6 teal
    Color::Hex(0x111111),  // 7 black
    Color::Hex(0x7A7A7A),  // 8 grey
};

// The mine, the flag and the explosion.
inline constexpr Color kMineBody = Color::Hex(0x1E222A);
inline constexpr Color kMineShine = Color::Hex(0xFFFFFF);
inline constexpr Color kMineRim = Color::Hex(0xE9EDF2);  // round the mine drawn on dark cards
inline constexpr Color kFlagCloth = Color::Hex(0xE8282B);
inline constexpr Color kFlagClothDark = Color::Hex(0xB3171A);
inline constexpr Color kFlagPole = Color::Hex(0x2A2F38);
inline constexpr Color kBurstOuter = Color::Hex(0xFF6A13);
inline constexpr Color kBurstInner = Color::Hex(0xFFD23F);
inline constexpr Color kBurstCore = Color::Hex(0xFFF6D6);

// The screen around the board.
inline constexpr Color kBar = Color::Hex(0x223047);
inline constexpr Color kCard = Color::Hex(0x2E3F5C);
inline constexpr Color kCardHigh = Color::Hex(0x3B5075);
inline constexpr Color kText = Color::Hex(0xF3F6FB);
inline constexpr Color kTextMuted = Color::Hex(0x9EADC4);
inline constexpr Color kAccent = Color::Hex(0xFFB547);
inline constexpr Color kAccentText = Color::Hex(0x2A1A00);
inline constexpr Color kFlagModeOn = Color::Hex(0xE8282B);
inline constexpr Color kDimmer = Color::Hex(0x070B12B0, true);
inline constexpr Color kPanel = Color::Hex(0x243349);
inline constexpr Color kWin = Color::Hex(0x3DDC97);
inline constexpr Color kLose = Color::Hex(0xFF7A85);  // 4.5 : 1 on the panel

// The chrome kit's colours for this game.
inline constexpr tovani::kit::Theme kTheme{.background = kBackground,
                                           .bar = kBar,
                                           .card = kCard,
                                           .cardHigh = kCardHigh,
                                           .panel = kPanel,
                                           .text = kText,
                                           .textMuted = kTextMuted,
                                           .accent = kAccent,
                                           .accentText = kAccentText,
                                           .dimmer = kDimmer,
                                           .win = kWin,
                                           .lose = kLose};

}  // namespace minesweeper::palette
