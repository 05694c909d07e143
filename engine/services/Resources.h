// Content shipped with the app (text files, pictures, level data), read by a
// path relative to the content folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/DataDir.h"

namespace engine {

class Resources {
  public:
    // Chosen by the app from --content-dir; an empty path restores the search:
    // "content/" next to the executable, then "../share/tovani/content", then
    // the source tree's content folder in a development build.
    static void SetContentDir(const std::filesystem::path& dir);
    static std::filesystem::path ContentDir();

    // Finds a resource by name, as given ("WordGameBoardFiles/Fruit_0") or with
    // one of the usual extensions added (.txt .json .xml .csv .bytes .png .jpg).
    // A name that is absolute or contains ".." is refused with an error in the
    // log; a missing resource yields nullopt without a log line.
    static std::optional<std::filesystem::path> Find(std::string_view name);

    static bool Exists(std::string_view name);
    // Files larger than `maxBytes` are refused with an error in the log.
    static std::optional<std::string> LoadText(std::string_view name,
                                               std::size_t maxBytes = kDefaultReadLimit);
    static std::optional<std::vector<unsigned char>> LoadBytes(
        std::string_view name, std::size_t maxBytes = kDefaultReadLimit);
};

}  // namespace engine
