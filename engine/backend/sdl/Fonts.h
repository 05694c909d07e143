// The fonts texts are drawn with: a regular and a bold face found at run
// time through fontconfig (DejaVu Sans when installed, else the system's
// sans-serif; a list of usual places when fontconfig finds nothing), faces a
// Text names itself, and fallback faces for characters the chosen face
// lacks (CJK names typed by the player, for example), also found through
// fontconfig. One SDL_ttf font object per face, resized on demand, since
// texts are only rasterized when they change.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class FontLibrary {
  public:
    // Candidates are tried in order; the first file that opens is used.
    // Empty lists: the default search (TOVANI_FONT, then the usual places).
    explicit FontLibrary(std::vector<std::filesystem::path> regular = {},
                         std::vector<std::filesystem::path> bold = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // True when a regular face was found; without one texts are drawn as
    // placeholders (one error in the log says so).
    bool ok() const { return regular_.font != nullptr; }
    const std::filesystem::path& regularPath() const { return regular_.path; }

    // The face at a pixel size; `name` is a Text's font ("" = default). A
    // name that cannot be found falls back to the default face, with one
    // warning. nullptr when there is no font at all.
    TTF_Font* Face(std::string_view name, bool bold, int pixelSize);

    // The face that draws `codepoint` next to `primary` (a face from Face()
    // at that size): `primary` itself when it has the glyph, else the first
    // installed face that has it, else `primary` (which draws its box).
    // Looked up once per character; later calls only resize the face.
    TTF_Font* FaceFor(TTF_Font* primary, uint32_t codepoint, bool bold, int pixelSize);
    // The file of the fallback face that draws a character the regular face
    // lacks; empty when the regular face has it or no face has it.
    std::filesystem::path FallbackPath(uint32_t codepoint);

    // The first font file fontconfig matches for a pattern such as
    // "DejaVu Sans:bold" and that has every character of `mustHave`, or
    // nothing (no match, or fontconfig unavailable).
    static std::optional<std::filesystem::path> Match(const std::string& pattern,
                                                      std::u32string_view mustHave = {});

    // Starts finding the default faces through fontconfig on a worker (its
    // first call reads the whole font configuration), so a window can be
    // opened meanwhile; the default search then takes the worker's answer.
    static void PrepareDefaults();
    static std::vector<std::filesystem::path> DefaultRegularCandidates();
    static std::vector<std::filesystem::path> DefaultBoldCandidates();

  private:
    struct Slot {
        std::filesystem::path path;
        TTF_Font* font = nullptr;
        int size = 0;
        bool synthBold = false;  // no bold file: the regular file with a bold style
        int faceIndex = 0;       // face within a .ttc collection
    };
    static bool OpenSlot(Slot& slot, const std::vector<std::filesystem::path>& candidates,
                         bool synthBold);
    static TTF_Font* Sized(Slot& slot, int pixelSize);
    Slot* Named(std::string_view name, bool bold);

    // Index into fallbacks_ of the face that has a character; -1 = none.
    int FallbackIndex(uint32_t codepoint);

    bool ttfStarted_ = false;
    std::vector<Slot> fallbacks_;
    std::unordered_map<uint32_t, int> fallbackOf_;
    Slot regular_, bold_;
    std::map<std::string, Slot, std::less<>> named_;  // "name|b" / "name|r"
    std::vector<std::string> missingNames_;
};

}  // namespace engine::sdl
