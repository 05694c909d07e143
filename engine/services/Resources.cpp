/*
 * Maps resource names to files under one content folder and reads them whole. Find does the
 * deciding: it checks the name as text, tries the exact file and then the known extensions, and
 * last checks that the match lies inside the folder. Exists, LoadText and LoadBytes all go through
 * it, so they share its refusals. The folder is held in process-wide state, either set by the app
 * or searched for on first use and then remembered.
 */
#include "engine/services/Resources.h"

#include <unistd.h>

#include <array>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/DataDir.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// The order is the precedence: with both "a.json" and "a.png" present, the name "a" finds
// "a.json".
constexpr std::array<std::string_view, 7> kExtensions = {".txt",   ".json", ".xml", ".csv",
                                                         ".bytes", ".png",  ".jpg"};

struct ContentState {
    fs::path override;
    fs::path found;
};

ContentState& State() {
    static ContentState state;
    return state;
}

fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : exe.parent_path();
}

fs::path SearchContentDir() {
    std::error_code ec;
    fs::path exeDir = ExecutableDir();
    if (!exeDir.empty()) {
        for (const fs::path& candidate :
             {exeDir / "content", exeDir / ".." / "share" / "tovani" / "content"}) {
            if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec);
        }
    }
#ifdef TOVANI_DEV_CONTENT_DIR
    if (fs::is_directory(TOVANI_DEV_CONTENT_DIR, ec)) return TOVANI_DEV_CONTENT_DIR;
#endif
    Log::Error("[Resources] No content folder found");
    return {};
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

void Resources::SetContentDir(const fs::path& dir) {
    // Forgetting the found folder makes the next ContentDir() search again when the override is
    // empty.
    State().override = dir;
    State().found.clear();
}

fs::path Resources::ContentDir() {
    ContentState& s = State();
    if (!s.override.empty()) return s.override;
    // Only a successful search is remembered. While no folder is found, each call searches again
    // and logs the error again.
    if (s.found.empty()) s.found = SearchContentDir();
    return s.found;
}

std::optional<fs::path> Resources::Find(std::string_view name) {
    auto refuse = [&](const char* why) -> std::optional<fs::path> {
        Log::Error("[Resources] Refused resource path \"" + std::string(name) + "\": " + why);
        return std::nullopt;
    };
    if (name.empty()) return std::nullopt;
    if (name.find('\0') != std::string_view::npos) return refuse("contains a NUL character");
    fs::path rel{std::string(name)};
    // Joining an absolute path to the content folder with "/" would replace the folder, so it has
    // to be refused before the join below.
    if (rel.is_absolute() || rel.has_root_name()) return refuse("absolute path");
    for (const fs::path& part : rel) {
        // Compared by whole path component: "a/../b" is refused, while "a..b" is an ordinary name.
        if (part == "..") return refuse("leaves the content folder");
    }
    fs::path dir = ContentDir();
    if (dir.empty()) return std::nullopt;
    fs::path exact = dir / rel;
    std::optional<fs::path> found;
    if (IsFile(exact)) {
        found = exact;
    } else {
        for (std::string_view ext : kExtensions) {
            fs::path withExt = exact;
            // Appends and does not replace, so a dot in the name survives: "level.1" is tried as
            // "level.1.txt", not "level.txt".
            withExt += ext;
            if (IsFile(withExt)) {
                found = withExt;
                break;
            }
        }
    }
    // The name checks above see only text. A symbolic link shows itself only on disk, so the file
    // that was found is checked as well.
    if (found && !InsideFolder(dir, *found))
        return refuse("a link leads out of the content folder");
    return found;
}

bool Resources::Exists(std::string_view name) {
    return Find(name).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view name, std::size_t maxBytes) {
    auto path = Find(name);
    if (!path) return std::nullopt;
    return ReadWholeFile(*path, maxBytes);
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(std::string_view name,
                                                               std::size_t maxBytes) {
    auto text = LoadText(name, maxBytes);
    if (!text) return std::nullopt;
    return std::vector<unsigned char>(text->begin(), text->end());
}

}  // namespace engine
