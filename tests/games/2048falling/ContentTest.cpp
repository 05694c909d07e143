// The shipped look of falling 2048: the 17 tile styles agree with the
// value table and stay readable, and every character picture is whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "games/2048falling/rules/TileLook2048.h"
#include "games/2048falling/scene/Character2048.h"
#include "games/2048falling/scene/Tile2048.h"

namespace _2048FALLING::test {
namespace {

// Relative luminance contrast of two colours (WCAG).
double Contrast(engine::Color a, engine::Color b) {
    auto lum = [](engine::Color c) {
        auto ch = [](float v) {
            // Turns a gamma-encoded channel from 0 to 1 into linear light, since the weights below
            // apply to linear values.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b);
    };
    const double x = lum(a), y = lum(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The added
    // 0.05 keeps the divisor above zero: white against black gives 1.05 / 0.05 = 21.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST(FallingContent, TileStylesMatchTheValueTableAndAreReadable) {
    const std::vector<TileStyle> styles = FallingTileStyles();
    ASSERT_EQ(styles.size(), static_cast<size_t>(kTileStyleCount));
    std::set<std::string> colours;
    for (size_t i = 0; i < styles.size(); ++i) {
        SCOPED_TRACE("style " + std::to_string(i));
        // A style's position in the list must equal the index computed from its number, so
        // reordering the list breaks this.
        EXPECT_EQ(StyleIndexOf(styles[i].Number), static_cast<int>(i));
        colours.insert(styles[i].TileColor.ToHex());
        if (styles[i].Number > 0) {
            EXPECT_GE(Contrast(styles[i].TileColor, styles[i].TextColor), 4.5);
        }
    }
    EXPECT_EQ(colours.size(), styles.size()) << "every style has its own colour";
}

TEST(FallingContent, CharacterPicturesAreWhole) {
    const auto& list = FallingCharacters();
    // Stops the test on a short list, so front() at the end is never called on an empty one.
    ASSERT_GE(list.size(), 5u);
    std::set<std::string> names;
    int free = 0;
    // Starting below zero lets the first character cost 0.
    int lastPrice = -1;
    for (const CharacterDesign& d : list) {
        SCOPED_TRACE(d.name);
        EXPECT_TRUE(names.insert(d.name).second) << "names are unique";
        free += d.isFree ? 1 : 0;
        EXPECT_GT(d.price, lastPrice) << "each costs more than the one before";
        lastPrice = d.price;
        // Pictures are 12 by 12 letters. A wrong row count ends the test, while a wrong row width
        // is reported and the check goes on.
        ASSERT_EQ(d.pixels.size(), 12u);
        int drawn = 0;
        for (const std::string& row : d.pixels) {
            EXPECT_EQ(row.size(), 12u) << row;
            for (char ch : row) {
                EXPECT_NE(std::string(".kwpgGlsSbByorfFvV").find(ch), std::string::npos)
                    << "unknown colour letter " << ch;
                // A dot leaves its cell undrawn, so more than 50 of the 144 cells must hold a
                // colour letter.
                drawn += ch != '.';
            }
        }
        EXPECT_GT(drawn, 50) << "a picture, not a few dots";
    }
    // Together with the next check, this makes the first character the only free one.
    EXPECT_EQ(free, 1);
    EXPECT_TRUE(list.front().isFree) << "the first one is the free fallback";
}

}  // namespace
}  // namespace _2048FALLING::test
