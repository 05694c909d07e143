// Plain text helpers the content readers share: blank trimming, splitting,
// the lines of a line-based content file, and XML escaping.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The parts of `s` between the separators, empty parts kept: "a,,b" gives
// "a", "", "b", and "" gives one empty part.
inline std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t at = s.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

// Walks the lines of a line-based content file (picture lists, level lists,
// topic and category files), handing out each line that is neither blank nor
// a '#' comment, trimmed, with its 1-based number in the file (blank and
// comment lines count, so a problem can name the line an editor shows).
//
//   ContentLines lines(text);
//   for (std::string_view s; lines.Next(s);) Use(s, lines.number());
class ContentLines {
  public:
    explicit ContentLines(std::string_view text) : rest_(text) {}

    bool Next(std::string_view& line) {
        while (!rest_.empty()) {
            ++number_;
            const size_t end = rest_.find('\n');
            line = Trim(rest_.substr(0, end));
            rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
            if (!line.empty() && line.front() != '#') return true;
        }
        return false;
    }
    // The number of the line Next handed out last.
    int number() const { return number_; }

  private:
    std::string_view rest_;
    int number_ = 0;
};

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
