/*
 * Cuts the text into lines, trims each one and sorts it into accepted names, kept in file order,
 * or the numbers of refused lines. A refused line never stops the parse, so one bad entry costs
 * only itself.
 */
#include "games/memory/rules/PictureList.h"

#include <set>

namespace memory {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}
// Reads `s.front()` unchecked, so the caller must skip empty lines first. Two dots are refused
// anywhere in the name: "a..b" fails just as "../b" does.
bool SafeName(std::string_view s) {
    if (s.front() == '/' || s.front() == '\\') return false;
    if (s.find("..") != std::string_view::npos || s.find(':') != std::string_view::npos)
        return false;
    for (unsigned char c : s)
        if (c < 0x20) return false;
    return true;
}
}  // namespace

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
        if (!SafeName(s) || !seen.insert(std::string(s)).second) {
            out.refusedLines.push_back(line);
            continue;
        }
        out.names.emplace_back(s);
    }
    return out;
}

}  // namespace memory
