#include "engine/backend/sdl/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace engine::sdl {
namespace {

// Large sizes cost memory per glyph and no text on a 1920-high canvas needs more.
constexpr int kMaxPixelSize = 1024;

const char* const kFontDirs[] = {
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
    "/usr/share/fonts/truetype",        "/usr/local/share/fonts",
};

bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::vector<std::filesystem::path> FontLibrary::DefaultRegularCandidates() {
    std::vector<std::filesystem::path> out;
    if (const char* env = std::getenv("TOVANI_FONT"); env && *env) out.emplace_back(env);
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
    if (const char* env = std::getenv("TOVANI_FONT_BOLD"); env && *env) out.emplace_back(env);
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
        return;
    }
    ttfStarted_ = true;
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
        OpenSlot(bold_, same, true);
    }
}

FontLibrary::~FontLibrary() {
    auto close = [](Slot& s) {
        if (s.font) TTF_CloseFont(s.font);
        s.font = nullptr;
    };
    close(regular_);
    close(bold_);
    for (auto& [name, slot] : named_) close(slot);
    if (ttfStarted_) TTF_Quit();
}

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
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (slot.size != pixelSize) {
        if (TTF_SetFontSize(slot.font, pixelSize) != 0) return nullptr;
        slot.size = pixelSize;
    }
    return slot.font;
}

FontLibrary::Slot* FontLibrary::Named(std::string_view name, bool bold) {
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
        if (file.find('.') == std::string::npos) file += ".ttf";
        for (const char* dir : kFontDirs) candidates.push_back(std::filesystem::path(dir) / file);
    }
    Slot& slot = named_[key];
    if (!OpenSlot(slot, candidates, false)) {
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

TTF_Font* FontLibrary::Face(std::string_view name, bool bold, int pixelSize) {
    if (!name.empty())
        if (Slot* s = Named(name, bold)) return Sized(*s, pixelSize);
    return Sized(bold && bold_.font ? bold_ : regular_, pixelSize);
}

}  // namespace engine::sdl
