// The sudoku scene's colours, in one place: a light paper board with dark box lines on the
// app's dark background, clues in dark ink, the player's digits in blue.
#pragma once

#include "engine/core/Math.h"
#include "kit/Palette.h"
#include "kit/Theme.h"

namespace sudoku::palette {

using engine::Color;

// The app's own dark screen around the board, and the sudoku's card colour from the menu.
namespace hub = tovani::palette;
inline constexpr Color kBackground = hub::kBackground;
inline constexpr Color kBar = hub::kBackgroundTop;
inline constexpr Color kCard = hub::kSurface;
inline constexpr Color kCardHigh = hub::kSurfaceHigh;
inline constexpr Color kText = hub::kText;
inline constexpr Color kTextMuted = hub::kTextMuted;
inline constexpr Color kAccent = hub::kGameColors[4];
inline constexpr Color kAccentText = Color::Hex(0x04243A);
inline constexpr Color kSuccess = hub::kSuccess;
inline constexpr Color kDimmer = Color::Hex(0x050812B8, true);

// The board: thick lines between the boxes, thin lines between the cells.
inline constexpr Color kBoxLine = Color::Hex(0x0B1226);
inline constexpr Color kCellLine = Color::Hex(0x9AA6C4);

// Cells (the Sudoku component's colour fields).
inline constexpr Color kEmpty = Color::Hex(0xFFFFFF);      // a cell the player fills
inline constexpr Color kLabel = Color::Hex(0x2563EB);      // the player's digits
inline constexpr Color kClue = Color::Hex(0xE6EAF3);       // a clue's background
inline constexpr Color kClueLabel = Color::Hex(0x141B31);  // a clue's digit
inline constexpr Color kCorrect = Color::Hex(0x9BE8BE);    // a right cell after a check
inline constexpr Color kWrong = Color::Hex(0xFF7A7A);      // a wrong or empty cell
inline constexpr Color kCover = Color::Hex(0x3DB8FF);      // covers the cells until play starts
inline constexpr Color kOutline = Color::Hex(0xFFB547);    // the cell a tile would drop on

// Number tiles.
inline constexpr Color kTile = Color::Hex(0xFFFFFF);
inline constexpr Color kTileText = Color::Hex(0x2563EB);
inline constexpr Color kEraser = Color::Hex(0xFFD9D9);
inline constexpr Color kEraserIcon = Color::Hex(0xC23B3B);

// The chrome kit's colours for this game: the hub's own, with the sudoku's
// accent, the darker bar and a deeper veil.
inline constexpr tovani::kit::Theme kTheme{
    .bar = kBar, .accent = kAccent, .accentText = kAccentText, .dimmer = kDimmer};

}  // namespace sudoku::palette
