/*
 * Turns text into white textures and keeps them, together with the results of font-size searches,
 * in two maps that share one key type. Get looks a text up and on a miss goes through Render,
 * which lets LayoutLines break it into lines, SplitRuns cut the lines into pieces of one face and
 * direction, and then composes one surface and uploads it. BestFit runs the same layout at several
 * sizes without drawing. Both stamp entries with the caller's frame number, and Trim and Evict
 * compare those stamps to choose what to drop. Layout and drawing reuse the member scratch
 * vectors, so these calls must not overlap.
 */
#include "engine/backend/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/backend/sdl/Bidi.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// Textures beyond this height are cut (no screen text is that long).
constexpr int kMaxTextureSide = 8192;

// An empty string, or one that SDL_ttf cannot measure, counts as 0 wide, so layout carries on
// after a failure.
int PlainWidth(TTF_Font* font, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Steps over the lead byte and then over continuation bytes (10xxxxxx), so a cut at the returned
// index does not split a character. Index i must be inside s; the result is at most s.size().
size_t Utf8Next(std::string_view s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// The code point at byte i and its length; a malformed sequence reads as one
// byte of U+FFFD.
std::pair<uint32_t, size_t> Utf8Decode(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) return {c, 1};
    // The lead byte gives the length: 0xC0 and up is 2 bytes, 0xE0 and up 3, 0xF0 and up 4. A
    // stray continuation byte gives 0 and is rejected below, as is a sequence running past the
    // end.
    size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (n == 0 || c > 0xF4 || i + n > s.size()) return {0xFFFD, 1};
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
    // C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    uint32_t cp = c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0xFFFD, 1};
        cp = cp << 6 | (byte(i + k) & 0x3F);
    }
    // The smallest code point that needs n bytes, indexed by n. Overlong forms fall below it: C0
    // 80 decodes to 0, which is under 0x80, and so reads as U+FFFD.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0xFFFD, 1};
    return {cp, n};
}

// The script of a right-to-left run, by its first right-to-left letter
// (HarfBuzz shapes Arabic letters into their joined forms only when told).
const char* RightToLeftScript(std::string_view piece) {
    for (size_t i = 0; i < piece.size();) {
        auto [cp, n] = Utf8Decode(piece, i);
        i += n;
        if (!IsRightToLeftLetter(cp)) continue;
        if (cp >= 0x0590 && cp <= 0x05FF) return "Hebr";
        if (cp >= 0xFB1D && cp <= 0xFB4F) return "Hebr";
        if (cp >= 0x0700 && cp <= 0x074F) return "Syrc";
        if (cp >= 0x0780 && cp <= 0x07BF) return "Thaa";
        if (cp >= 0x07C0 && cp <= 0x07FF) return "Nkoo";
        return "Arab";
    }
    // Reached when the piece holds no right-to-left letter, for instance only digits or
    // punctuation; "Zzzz" is the ISO code for an unknown script.
    return "Zzzz";
}

// A right-to-left run is shaped as one (Arabic letters join, marks sit on
// their letters) and laid out from the right; the face is shared, so its
// direction and script are set for the one call and set back.
template <class F>
auto InDirection(TTF_Font* font, uint8_t level, std::string_view piece, F&& f) {
    const bool rtl = level % 2 == 1;
    if (rtl) {
        TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(font, RightToLeftScript(piece));
    }
    // The result is held so that the face can be set back before returning; the next user of the
    // shared face expects left-to-right and "Zzzz".
    auto result = f();
    if (rtl) {
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, "Zzzz");
    }
    return result;
}

// Measures under the same direction and script that Render draws with, since shaping can change
// the width of a run.
int RunWidth(const TextCache::Run& r, const std::string& piece) {
    return InDirection(r.font, r.level, piece, [&] { return PlainWidth(r.font, piece); });
}

// A line's bidirectional levels; none for a line without a right-to-left
// letter, which is one left-to-right level.
std::vector<uint8_t> LevelsOf(std::string_view line) {
    auto each = [&](auto&& use) {
        for (size_t i = 0; i < line.size();) {
            auto [cp, n] = Utf8Decode(line, i);
            use(cp);
            i += n;
        }
    };
    // A first pass only looks for a right-to-left letter, so ordinary lines skip building the code
    // point string and the bidi work.
    bool rtl = false;
    each([&](char32_t cp) { rtl = rtl || IsRightToLeftLetter(cp); });
    if (!rtl) return {};
    // SplitRuns reads the levels by code point, not by byte. Both walk the line with Utf8Decode,
    // so a malformed byte counts as one code point in each and the indexes agree.
    std::u32string cps;
    each([&](char32_t cp) { cps.push_back(cp); });
    return BidiLevels(cps);
}

// The width of a line as drawn: each run in its own face.
int Width(TTF_Font* font, const std::string& s, FontLibrary* fonts, bool bold, int pixelSize,
          std::vector<TextCache::Run>& runs) {
    if (!fonts) return PlainWidth(font, s);
    TextCache::SplitRuns(fonts, font, s, bold, pixelSize, runs);
    if (runs.size() == 1 && runs[0].level == 0) return PlainWidth(font, s);
    int total = 0;
    for (const auto& r : runs) total += RunWidth(r, s.substr(r.begin, r.end - r.begin));
    return total;
}

int LineHeight(TTF_Font* font, float spacing) {
    // The distance from one line's top to the next: a line skip of 20 at spacing 1.25 gives 25. At
    // least 1, so lines still advance at a spacing of 0.
    return std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * spacing)));
}

// The last line takes the full font height and the ones before it a line step each: height 20,
// step 24 and 3 lines make 20 + 48 = 68.
int BlockHeight(TTF_Font* font, float spacing, size_t lines) {
    if (lines == 0) return 0;
    return TTF_FontHeight(font) + LineHeight(font, spacing) * static_cast<int>(lines - 1);
}

void HashMix(size_t& h, size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

// Four bytes a pixel, matching the 32-bit surface Render uploads. An entry without a texture
// counts 0, so adding and subtracting through this function keeps bytes_ balanced.
size_t TextureBytes(const TextTexture& t) {
    return t.texture ? static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4 : 0;
}

}  // namespace

// Takes in the same fields that Eq compares. A field added to the key has to go into Eq, View and
// Own too, or different texts could share an entry.
size_t TextCache::Hash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    HashMix(h, std::hash<std::string_view>{}(k.font));
    for (int v : {k.size, k.wrap, k.spacing, k.aux1, k.aux2, static_cast<int>(k.bold),
                  static_cast<int>(k.align)})
        HashMix(h, static_cast<size_t>(v));
    return h;
}

// The integers are compared first, as they are cheaper than the two strings.
bool TextCache::Eq::operator()(const KeyView& a, const KeyView& b) const {
    return a.size == b.size && a.wrap == b.wrap && a.spacing == b.spacing && a.aux1 == b.aux1 &&
           a.aux2 == b.aux2 && a.bold == b.bold && a.align == b.align && a.text == b.text &&
           a.font == b.font;
}

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts) {}

// Textures belong to their SDL renderer, so the cache has to be destroyed, or cleared, while that
// renderer still exists.
TextCache::~TextCache() {
    Clear();
}

// Pointers handed out by Get are dead after this. The count of renders is kept, as it runs since
// creation.
void TextCache::Clear() {
    for (auto& [k, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    textures_.clear();
    fits_.clear();
    bytes_ = 0;
}

// The view borrows the caller's text and font name and so serves for lookups only; Own copies both
// when an entry is stored.
TextCache::KeyView TextCache::ViewOf(std::string_view text, const TextStyle& style) {
    KeyView k;
    k.text = text;
    k.font = style.font;
    k.size = style.pixelSize;
    k.wrap = style.wrapWidth;
    // Spacing is keyed in thousandths, so that it compares as an integer: 1.25 becomes 1250.
    k.spacing = static_cast<int>(std::lround(style.lineSpacing * 1000));
    k.bold = style.bold ? 1 : 0;
    k.align = static_cast<uint8_t>(style.align);
    return k;
}

void TextCache::SplitRuns(FontLibrary* fonts, TTF_Font* font, std::string_view line, bool bold,
                          int pixelSize, std::vector<Run>& runs) {
    runs.clear();
    const std::vector<uint8_t> levels = LevelsOf(line);
    // k counts code points while i counts bytes, because levels has one entry per code point.
    size_t k = 0;
    for (size_t i = 0; i < line.size(); ++k) {
        auto [cp, n] = Utf8Decode(line, i);
        const uint8_t level = levels.empty() ? 0 : levels[k];
        TTF_Font* face = fonts ? fonts->FaceFor(font, cp, bold, pixelSize) : font;
        // A joining mark extends the run before it whatever its own face or level, so it is shaped
        // together with its base character. At the start of a line there is no such run, and the
        // mark opens one.
        if (!runs.empty() &&
            ((runs.back().font == face && runs.back().level == level) || JoinsPrevious(cp)))
            runs.back().end = i + n;
        else
            runs.push_back({face, i, i + n, level});
        i += n;
    }
    // An empty line still yields one run, of no bytes, so callers find at least one.
    if (runs.empty()) runs.push_back({font, 0, line.size(), 0});
}

// Fills lines and widths in step, one width per line. An empty text gives one empty line, and a
// '\n' at the end adds an empty last line.
void TextCache::LayoutLines(TTF_Font* font, std::string_view text, int wrapWidth,
                            std::vector<std::string>& lines, std::vector<int>& widths,
                            FontLibrary* fonts, bool bold, int pixelSize) {
    lines.clear();
    widths.clear();
    std::vector<Run> runs;
    auto Width = [&](TTF_Font* f, const std::string& str) {
        return ::engine::sdl::Width(f, str, fonts, bold, pixelSize, runs);
    };
    // The width is taken before the line is moved from.
    auto push = [&](std::string line) {
        widths.push_back(Width(font, line));
        lines.push_back(std::move(line));
    };
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Strips the '\r' of a "\r\n" line end, which would otherwise be measured and drawn.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (wrapWidth <= 0) {
            push(std::string(para));
        } else {
            std::string current;
            size_t i = 0;
            bool any = false;
            while (i <= para.size()) {
                size_t sp = para.find(' ', i);
                std::string_view word =
                    para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
                std::string candidate =
                    current.empty() ? std::string(word) : current + " " + std::string(word);
                // A word is taken without measuring when the line is empty, as the loop below
                // breaks it if it is too wide. With characters 10 wide and a width of 50, "ab
                // cdefghi" becomes "ab", "cdefg" and "hi".
                if (current.empty() || Width(font, candidate) <= wrapWidth) {
                    current = std::move(candidate);
                } else {
                    push(std::move(current));
                    any = true;
                    current = std::string(word);
                }
                // A word wider than the line is broken between characters.
                while (Width(font, current) > wrapWidth && current.size() > 1) {
                    // Looks for the longest prefix that fits, one character at a time. The whole
                    // string is not tried again, as it is already known to be too wide.
                    size_t cut = 0, next = Utf8Next(current, 0);
                    while (next < current.size() &&
                           Width(font, current.substr(0, next)) <= wrapWidth) {
                        cut = next;
                        next = Utf8Next(current, next);
                    }
                    // Not even the first character fits: it gets a line of its own, so that the
                    // loop moves on instead of cutting nothing forever.
                    if (cut == 0) cut = Utf8Next(current, 0);
                    push(current.substr(0, cut));
                    any = true;
                    current.erase(0, cut);
                }
                if (sp == std::string_view::npos) break;
                i = sp + 1;
            }
            // Keeps a blank paragraph as an empty line, but adds none when breaking a word has
            // used up the whole paragraph.
            if (!current.empty() || !any) push(std::move(current));
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
}

TextTexture TextCache::Render(std::string_view text, const TextStyle& style) {
    TextTexture out;
    TTF_Font* font = fonts_.Face(style.font, style.bold, style.pixelSize);
    if (!font) return out;
    LayoutLines(font, text, style.wrapWidth, lines_, widths_, &fonts_, style.bold, style.pixelSize);
    // Starts at 1 so that a text with no measurable width still gets a valid surface.
    int width = 1;
    for (int w : widths_) width = std::max(width, w);
    width = std::min(width, kMaxTextureSide);
    int lineH = LineHeight(font, style.lineSpacing);
    int height = std::min(BlockHeight(font, style.lineSpacing, lines_.size()), kMaxTextureSide);
    if (height <= 0) return out;
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return out;
    // Fully transparent but white, so that linear filtering at the glyph edges blends towards
    // white and leaves no dark fringe.
    SDL_FillRect(block, nullptr, 0x00FFFFFFu);
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines_.size(); ++i) {
        // An empty line draws nothing but keeps its place, since y comes from the index.
        if (lines_[i].empty()) continue;
        int y = static_cast<int>(i) * lineH;
        if (y >= height) break;
        SplitRuns(&fonts_, font, lines_[i], style.bold, style.pixelSize, runs_);
        if (runs_.size() == 1 && runs_[0].level == 0) {
            SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines_[i].c_str(), white);
            if (!line) continue;  // text that is not valid UTF-8 renders as nothing
            int x = 0;
            if (style.align == LineAlign::Center) x = (width - line->w) / 2;
            if (style.align == LineAlign::Right) x = width - line->w;
            // Copies the pixels with their alpha as they are, instead of blending them onto the
            // block.
            SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, y, line->w, line->h};
            SDL_BlitSurface(line, nullptr, block, &dst);
            SDL_FreeSurface(line);
            continue;
        }
        // Runs in different faces share the line's baseline.
        int x = 0;
        if (style.align == LineAlign::Center) x = (width - widths_[i]) / 2;
        if (style.align == LineAlign::Right) x = width - widths_[i];
        // Placed left to right as they are seen, which for right-to-left
        // text is not the order they are written in.
        int ascent = TTF_FontAscent(font);
        runLevels_.clear();
        for (const Run& r : runs_) runLevels_.push_back(r.level);
        // Yields indexes into runs_, whose order matches runLevels_.
        for (size_t k : VisualOrder(runLevels_)) {
            const Run& r = runs_[k];
            std::string piece = lines_[i].substr(r.begin, r.end - r.begin);
            SDL_Surface* part = InDirection(r.font, r.level, piece, [&] {
                return TTF_RenderUTF8_Blended(r.font, piece.c_str(), white);
            });
            if (!part) continue;
            // Boxes of neighbouring runs may overlap; blending keeps what is already drawn, where
            // a plain copy would overwrite it with transparent pixels.
            SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_BLEND);
            // Lines up the baselines: with an ascent of 20 for the text's face and 24 for the
            // run's, the run is placed 4 pixels higher.
            SDL_Rect dst{x, y + ascent - TTF_FontAscent(r.font), part->w, part->h};
            SDL_BlitSurface(part, nullptr, block, &dst);
            // Advances by the measured width, not the surface's, so the runs add up to the widths_
            // value that alignment used.
            x += RunWidth(r, piece);
            SDL_FreeSurface(part);
        }
    }
    out.texture = SDL_CreateTextureFromSurface(renderer_, block);
    SDL_FreeSurface(block);
    if (!out.texture) return out;
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    out.width = width;
    out.height = height;
    ++renders_;
    return out;
}

// The returned pointer belongs to the cache and lasts until its entry is dropped. Frame numbers
// should not go backwards, as eviction orders entries by them.
const TextTexture* TextCache::Get(std::string_view text, const TextStyle& style, uint64_t frame) {
    if (text.empty() || style.pixelSize < 1) return nullptr;
    KeyView key = ViewOf(text, style);
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        TextTexture t = Render(text, style);
        t.lastUsed = frame;
        bytes_ += TextureBytes(t);
        // A result without a texture is stored too, so a text that failed to render is not tried
        // again each frame.
        it = textures_.emplace(Own(key), t).first;
        if (bytes_ > kMaxTextBytes || textures_.size() > kMaxTexts) {
            Trim(frame);
            it = textures_.find(key);  // kept: it was used in this frame
        }
    }
    it->second.lastUsed = frame;
    return it->second.texture ? &it->second : nullptr;
}

bool TextCache::Fits(std::string_view text, const TextStyle& style, int size, int boxWidth,
                     int boxHeight) {
    TTF_Font* font = fonts_.Face(style.font, style.bold, size);
    // Without a font nothing can be measured, and each size counts as fitting, so BestFit ends at
    // maxSize.
    if (!font) return true;
    LayoutLines(font, text, style.wrapWidth > 0 ? boxWidth : 0, lines_, widths_, &fonts_,
                style.bold, size);
    if (BlockHeight(font, style.lineSpacing, lines_.size()) > boxHeight) return false;
    // Needed even when wrapping, because a single character wider than the box still gets a line.
    for (int w : widths_)
        if (w > boxWidth) return false;
    return true;
}

int TextCache::BestFit(std::string_view text, const TextStyle& style, int minSize, int maxSize,
                       int boxWidth, int boxHeight, uint64_t frame) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    KeyView key = ViewOf(text, style);
    // The size range and the box replace the style's own size and wrap width in the key, as the
    // result does not depend on those. The sign of wrap records whether the text wraps: a box 200
    // wide is keyed as 200 or -200.
    key.size = minSize;
    key.aux1 = maxSize;
    key.wrap = boxWidth * (style.wrapWidth > 0 ? 1 : -1);
    key.aux2 = boxHeight;
    auto it = fits_.find(key);
    if (it == fits_.end()) {
        int lo = minSize, hi = maxSize, best = minSize;
        // Binary search, which relies on a text that fits at one size fitting at smaller ones too.
        // For 10 to 20 with 16 the largest that fits, it tries 15, 18, 16 and 17 and keeps 16.
        while (lo <= hi) {
            int mid = lo + (hi - lo) / 2;
            if (Fits(text, style, mid, boxWidth, boxHeight)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        it = fits_.emplace(Own(key), FitEntry{best, frame}).first;
        if (fits_.size() > kMaxTexts) {
            Trim(frame);
            it = fits_.find(key);
        }
    }
    it->second.lastUsed = frame;
    return it->second.size;
}

void TextCache::Trim(uint64_t frame) {
    // Drops the older half by last use, so that a sweep runs only every so
    // many new entries; if what is left is still over the limits, everything
    // but what this frame drew goes.
    std::vector<uint64_t> uses;
    uses.reserve(textures_.size() + fits_.size());
    for (const auto& [k, t] : textures_) uses.push_back(t.lastUsed);
    for (const auto& [k, f] : fits_) uses.push_back(f.lastUsed);
    if (uses.empty()) return;
    std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2),
                     uses.end());
    // With uses 1, 2, 3 and 9 the median is 3, and 1 and 2 go. Capping it at frame spares the
    // entry just added, which the callers look up again straight after.
    const uint64_t median = std::min(uses[uses.size() / 2], frame);
    DropUsedBefore(median);
    if (bytes_ > kMaxTextBytes || textures_.size() > kMaxTexts || fits_.size() > kMaxTexts)
        DropUsedBefore(frame);
}

void TextCache::Evict(uint64_t frame, uint64_t maxAge) {
    // The ages are unsigned, so without this the subtraction would wrap in the first frames and
    // drop everything.
    if (frame < maxAge) return;
    DropUsedBefore(frame - maxAge);
}

// An entry used exactly at frame stays; Trim relies on that to keep what the current frame has
// drawn.
void TextCache::DropUsedBefore(uint64_t frame) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.lastUsed < frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // The size has to be read before the entry is erased.
            bytes_ -= TextureBytes(it->second);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = fits_.begin(); it != fits_.end();)
        it = it->second.lastUsed < frame ? fits_.erase(it) : std::next(it);
}

}  // namespace engine::sdl
