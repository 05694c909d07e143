// Feeds any text to the sliding puzzle level-list reader: it must never
// crash, and every level it keeps must have a size the board accepts and
// picture names (one or more) that cannot reach outside the content folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/sliding/rules/LevelList.h"
#include "games/sliding/rules/SlidingBoard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const sliding::LevelList list = sliding::ParseLevelList(text);
    for (const sliding::LevelEntry& e : list.levels) {
        if (e.size < sliding::kMinSize || e.size > sliding::kMaxSize) std::abort();
        for (int i = 0; i < e.PictureCount(); ++i) {
            const std::string& name = e.Picture(i);
            if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos ||
                name.find(' ') != std::string::npos)
                std::abort();
        }
    }
    return 0;
}
