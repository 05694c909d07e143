// The colours and sizes of Word Scramble's screens, in one place.
#pragma once

#include "engine/core/Math.h"
#include "kit/Theme.h"

namespace Hexloom::WordGame::palette {

using engine::Color;

// The base fills run from darkest to lightest: the canvas background, then surfaces laid on it
// such as the letter board and the complete card, then the buttons and list items.
inline constexpr Color kBackground = Color::Hex(0x1B2440);
inline constexpr Color kSurface = Color::Hex(0x26335A);
inline constexpr Color kSurfaceHigh = Color::Hex(0x33447A);
inline constexpr Color kText = Color::Hex(0xF4F6FB);
inline constexpr Color kTextMuted = Color::Hex(0xA9B4D6);
inline constexpr Color kAccent = Color::Hex(0xFFC845);
// Dark text for use on the amber accent, as on the main screen's big button, where the pale kText
// would have too little contrast.
inline constexpr Color kAccentText = Color::Hex(0x2A2110);
inline constexpr Color kSuccess = Color::Hex(0x5CD68A);
inline constexpr Color kLocked = Color::Hex(0x5A6485);

// Letter tiles: cream faces with dark letters; a selected tile turns amber.
inline constexpr Color kTileNormal = Color::Hex(0xFBF3E4);
inline constexpr Color kTileSelected = Color::Hex(0xFFB627);
inline constexpr Color kLetterNormal = Color::Hex(0x2B2F45);
inline constexpr Color kLetterSelected = Color::Hex(0x3A2300);
inline constexpr Color kSlot = Color::Hex(0x3B4C80);
// Given as floats from 0 to 1 with alpha last: at 0.8 the line lets the letters it is drawn over
// show through.
inline constexpr Color kLine = Color(0.86f, 0.33f, 0.12f, 0.8f);
inline constexpr Color kRingTrack = Color(1, 1, 1, 0.14f);

// Designated initialisers must follow the order in which kit::Theme declares its fields. Fields
// left out keep their defaults, among them dimmer, which the complete overlay reads from here.
inline constexpr tovani::kit::Theme kTheme{.background = kBackground,
                                           .bar = kSurface,
                                           .card = kSurfaceHigh,
                                           .cardHigh = kSurfaceHigh,
                                           .panel = kSurface,
                                           .text = kText,
                                           .textMuted = kTextMuted,
                                           .accent = kAccent,
                                           .accentText = kAccentText,
                                           .win = kSuccess};

}  // namespace Hexloom::WordGame::palette
