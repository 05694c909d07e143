// The numbers as the renderer lays them out: every number a tile can hold,
// on the board and in the SCORE and BEST tiles, fits its tile on one line.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/backend/sdl/TextCache.h"
#include "tests/games/chimptest/ChimpFixture.h"

namespace chimp::test {
namespace {

using engine::sdl::FontLibrary;
using engine::sdl::TextCache;
using engine::sdl::TextStyle;

// The size a label is drawn at, and the lines it is broken into there, as
// the renderer does it on the 1080 x 1920 canvas (one unit, one pixel).
struct Drawn {
    int size = 0;
    std::vector<std::string> lines;
    std::vector<int> widths;
    int boxWidth = 0;
    int boxHeight = 0;
};

Drawn LayOut(const engine::Text& text, FontLibrary& fonts, TextCache& cache) {
    Drawn d;
    const engine::Vector2 box = text.transform()->size();
    d.boxWidth = static_cast<int>(box.x);
    d.boxHeight = static_cast<int>(box.y);
    TextStyle style;
    style.bold = text.bold;
    style.wrapWidth = text.wrap ? d.boxWidth : 0;
    d.size = text.resizeTextForBestFit
                 ? cache.BestFit(text.text, style, text.resizeTextMinSize, text.resizeTextMaxSize,
                                 d.boxWidth, d.boxHeight, 0)
                 : text.fontSize;
    TTF_Font* face = fonts.Face("", text.bold, d.size);
    if (face)
        TextCache::LayoutLines(face, text.text, style.wrapWidth, d.lines, d.widths, &fonts,
                               text.bold, d.size);
    return d;
}

TEST_F(ChimpFixture, EveryNumberFitsItsTileOnOneLine) {
    engine::sdl::OffscreenCanvas canvas;
    FontLibrary fonts;
    if (!canvas.ok() || !fonts.ok()) GTEST_SKIP() << "no renderer or font";
    TextCache cache(canvas.sdlRenderer(), fonts);
    h.prefs().SetInt(keys::kHighScore, 17);
    Load();
    for (int level = 5; level < 17; ++level) {
        ASSERT_EQ(ActiveTiles(), level);
        PressStart();
        for (int n = 1; n <= level; ++n) TapNumber(n);
        h.StepSeconds(3.1);
    }
    ASSERT_EQ(ActiveTiles(), 17);
    std::vector<engine::Text*> labels;
    for (const NumberTile& t : game().listButton) labels.push_back(t.label.get());
    for (const NumberTile* t : {&game().ButtonScore, &game().ButtonHighScore})
        labels.push_back(t->label.get());
    EXPECT_EQ(labels[labels.size() - 2]->text, "16");
    EXPECT_EQ(labels.back()->text, "17");
    int smallest = 1000, largest = 0;
    for (engine::Text* label : labels) {
        ASSERT_NE(label, nullptr);
        const Drawn d = LayOut(*label, fonts, cache);
        SCOPED_TRACE(label->gameObject()->parent()->name + " \"" + label->text + "\"");
        ASSERT_EQ(d.lines.size(), 1u);
        EXPECT_EQ(d.lines[0], label->text);
        EXPECT_LE(d.widths[0], d.boxWidth);
        EXPECT_LE(TTF_FontHeight(fonts.Face("", label->bold, d.size)), d.boxHeight);
        smallest = std::min(smallest, d.size);
        largest = std::max(largest, d.size);
    }
    EXPECT_GE(smallest, 40) << "two digits stay large enough to read";
    EXPECT_EQ(largest, 64) << "one digit keeps the full size";
}

}  // namespace
}  // namespace chimp::test
