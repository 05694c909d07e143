// The one rule for a content name that comes from a file we read (a picture
// list, a level list, a question set): it must name something inside its
// folder and nothing else.
//
// A name is one path part: not empty, no "..", no '/', '\\' or ':' (so no
// parent, no absolute path, no drive or stream), and no control character
// (tab, line break, DEL: nothing that breaks a line-based file or a log
// line). A path is one or more names joined by single '/' ("Memory/heart"),
// so no leading, trailing or doubled '/'. Spaces stay allowed: a question set
// saved from a download may use them, and refusing one name refuses its
// whole set. Every shipped name passes (each game's content test reads its
// lists through this rule).
#pragma once

#include <string_view>

namespace tovani::base {

inline bool IsSafeContentName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

inline bool IsSafeContentPath(std::string_view path) {
    for (;;) {
        const size_t slash = path.find('/');
        if (!IsSafeContentName(path.substr(0, slash))) return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

}  // namespace tovani::base
