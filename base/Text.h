// Plain text helpers the content readers share: blank trimming and XML
// escaping.
#pragma once

#include <string>
#include <string_view>

namespace tovani::base {

// The ASCII blanks: space, tab, line feed, vertical tab, form feed, return.
inline constexpr std::string_view kBlanks = " \t\n\v\f\r";

// `s` without blanks at either end.
inline std::string_view Trim(std::string_view s) {
    const size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(kBlanks) - b + 1);
}
// The same, as a string of its own.
inline std::string Trimmed(std::string_view s) {
    return std::string(Trim(s));
}

// Escapes the five characters XML reserves (& < > " ') so a text is safe
// both between tags and inside a quoted attribute.
inline std::string XmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace tovani::base
