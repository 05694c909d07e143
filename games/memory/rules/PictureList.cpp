#include "games/memory/rules/PictureList.h"

#include <set>

#include "base/ContentName.h"
#include "base/Text.h"

namespace memory {

using tovani::base::ContentLines;
using tovani::base::IsSafeContentPath;

PictureList ParsePictureList(std::string_view text) {
    PictureList out;
    std::set<std::string> seen;
    ContentLines lines(text);
    for (std::string_view s; lines.Next(s);) {
        const int line = lines.number();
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
