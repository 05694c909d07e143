/*
 * Finds font files, opens them with SDL_ttf and hands out faces at a wanted pixel size. The
 * constructor opens a regular and a bold face from candidate lists; Face picks one of them or a
 * font by name, and FaceFor replaces it for a character it lacks. Open fonts sit in slots that
 * remember their current size and are shared by callers, so a returned face keeps its size only
 * until the same slot is asked for another. PrepareDefaults can start the fontconfig search on its
 * own thread; whoever needs the result first waits for it.
 */
#include "engine/backend/sdl/Fonts.h"

#include <SDL_ttf.h>
// The web page has no font configuration: its fonts sit at the usual
// places of its own file system, which the candidate lists name.
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <future>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace engine::sdl {
namespace {

// Large sizes cost memory per glyph and no text on a 1920-high canvas needs more.
constexpr int kMaxPixelSize = 1024;

// Tried in this order by Named, after the resources, for a font that is not given by an absolute
// path.
const char* const kFontDirs[] = {
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
    "/usr/share/fonts/truetype",        "/usr/local/share/fonts",
};

// Bounds on what per-character fallback may hold: faces open at once, and
// characters remembered (a long paste of rare characters cannot grow it).
constexpr size_t kMaxFallbackFaces = 16;
constexpr size_t kMaxRememberedChars = 1 << 16;

// The error_code form does not throw, so a path that cannot be examined simply counts as no file.
bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

#ifndef __EMSCRIPTEN__
bool FontconfigReady() {
    // A static local is initialised once even when threads race here, which can happen because
    // Match also runs on the thread PrepareDefaults starts. A failed start is remembered and not
    // tried again.
    static const bool ready = FcInit() == FcTrue;
    return ready;
}

// SDL_ttf draws outline fonts; bitmap-only matches are skipped.
bool IsOutlineFile(const char* file) {
    std::string ext = std::filesystem::path(file).extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".otc";
}

// Sorting by closeness does not promise that a font covers the wanted characters, so coverage is
// checked here. The set belongs to the pattern and must not be destroyed.
bool HasAll(FcPattern* font, std::u32string_view chars) {
    if (chars.empty()) return true;
    FcCharSet* set = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &set) != FcResultMatch || !set) return false;
    for (char32_t c : chars)
        if (!FcCharSetHasChar(set, static_cast<FcChar32>(c))) return false;
    return true;
}
#endif

// Surrogates (D800 to DFFF) and values above 10FFFF are not characters, so no font is searched for
// them.
bool IsDrawable(uint32_t cp) {
    return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

struct DefaultFaces {
    std::optional<std::filesystem::path> regular, bold;
};

std::once_flag g_defaultsStarted;
// Shared, because get() may be called many times, which a plain future does not allow.
std::shared_future<DefaultFaces> g_defaults;

}  // namespace

void FontLibrary::PrepareDefaults() {
    std::call_once(g_defaultsStarted, [] {
#ifdef __EMSCRIPTEN__
        // An already fulfilled promise with two empty paths lets Defaults work the same way
        // without a thread or fontconfig.
        std::promise<DefaultFaces> none;
        none.set_value({});
        g_defaults = none.get_future().share();
#else
        // The async policy forces a thread of its own; the default could put the search off until
        // the first get(). Because the future comes from std::async, program exit waits for a
        // search still running.
        g_defaults =
            std::async(std::launch::async, [] {
                return DefaultFaces{Match("DejaVu Sans:style=Book"), Match("DejaVu Sans:bold")};
            }).share();
#endif
    });
}

namespace {
// Starts the search if nobody has yet, then blocks until it is done. The reference points into the
// global future's shared state and so outlives the callers.
const DefaultFaces& Defaults() {
    FontLibrary::PrepareDefaults();
    return g_defaults.get();
}
}  // namespace

std::optional<std::filesystem::path> FontLibrary::Match(const std::string& pattern,
                                                        std::u32string_view mustHave) {
#ifdef __EMSCRIPTEN__
    (void)pattern;
    (void)mustHave;
    return std::nullopt;
#else
    if (!FontconfigReady()) return std::nullopt;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) return std::nullopt;
    // Asks for scalable fonts, but this only influences the ranking; the loop below still checks
    // each file's type.
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    if (!mustHave.empty()) {
        FcCharSet* chars = FcCharSetCreate();
        for (char32_t c : mustHave)
            if (IsDrawable(c)) FcCharSetAddChar(chars, static_cast<FcChar32>(c));
        FcPatternAddCharSet(pat, FC_CHARSET, chars);
        // The pattern holds its own reference to the set, so this one can be released right away.
        FcCharSetDestroy(chars);
    }
    // Both substitutions have to come before the sort: they apply the user's configuration and
    // fill in the properties the pattern leaves open.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    std::optional<std::filesystem::path> out;
    FcResult result = FcResultNoMatch;
    // Sorted by closeness to the pattern; the first outline font with every
    // wanted character wins.
    FcFontSet* fonts = FcFontSort(nullptr, pat, FcFalse, nullptr, &result);
    if (fonts) {
        for (int i = 0; i < fonts->nfont && !out; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file)
                continue;
            const char* f = reinterpret_cast<const char*>(file);
            // The file name belongs to the font set. Assigning it to `out` makes a copy, which has
            // to happen before the set is destroyed.
            if (IsOutlineFile(f) && HasAll(fonts->fonts[i], mustHave) && IsFile(f)) out = f;
        }
        FcFontSetDestroy(fonts);
    }
    FcPatternDestroy(pat);
    return out;
#endif
}

// The order is the priority, as OpenSlot takes the first file that opens: environment variable,
// fontconfig's match, usual system places, bundled resource. An unset or empty variable is
// ignored, and a path that does not exist just leads to the next one. May block until the
// fontconfig search ends.
std::vector<std::filesystem::path> FontLibrary::DefaultRegularCandidates() {
    std::vector<std::filesystem::path> out;
    if (const char* env = std::getenv("TOVANI_FONT"); env && *env) out.emplace_back(env);
    if (const auto& p = Defaults().regular) out.push_back(*p);
    for (const char* f :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
          "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
          "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
          "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
          "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
          "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"})
        out.emplace_back(f);
    if (auto p = Resources::Find("fonts/DejaVuSans.ttf")) out.push_back(*p);
    return out;
}

std::vector<std::filesystem::path> FontLibrary::DefaultBoldCandidates() {
    std::vector<std::filesystem::path> out;
    // Has its own variable, so TOVANI_FONT alone leaves the search for a bold face as it is.
    if (const char* env = std::getenv("TOVANI_FONT_BOLD"); env && *env) out.emplace_back(env);
    if (const auto& p = Defaults().bold) out.push_back(*p);
    for (const char* f :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
          "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
          "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
          "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
          "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
          "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"})
        out.emplace_back(f);
    if (auto p = Resources::Find("fonts/DejaVuSans-Bold.ttf")) out.push_back(*p);
    return out;
}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> regular,
                         std::vector<std::filesystem::path> bold) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("font: SDL_ttf does not start (") + TTF_GetError() +
                   "), texts are drawn as placeholders");
        // The slots stay empty, so Face returns null from here on, and the destructor skips
        // TTF_Quit.
        return;
    }
    ttfStarted_ = true;
    // Noted before the next line fills the list. When the caller names a regular font but no bold
    // one, the bold list stays empty and the bold style is made from the caller's font, not from
    // an unrelated default.
    bool defaultSearch = regular.empty();
    if (regular.empty()) regular = DefaultRegularCandidates();
    if (bold.empty() && defaultSearch) bold = DefaultBoldCandidates();
    if (!OpenSlot(regular_, regular, false)) {
        std::string tried;
        for (auto& p : regular) tried += (tried.empty() ? "" : ", ") + p.string();
        Log::Error("font: no font found (tried " + tried + "), texts are drawn as placeholders");
        return;
    }
    if (!OpenSlot(bold_, bold, false)) {
        // A bold style on the regular face reads well enough.
        std::vector<std::filesystem::path> same{regular_.path};
        // Opens the same file a second time, because the style is set on the font object and would
        // otherwise turn regular text bold too.
        OpenSlot(bold_, same, true);
    }
}

// The fonts have to be closed before TTF_Quit, which runs only if TTF_Init succeeded.
FontLibrary::~FontLibrary() {
    auto close = [](Slot& s) {
        if (s.font) TTF_CloseFont(s.font);
        s.font = nullptr;
    };
    close(regular_);
    close(bold_);
    for (auto& [name, slot] : named_) close(slot);
    for (auto& slot : fallbacks_) close(slot);
    if (ttfStarted_) TTF_Quit();
}

// Takes the first candidate that opens. Missing files are passed over silently, while one that
// exists but does not open is logged. When none works, the slot is left untouched.
bool FontLibrary::OpenSlot(Slot& slot, const std::vector<std::filesystem::path>& candidates,
                           bool synthBold) {
    constexpr int kInitialSize = 32;
    for (const auto& path : candidates) {
        if (!IsFile(path)) continue;
        TTF_Font* f = TTF_OpenFont(path.string().c_str(), kInitialSize);
        if (!f) {
            Log::Error("font: " + path.string() + " does not open (" + TTF_GetError() + ")");
            continue;
        }
        if (synthBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        slot.path = path;
        slot.font = f;
        slot.size = kInitialSize;
        slot.synthBold = synthBold;
        return true;
    }
    return false;
}

TTF_Font* FontLibrary::Sized(Slot& slot, int pixelSize) {
    if (!slot.font) return nullptr;
    // A size of 0 becomes 1, and 5000 becomes 1024.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Changing the size makes SDL_ttf drop its cached glyphs, so it is done only for a different
    // one. If it fails, slot.size still tells the truth about the font.
    if (slot.size != pixelSize) {
        if (TTF_SetFontSize(slot.font, pixelSize) != 0) return nullptr;
        slot.size = pixelSize;
    }
    return slot.font;
}

FontLibrary::Slot* FontLibrary::Named(std::string_view name, bool bold) {
    // Regular and bold are opened separately, as "Title|r" and "Title|b", because the style is
    // part of the font object.
    std::string key = std::string(name) + (bold ? "|b" : "|r");
    if (auto it = named_.find(key); it != named_.end())
        return it->second.font ? &it->second : nullptr;
    std::vector<std::filesystem::path> candidates;
    std::filesystem::path given(name);
    if (given.is_absolute()) {
        candidates.push_back(given);
    } else {
        if (auto p = Resources::Find(name)) candidates.push_back(*p);
        std::string file(name);
        // A name without a dot gets the usual extension, "Title" becoming "Title.ttf"; a name with
        // a dot is used as it is.
        if (file.find('.') == std::string::npos) file += ".ttf";
        for (const char* dir : kFontDirs) candidates.push_back(std::filesystem::path(dir) / file);
    }
    // The entry is made before opening, so a failure leaves an empty slot behind and the next
    // request returns null without searching the disk again.
    Slot& slot = named_[key];
    if (!OpenSlot(slot, candidates, false)) {
        // The regular and the bold variant of a name can each fail here; the list keeps it to one
        // warning per name.
        if (std::find(missingNames_.begin(), missingNames_.end(), std::string(name)) ==
            missingNames_.end()) {
            missingNames_.emplace_back(name);
            Log::Warning("font: no font named '" + std::string(name) + "', using the default font");
        }
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(slot.font, TTF_STYLE_BOLD);
    return &slot;
}

// Gives the index of a fallback face that has the character, or -1. Both results are remembered,
// so a character no font has is searched for only once while it stays in the map.
int FontLibrary::FallbackIndex(uint32_t codepoint) {
    if (auto it = fallbackOf_.find(codepoint); it != fallbackOf_.end()) return it->second;
    // Forgetting everything costs only repeated lookups: the faces stay open and their indices do
    // not change.
    if (fallbackOf_.size() >= kMaxRememberedChars) fallbackOf_.clear();
    int found = -1;
    // Faces already open are tried first, which saves both a fontconfig search and one of the 16
    // places.
    for (size_t i = 0; i < fallbacks_.size() && found < 0; ++i)
        if (TTF_GlyphIsProvided32(fallbacks_[i].font, codepoint)) found = static_cast<int>(i);
    if (found < 0 && fallbacks_.size() < kMaxFallbackFaces && IsDrawable(codepoint)) {
        std::u32string_view wanted(reinterpret_cast<const char32_t*>(&codepoint), 1);
        if (auto path = Match("sans-serif", wanted)) {
            Slot slot;
            std::vector<std::filesystem::path> one{*path};
            if (OpenSlot(slot, one, false)) {
                // Fontconfig's answer is checked against what SDL_ttf finds in the opened file. A
                // face that fails is closed and takes up no place.
                if (TTF_GlyphIsProvided32(slot.font, codepoint)) {
                    fallbacks_.push_back(slot);
                    found = static_cast<int>(fallbacks_.size() - 1);
                } else {
                    TTF_CloseFont(slot.font);
                }
            }
        }
    }
    fallbackOf_.emplace(codepoint, found);
    return found;
}

TTF_Font* FontLibrary::FaceFor(TTF_Font* primary, uint32_t codepoint, bool bold, int pixelSize) {
    // ASCII stays with the primary face without any lookup, even if the glyph is missing there.
    if (!primary || codepoint < 0x80 || TTF_GlyphIsProvided32(primary, codepoint)) return primary;
    int index = FallbackIndex(codepoint);
    if (index < 0) return primary;
    Slot& slot = fallbacks_[static_cast<size_t>(index)];
    int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    // One fallback face serves regular and bold text alike, so its style has to be set for each
    // use.
    if (TTF_GetFontStyle(slot.font) != style) TTF_SetFontStyle(slot.font, style);
    TTF_Font* sized = Sized(slot, pixelSize);
    return sized ? sized : primary;
}

// An empty path means that the regular face has the character, that there is no regular face, or
// that no fallback was found. The search is the one FaceFor uses and may open a face.
std::filesystem::path FontLibrary::FallbackPath(uint32_t codepoint) {
    if (!regular_.font || TTF_GlyphIsProvided32(regular_.font, codepoint)) return {};
    int index = FallbackIndex(codepoint);
    return index < 0 ? std::filesystem::path() : fallbacks_[static_cast<size_t>(index)].path;
}

TTF_Font* FontLibrary::Face(std::string_view name, bool bold, int pixelSize) {
    if (!name.empty())
        if (Slot* s = Named(name, bold)) return Sized(*s, pixelSize);
    // Reached with an empty name or when the named font cannot be opened. Without a bold face the
    // regular one is used, and the result is null if that is missing too.
    return Sized(bold && bold_.font ? bold_ : regular_, pixelSize);
}

}  // namespace engine::sdl
