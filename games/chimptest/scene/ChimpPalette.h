// The colours of the chimp test: the chrome's theme and the tile of each
// number with the colour its text shows in.
#pragma once

#include "kit/Theme.h"

namespace chimp::palette {

using engine::Color;

inline constexpr tovani::kit::Theme kTheme{.background = Color::Hex(0x1B2A41),
                                           .bar = Color::Hex(0x24385A),
                                           .accent = Color::Hex(0xFFB000)};

// The two colours are chosen as a pair: the pale tiles of 1 and 7 take orange text and the
// yellowish ones of 11 and 12 take green, where white would be hard to read.
struct TileColors {
    Color tile;
    Color text;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// Index 0 is number 1. Each number is black on its tile, or white on the
// two dark ones: at least 5 : 1 on every tile, since the numbers are what
// the player must remember.
inline constexpr TileColors kNumbers[17] = {
    {{1, 1, 0.54901963f, 1}, kBlack},
    {{1, 0.14117648f, 0.14117648f, 1}, kBlack},
    {{0, 0.9529412f, 0.70980394f, 1}, kBlack},
    {{0.15686275f, 0.5686275f, 1, 1}, kBlack},
    {{0.88235295f, 0.64705884f, 0.98039216f, 1}, kBlack},
    {{0.21568628f, 0.92156863f, 0, 1}, kBlack},
    {{1, 0.8235294f, 0.74509805f, 1}, kBlack},
    {{0.64705884f, 0, 0.9411765f, 1}, kWhite},
    {{1, 0.69803923f, 0, 1}, kBlack},
    {{0.12941177f, 0.14117648f, 1, 1}, kWhite},
    {{0.8039216f, 0.98039216f, 0, 1}, kBlack},
    {{1, 1, 0, 1}, kBlack},
    {{1, 0.09803922f, 0.48235294f, 1}, kBlack},
    {{0, 0.827451f, 0.9372549f, 1}, kBlack},
    {{0.5176471f, 0.50980395f, 0.5176471f, 1}, kBlack},
    {{0.74509805f, 0.47058824f, 0.88235295f, 1}, kBlack},
    {{0.90588236f, 0.29411766f, 0.23137255f, 1}, kBlack},
};

// Numbers outside the table take the nearest end: 0 gives the colours of 1, and 20 gives those of
// 17.
inline constexpr TileColors ForNumber(int n) {
    return kNumbers[(n < 1 ? 1 : n > 17 ? 17 : n) - 1];
}

inline constexpr Color kBoardBack = Color::Hex(0x22344F);
inline constexpr Color kBarBack = Color::Hex(0x33476B);
inline constexpr Color kTimeBar = Color::Hex(0x4CD964);
inline constexpr Color kStudyBar = Color::Hex(0x4C8DFF);

}  // namespace chimp::palette
