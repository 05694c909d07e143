// Tile styles of Classic 2048; see TileStyleHolder2048C.h.
#include "games/2048classic/scene/TileStyleHolder2048C.h"

#include "games/2048classic/scene/Palette2048C.h"

namespace classic2048 {

namespace {
// Maps tile values to style indices and supplies the colour table those indices point into.
// StyleIndex counts doublings from 2 up to this limit, and ClassicTileStyles lists its rows in the
// same order. The two must stay in step: raising the limit calls for a further row at the end of
// the table.
constexpr int kLargestStyled = 4096;
}

int TileStyleHolder2048C::StyleIndex(int number) {
    int index = 0;
    // For 8 the loop passes 2 and 4 and returns 2; 6 matches no doubling and ends at -1.
    for (int value = 2; value <= kLargestStyled; value *= 2, ++index) {
        if (value == number) return index;
    }
    return -1;
}

std::vector<TileStyle> ClassicTileStyles() {
    using engine::Color;
    const Color dark = palette::kDarkText;
    const Color light = palette::kLightText;
    return {
        {2, Color::Hex(0xEEE4DA), dark},     {4, Color::Hex(0xEDE0C8), dark},
        {8, Color::Hex(0xF2B179), light},    {16, Color::Hex(0xF59563), light},
        {32, Color::Hex(0xF67C5F), light},   {64, Color::Hex(0xF65E3B), light},
        {128, Color::Hex(0xEDCF72), light},  {256, Color::Hex(0xEDCC61), light},
        {512, Color::Hex(0xEDC850), light},  {1024, Color::Hex(0xEDC53F), light},
        {2048, Color::Hex(0xEDC22E), light}, {4096, Color::Hex(0x3C3A32), light},
    };
}

}  // namespace classic2048
