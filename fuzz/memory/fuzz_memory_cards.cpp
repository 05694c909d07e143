// Feeds any text to the Memory card-list reader: it must never crash, and
// every name it keeps must be non-empty, kept once, and unable to reach
// outside the content folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "games/memory/rules/PictureList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const memory::PictureList list = memory::ParsePictureList(text);
    std::set<std::string> seen;
    for (const std::string& name : list.names) {
        if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos)
            std::abort();
        if (!seen.insert(name).second) std::abort();
    }
    return 0;
}
