// Rasterized texts: a text is laid out (wrapped at a width, aligned per
// line) and rendered into a texture once, then drawn from the cache every
// frame until it changes. Entries are keyed by text, face, pixel size,
// bold, wrap width, alignment and line spacing; entries unused for a while
// are evicted, and so are the least recently used ones whenever the cache
// holds more than kMaxTextBytes of pixels or kMaxTexts entries (a field
// being typed into makes a new text every frame). Lookups do not allocate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/Fonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

enum class LineAlign : uint8_t { Left, Center, Right };

struct TextStyle {
    std::string_view font;  // "" = default
    int pixelSize = 16;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0 = no wrapping
    LineAlign align = LineAlign::Left;
    float lineSpacing = 1;
};

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
    uint64_t lastUsed = 0;
};

class TextCache {
  public:
    // Many screens of text; far below what would strain memory.
    static constexpr size_t kMaxTextBytes = size_t{48} << 20;
    static constexpr size_t kMaxTexts = 2048;

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of a text (white, to be tinted), rendered on first use.
    // nullptr when there is no font or the text renders to nothing.
    const TextTexture* Get(std::string_view text, const TextStyle& style, uint64_t frame);

    // The largest pixel size in [minSize, maxSize] at which the text fits a
    // box of boxWidth x boxHeight pixels (wrapped at the box width when
    // style.wrapWidth > 0); minSize when none fits. Cached like textures.
    int BestFit(std::string_view text, const TextStyle& style, int minSize, int maxSize,
                int boxWidth, int boxHeight, uint64_t frame);

    // Drops entries not used since `frame - maxAge`.
    void Evict(uint64_t frame, uint64_t maxAge);
    void Clear();

    size_t size() const { return textures_.size(); }
    // Pixel bytes of the cached textures.
    size_t bytes() const { return bytes_; }
    // How many times a text was rasterized (cache misses), since creation.
    uint64_t renders() const { return renders_; }

    // Breaks a text into lines as it is drawn: at '\n', and at spaces (or
    // inside a word that is wider than the width) when wrapWidth > 0.
    // With `fonts`, widths count characters `font` lacks in the fallback
    // face that draws them (`bold` and `pixelSize` as the text's).
    static void LayoutLines(TTF_Font* font, std::string_view text, int wrapWidth,
                            std::vector<std::string>& lines, std::vector<int>& widths,
                            FontLibrary* fonts = nullptr, bool bold = false, int pixelSize = 0);

    // A piece of a line drawn with one face in one direction: bytes
    // [begin, end); an odd level runs right to left (see Bidi.h).
    struct Run {
        TTF_Font* font = nullptr;
        size_t begin = 0, end = 0;
        uint8_t level = 0;
    };
    // Splits a line into runs of one face and one direction each: `font`
    // where it has the glyph, a fallback face from `fonts` where it does
    // not. Marks that join or modify a character (combining marks,
    // variation selectors, joiners) stay in the run of the character before
    // them. Runs are in the line's order, not the order they are seen in.
    static void SplitRuns(FontLibrary* fonts, TTF_Font* font, std::string_view line, bool bold,
                          int pixelSize, std::vector<Run>& runs);

  private:
    struct Key {
        std::string text, font;
        int size = 0, wrap = 0, spacing = 0, aux1 = 0, aux2 = 0;
        uint8_t bold = 0, align = 0;
    };
    struct KeyView {
        std::string_view text, font;
        int size = 0, wrap = 0, spacing = 0, aux1 = 0, aux2 = 0;
        uint8_t bold = 0, align = 0;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(View(k)); }
    };
    struct Eq {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const;
        bool operator()(const Key& a, const Key& b) const { return (*this)(View(a), View(b)); }
        bool operator()(const Key& a, const KeyView& b) const { return (*this)(View(a), b); }
        bool operator()(const KeyView& a, const Key& b) const { return (*this)(a, View(b)); }
    };
    struct FitEntry {
        int size = 0;
        uint64_t lastUsed = 0;
    };
    static KeyView View(const Key& k) {
        return {k.text, k.font, k.size, k.wrap, k.spacing, k.aux1, k.aux2, k.bold, k.align};
    }
    static Key Own(const KeyView& v) {
        return {std::string(v.text),
                std::string(v.font),
                v.size,
                v.wrap,
                v.spacing,
                v.aux1,
                v.aux2,
                v.bold,
                v.align};
    }
    static KeyView ViewOf(std::string_view text, const TextStyle& style);
    TextTexture Render(std::string_view text, const TextStyle& style);
    bool Fits(std::string_view text, const TextStyle& style, int size, int boxWidth, int boxHeight);
    // Drops the least recently used entries not used in `frame` until both
    // caches are within their limits.
    void Trim(uint64_t frame);
    // Drops every texture and fit last used before `frame`.
    void DropUsedBefore(uint64_t frame);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::unordered_map<Key, TextTexture, Hash, Eq> textures_;
    std::unordered_map<Key, FitEntry, Hash, Eq> fits_;
    uint64_t renders_ = 0;
    size_t bytes_ = 0;
    std::vector<std::string> lines_;  // scratch for layout
    std::vector<int> widths_;
    std::vector<Run> runs_;
    std::vector<uint8_t> runLevels_;
};

}  // namespace engine::sdl
