// The fonts texts are drawn with: a regular and a bold face found at run
// time from a list of usual places (Debian's fonts-dejavu-core first), and
// faces a Text names itself. One SDL_ttf font object per face, resized on
// demand, since texts are only rasterized when they change.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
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

    static std::vector<std::filesystem::path> DefaultRegularCandidates();
    static std::vector<std::filesystem::path> DefaultBoldCandidates();

  private:
    struct Slot {
        std::filesystem::path path;
        TTF_Font* font = nullptr;
        int size = 0;
        bool synthBold = false;  // no bold file: the regular file with a bold style
    };
    static bool OpenSlot(Slot& slot, const std::vector<std::filesystem::path>& candidates,
                         bool synthBold);
    static TTF_Font* Sized(Slot& slot, int pixelSize);
    Slot* Named(std::string_view name, bool bold);

    bool ttfStarted_ = false;
    Slot regular_, bold_;
    std::map<std::string, Slot, std::less<>> named_;  // "name|b" / "name|r"
    std::vector<std::string> missingNames_;
};

}  // namespace engine::sdl
