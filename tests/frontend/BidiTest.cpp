// Right-to-left text: the levels and visual order of a line, and Hebrew and
// Arabic drawn as they are read (right to left, Arabic letters joined).
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/Bidi.h"
#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/backend/sdl/TextCache.h"

namespace {

using engine::sdl::BidiLevels;
using engine::sdl::VisualOrder;

// The line as it is seen from left to right.
std::u32string Seen(const std::u32string& text) {
    std::u32string out;
    for (size_t i : VisualOrder(BidiLevels(text))) out += text[i];
    return out;
}

TEST(BidiTest, LinesAreSeenInTheOrderTheirScriptsRead) {
    struct Case {
        std::u32string text, seen;
        std::vector<uint8_t> levels;
    } cases[] = {
        {U"Score 12", U"Score 12", {0, 0, 0, 0, 0, 0, 0, 0}},
        {U"\u05D0\u05D1\u05D2", U"\u05D2\u05D1\u05D0", {1, 1, 1}},
        // Hebrew in a left-to-right line; a number after it keeps its order.
        {U"A \u05D0\u05D1 12", U"A 12 \u05D1\u05D0", {0, 0, 1, 1, 1, 2, 2}},
        // Punctuation and spaces between Hebrew words are Hebrew.
        {U"\u05D0\u05D1, \u05D2\u05D3", U"\u05D3\u05D2 ,\u05D1\u05D0", {1, 1, 1, 1, 1, 1}},
        {U"\u05D0 12 \u05D1", U"\u05D1 12 \u05D0", {1, 1, 2, 2, 1, 1}},
        // A right-to-left line with an English word and a mark at the end.
        {U"\u05E9\u05DC world!", U"!world \u05DC\u05E9", {1, 1, 1, 2, 2, 2, 2, 2, 1}},
        // A combining mark has its letter's level (a run is shaped whole,
        // so the mark stays on its letter when drawn).
        {U"\u05D0\u0301\u05D1", U"\u05D1\u0301\u05D0", {1, 1, 1}},
        {U"\u0645\u0631\u062D\u0628\u0627", U"\u0627\u0628\u062D\u0631\u0645", {1, 1, 1, 1, 1}},
        {U"", U"", {}},
        {U"!?", U"!?", {0, 0}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(BidiLevels(c.text), c.levels);
        EXPECT_TRUE(Seen(c.text) == c.seen);
    }
}

// Ink of each column of a text as drawn.
struct Drawn {
    int width = 0;
    std::vector<int> ink;
};

class RightToLeftDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        fonts_ = std::make_shared<engine::sdl::FontLibrary>();
        ASSERT_TRUE(fonts_->ok());
        canvas_ = std::make_unique<engine::sdl::OffscreenCanvas>(600, 120, fonts_);
        TTF_Font* face = fonts_->Face("", false, 60);
        if (TTF_SetFontDirection(face, TTF_DIRECTION_LTR) != 0)
            GTEST_SKIP() << "SDL_ttf is built without HarfBuzz";
    }
    Drawn Draw(const std::string& text) {
        engine::sdl::TextStyle style;
        style.pixelSize = 60;
        const engine::sdl::TextTexture* t = canvas_->renderer().texts().Get(text, style, ++frame_);
        Drawn d;
        if (!t) return d;
        SDL_Renderer* r = canvas_->sdlRenderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_Rect dst{0, 0, t->width, t->height};
        SDL_RenderCopy(r, t->texture, nullptr, &dst);
        SDL_RenderFlush(r);
        std::vector<uint32_t> px;
        canvas_->ReadPixels(px);
        d.width = t->width;
        d.ink.assign(static_cast<size_t>(t->width), 0);
        for (int y = 0; y < std::min(t->height, 120); ++y)
            for (int x = 0; x < t->width; ++x)
                d.ink[static_cast<size_t>(x)] += (px[static_cast<size_t>(y * 600 + x)] >> 8) & 0xFF;
        return d;
    }
    // How far the columns [from, from + part.width) of `whole` are from `part`.
    static double Distance(const Drawn& whole, int from, const Drawn& part) {
        double diff = 0, total = 1;
        for (int x = 0; x < part.width && from + x < whole.width; ++x) {
            diff += std::abs(whole.ink[static_cast<size_t>(from + x)] -
                             part.ink[static_cast<size_t>(x)]);
            total += part.ink[static_cast<size_t>(x)];
        }
        return diff / total;
    }
    std::shared_ptr<engine::sdl::FontLibrary> fonts_;
    std::unique_ptr<engine::sdl::OffscreenCanvas> canvas_;
    uint64_t frame_ = 0;
};

TEST_F(RightToLeftDrawing, HebrewStartsAtTheRight) {
    const Drawn alef = Draw("\u05D0"), bet = Draw("\u05D1"), both = Draw("\u05D0\u05D1");
    ASSERT_GT(alef.width, 0);
    ASSERT_GT(bet.width, 0);
    EXPECT_NEAR(both.width, alef.width + bet.width, 2);
    // Bet, written second, is seen first (at the left), alef at the right.
    EXPECT_LT(Distance(both, 0, bet), 0.1);
    EXPECT_LT(Distance(both, both.width - alef.width, alef), 0.1);
    EXPECT_GT(Distance(both, 0, alef), 0.2) << "drawn left to right";
}

TEST_F(RightToLeftDrawing, ArabicLettersJoin) {
    // Three behs joined are narrower than three drawn apart, each in its
    // final, isolated form.
    const Drawn one = Draw("\u0628"), three = Draw("\u0628\u0628\u0628");
    ASSERT_GT(one.width, 0);
    EXPECT_LT(three.width, 3 * one.width - 4);
}

}  // namespace
