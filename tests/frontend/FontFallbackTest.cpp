// Fonts found through fontconfig, the TOVANI_FONT override, and fallback
// faces for characters the chosen face lacks.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/backend/sdl/TextCache.h"

namespace {

using engine::sdl::FontLibrary;
using engine::sdl::TextCache;
using engine::sdl::TextStyle;

const std::filesystem::path kMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// Sets an environment variable for one test and restores it after.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

int PlainWidth(TTF_Font* font, const char* text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text, &w, &h);
    return w;
}

TEST(FontLookupTest, TheDefaultFaceComesFromFontconfigAndTheVariableOverridesIt) {
    auto matched = FontLibrary::Match("DejaVu Sans:style=Book");
    ASSERT_TRUE(matched.has_value()) << "fontconfig matched no font";
    EXPECT_TRUE(std::filesystem::is_regular_file(*matched));
    {
        ScopedEnv none("TOVANI_FONT", "");
        FontLibrary fonts;
        ASSERT_TRUE(fonts.ok());
        EXPECT_EQ(fonts.regularPath(), *matched);
    }
    if (!std::filesystem::is_regular_file(kMono)) GTEST_SKIP() << "DejaVu Sans Mono missing";
    ScopedEnv mono("TOVANI_FONT", kMono.string());
    FontLibrary fonts;
    EXPECT_EQ(fonts.regularPath(), kMono);
}

TEST(FontLookupTest, MatchingAskedCharactersOnlyReturnsFacesThatHaveThem) {
    // Hebrew alef: DejaVu Sans has it, DejaVu Sans Mono does not.
    auto withAlef = FontLibrary::Match("DejaVu Sans Mono", U"\u05D0");
    ASSERT_TRUE(withAlef.has_value());
    EXPECT_NE(*withAlef, kMono);
    // No face has a code point outside Unicode; the search says so.
    EXPECT_FALSE(FontLibrary::Match("sans-serif", U"\U0010FFFF").has_value());
}

TEST(FontFallbackTest, EachCharacterIsDrawnByAFaceThatHasIt) {
    if (!std::filesystem::is_regular_file(kMono)) GTEST_SKIP() << "DejaVu Sans Mono missing";
    FontLibrary fonts({kMono});
    ASSERT_TRUE(fonts.ok());
    TTF_Font* primary = fonts.Face("", false, 24);
    ASSERT_NE(primary, nullptr);
    const bool haveCjk = FontLibrary::Match("sans-serif", U"\u738B").has_value();
    struct Case {
        uint32_t cp;
        bool inPrimary, drawable;
    } cases[] = {
        {'A', true, true},         // ASCII
        {0x0416, true, true},      // Cyrillic Zhe, in the primary face
        {0x05D0, false, true},     // Hebrew alef, from a fallback face
        {0x738B, false, haveCjk},  // a CJK name character, when a CJK font is installed
        {0x10FFFF, false, false},  // no face has it: the primary draws its box
        {0xD800, false, false},    // a lone surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cp);
        for (bool bold : {false, true}) {
            TTF_Font* face = fonts.FaceFor(primary, c.cp, bold, 24);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face == primary, c.inPrimary || !c.drawable);
            EXPECT_EQ(TTF_GlyphIsProvided32(face, c.cp) != 0, c.drawable);
            EXPECT_EQ(fonts.FallbackPath(c.cp).empty(), c.inPrimary || !c.drawable);
        }
    }
}

TEST(FontFallbackTest, MixedTextIsMeasuredAndDrawnInRunsAndRasterizedOnce) {
    if (!std::filesystem::is_regular_file(kMono)) GTEST_SKIP() << "DejaVu Sans Mono missing";
    auto fonts = std::make_shared<FontLibrary>(std::vector<std::filesystem::path>{kMono});
    engine::sdl::OffscreenCanvas canvas(64, 64, fonts);
    TextCache& cache = canvas.renderer().texts();
    TextStyle style;
    style.pixelSize = 30;
    const std::string text = "Ab\u05D0\u05D1c";  // Latin, Hebrew, Latin

    TTF_Font* primary = fonts->Face("", false, 30);
    std::vector<TextCache::Run> runs;
    TextCache::SplitRuns(fonts.get(), primary, text, false, 30, runs);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].font, primary);
    EXPECT_NE(runs[1].font, primary);
    EXPECT_EQ(runs[2].font, primary);
    EXPECT_EQ(text.substr(runs[1].begin, runs[1].end - runs[1].begin), "\u05D0\u05D1");
    int expected = PlainWidth(primary, "Ab") + PlainWidth(runs[1].font, "\u05D0\u05D1") +
                   PlainWidth(fonts->Face("", false, 30), "c");

    uint64_t before = cache.renders();
    const engine::sdl::TextTexture* tex = cache.Get(text, style, 1);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width, expected);
    for (uint64_t frame = 2; frame < 10; ++frame) ASSERT_EQ(cache.Get(text, style, frame), tex);
    EXPECT_EQ(cache.renders(), before + 1);
}

TEST(FontFallbackTest, CombiningMarksAndMalformedBytesStayWithTheirRun) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.ok());
    TTF_Font* primary = fonts.Face("", false, 20);
    struct Case {
        std::string text;
        size_t runs;
    } cases[] = {
        {"e\u0301", 1},  // e + combining acute
        {"\xff\xfe"
         "abc",
         1},              // malformed bytes read as U+FFFD, drawn by the face
        {"\xe4\xb8", 1},  // a cut multi-byte sequence
        {"", 1},
    };
    for (const Case& c : cases) {
        std::vector<TextCache::Run> runs;
        TextCache::SplitRuns(&fonts, primary, c.text, false, 20, runs);
        EXPECT_EQ(runs.size(), c.runs) << c.text;
        EXPECT_EQ(runs.back().end, c.text.size());
    }
}

}  // namespace

// A field typed into makes a new text every frame; the cache keeps what was
// drawn lately, within its limits, and what this frame drew.
TEST(TextCacheLimits, ManyDistinctTextsStayWithinTheLimits) {
    auto fonts = std::make_shared<FontLibrary>();
    if (!fonts->ok()) GTEST_SKIP() << "no font";
    engine::sdl::OffscreenCanvas canvas(64, 64, fonts);
    TextCache& cache = canvas.renderer().texts();
    TextStyle style;
    style.pixelSize = 40;
    std::string typed;
    size_t largest = 0;
    for (uint64_t frame = 1; frame <= 1200; ++frame) {
        typed += static_cast<char>('a' + frame % 26);
        const engine::sdl::TextTexture* t = cache.Get(typed, style, frame);
        ASSERT_NE(t, nullptr);
        ASSERT_NE(cache.Get("steady", style, frame), nullptr);
        EXPECT_GE(cache.BestFit(typed, style, 10, 40, 300, 100, frame), 10);
        largest = std::max(largest, cache.bytes());
        ASSERT_LE(cache.size(), TextCache::kMaxTexts);
    }
    // One texture of the longest text is larger than the limit alone.
    EXPECT_LE(largest, TextCache::kMaxTextBytes + 9000u * 100u * 4u);
    const uint64_t renders = cache.renders();
    ASSERT_NE(cache.Get("steady", style, 1201), nullptr);
    ASSERT_NE(cache.Get(typed, style, 1201), nullptr);
    EXPECT_EQ(cache.renders(), renders);  // the latest ones were kept
}
