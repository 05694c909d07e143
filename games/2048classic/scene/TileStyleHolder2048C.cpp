// Tile styles of Classic 2048; see TileStyleHolder2048C.h.
#include "games/2048classic/scene/TileStyleHolder2048C.h"

#include "games/2048classic/scene/Palette2048C.h"

namespace classic2048 {

namespace {
// The last value StyleIndex tries. Raise it together with the list in ClassicTileStyles, or an
// added style is never found.
constexpr int kLargestStyled = 4096;
}

int TileStyleHolder2048C::StyleIndex(int number) {
    // Counts doublings from 2: 8 matches on the third pass and gives 2. Values such as 0, 6 or
    // 8192 match nothing and fall through to -1.
    int index = 0;
    for (int value = 2; value <= kLargestStyled; value *= 2, ++index) {
        if (value == number) return index;
    }
    return -1;
}

std::vector<TileStyle> ClassicTileStyles() {
    using engine::Color;
    const Color dark = palette::kDarkText;
    // Light text on the orange and yellow tiles reads at 2 : 1 or less.
    const Color onColour = palette::kTileText;
    const Color light = palette::kLightText;
    // A style is found by its position, so entries must stay in doubling order without gaps.
    return {
        {2, Color::Hex(0xEEE4DA), dark},        {4, Color::Hex(0xEDE0C8), dark},
        {8, Color::Hex(0xF2B179), onColour},    {16, Color::Hex(0xF59563), onColour},
        {32, Color::Hex(0xF67C5F), onColour},   {64, Color::Hex(0xF65E3B), onColour},
        {128, Color::Hex(0xEDCF72), onColour},  {256, Color::Hex(0xEDCC61), onColour},
        {512, Color::Hex(0xEDC850), onColour},  {1024, Color::Hex(0xEDC53F), onColour},
        {2048, Color::Hex(0xEDC22E), onColour}, {4096, Color::Hex(0x3C3A32), light},
    };
}

}  // namespace classic2048
