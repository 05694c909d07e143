// Which of the 17 tile styles draws a cell value, and with what text. The
// colours themselves are the scene's TileStyleHolder.
#pragma once

#include <string>

namespace _2048FALLING {

inline constexpr int kTileStyleCount = 17;
// Values without a style of their own take this style's colours.
inline constexpr int kFallbackStyle = 9;
inline constexpr int kMarkerStyle = 16;

struct TileLook {
    int style = kFallbackStyle;
    bool ownNumber = true;  // the text is the style's Number; else `text`
    std::string text;       // used when !ownNumber
};

// The style index of a value, or -1 when it has none of its own (the marker
// -1 has style 16; 0 is empty and has no look).
int StyleIndexOf(int value);
// The whole look of a non-empty cell value.
TileLook LookOf(int value);

}  // namespace _2048FALLING
