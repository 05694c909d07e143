// The start menu's colours and those of the shared panels (help panels,
// sound buttons), in one place.
#pragma once

#include "engine/core/Math.h"

namespace tovani::palette {

using engine::Color;

inline constexpr Color kBackgroundTop = Color::Hex(0x1B2440);
inline constexpr Color kBackground = Color::Hex(0x141B31);
inline constexpr Color kSurface = Color::Hex(0x222C4D);      // cards, panels
inline constexpr Color kSurfaceHigh = Color::Hex(0x2D3A63);  // raised parts of a card
inline constexpr Color kDimmer = Color::Hex(0x05081280, true);
inline constexpr Color kText = Color::Hex(0xF4F6FF);
inline constexpr Color kTextMuted = Color::Hex(0x9AA5C8);
inline constexpr Color kAccent = Color::Hex(0xFFB547);  // primary buttons, highlights
inline constexpr Color kAccentText = Color::Hex(0x2A1A00);
inline constexpr Color kSecondary = Color::Hex(0x4C8DFF);
inline constexpr Color kDanger = Color::Hex(0xFF7A85);  // 4.5 : 1 on every dark panel
inline constexpr Color kSuccess = Color::Hex(0x3DDC97);
inline constexpr Color kDisabled = Color::Hex(0x3A4262);
inline constexpr Color kDisabledText = Color::Hex(0x7C84A3);
inline constexpr Color kPageDot = Color::Hex(0x56618A);

// One colour per game card, so every game is recognised at a glance.
inline constexpr Color kGameColors[] = {
    Color::Hex(0xFF8A3D),  // word scramble
    Color::Hex(0x4C8DFF),  // crossword
    Color::Hex(0xB56CFF),  // trivia
    Color::Hex(0x6C7BFF),  // minesweeper
    Color::Hex(0x3DB8FF),  // sudoku
    Color::Hex(0xF2C94C),  // 2048
    Color::Hex(0xFF5D8F),  // color blocks
    Color::Hex(0x3DDC97),  // word search
    Color::Hex(0xFF7A59),  // memory
    Color::Hex(0x5BC0BE),  // sliding puzzle
    Color::Hex(0xC9A66B),  // hangman
    Color::Hex(0x00D1C1),  // energy link
    Color::Hex(0xFF9F1C),  // chimp test
    Color::Hex(0x8E7CFF),  // tile recall
};

}  // namespace tovani::palette
