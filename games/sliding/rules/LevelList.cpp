/*
 * Turns the text of a level list into levels, one content line at a time. A line that fails a
 * check is left out whole and its number is noted, so one bad line does not cost the others. Level
 * indices therefore count accepted lines only.
 */
#include "games/sliding/rules/LevelList.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "base/ContentName.h"
#include "base/Text.h"
#include "games/sliding/rules/SlidingBoard.h"

namespace sliding {

using tovani::base::ContentLines;
using tovani::base::IsSafeContentPath;
using tovani::base::Trim;

const std::string& LevelEntry::Picture(int i) const {
    // With three pictures, i = 5 is cut to 2 and gives morePictures[1], the third picture; a
    // negative i gives the first.
    if (i <= 0 || morePictures.empty()) return picture;
    return morePictures[static_cast<size_t>(std::min(i, PictureCount() - 1) - 1)];
}

LevelList ParseLevelList(std::string_view text) {
    LevelList out;
    ContentLines lines(text);
    for (std::string_view s; lines.Next(s);) {
        const int line = lines.number();
        const size_t space = s.find_first_of(" \t");
        LevelEntry e;
        const std::string_view sizeText = s.substr(0, space);
        // Both results matter: a failed parse leaves e.size at its default 3, which would pass the
        // range test, and "4x" parses as 4 but stops before the x.
        const auto [ptr, ec] =
            std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), e.size);
        std::vector<std::string> names;
        for (std::string_view rest = space == std::string_view::npos ? std::string_view{}
                                                                     : Trim(s.substr(space));
             !rest.empty();) {
            const size_t gap = rest.find_first_of(" \t");
            names.emplace_back(rest.substr(0, gap));
            rest = gap == std::string_view::npos ? std::string_view{} : Trim(rest.substr(gap));
        }
        // all_of is true for an empty list, so a line with no names needs its own test.
        const bool namesOk = !names.empty() &&
                             std::all_of(names.begin(), names.end(),
                                         [](const std::string& n) { return IsSafeContentPath(n); });
        if (ec != std::errc{} || ptr != sizeText.data() + sizeText.size() || e.size < kMinSize ||
            e.size > kMaxSize || !namesOk) {
            out.refusedLines.push_back(line);
            continue;
        }
        e.picture = std::move(names.front());
        e.morePictures.assign(std::make_move_iterator(names.begin() + 1),
                              std::make_move_iterator(names.end()));
        out.levels.push_back(std::move(e));
    }
    return out;
}

}  // namespace sliding
