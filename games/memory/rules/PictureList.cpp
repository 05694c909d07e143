#include "games/memory/rules/PictureList.h"

#include <set>

#include "base/ContentName.h"
#include "base/Text.h"

namespace memory {

using tovani::base::IsSafeContentPath;
using tovani::base::Trim;

PictureList ParsePictureList(std::string_view text) {
    PictureList out;
    std::set<std::string> seen;
    int line = 0;
    while (!text.empty()) {
        ++line;
        const size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::string_view s = Trim(raw);
        if (s.empty() || s.front() == '#') continue;
        // A picture listed twice would deal two pairs a player cannot tell apart.
        if (!IsSafeContentPath(s) || !seen.insert(std::string(s)).second) {
            out.refusedLines.push_back(line);
            continue;
        }
        out.names.emplace_back(s);
    }
    return out;
}

}  // namespace memory
