/*
 * Turns one line of level JSON into a checked Level, and a Level back into such a line. ReadLevel
 * runs its checks in a fixed order: nesting depth, syntax, shape, nodes, links, path, then extent.
 * Later steps lean on earlier ones, as links and path stops are tested against the node count and
 * path steps are looked up among the links already read. The first check that fails returns
 * through Refuse, so a partly built level is never handed out.
 */
#include "games/energylink/rules/Level.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

namespace energylink {

namespace {

using nlohmann::json;

// Level lines nest three deep; anything much deeper is refused before the
// parser sees it, so a hostile line cannot exhaust the stack.
constexpr int kMaxDepth = 8;

// Counts open brackets without parsing. Brackets inside strings are skipped, as they do not nest.
// A normal line such as [[[1,0,0]... reaches depth 3; the ninth bracket open at once is refused.
bool TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// An integer given as a JSON integer, a whole float, or a string holding an
// integer ("7", " 7").
std::optional<int> ReadInt(const json& v) {
    if (v.is_number_integer()) {
        // The parser stores non-negative integers as unsigned. They are range-checked in 64 bits
        // before the cast, since a huge value read as signed or narrowed first could wrap into a
        // plausible node number.
        if (v.is_number_unsigned()) {
            auto u = v.get<std::uint64_t>();
            if (u > 1000000) return std::nullopt;
            return static_cast<int>(u);
        }
        auto i = v.get<std::int64_t>();
        if (i < -1000000 || i > 1000000) return std::nullopt;
        return static_cast<int>(i);
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // 7.0 passes and 7.5 does not. The range test has to come before the cast, because
        // converting a double that does not fit an int is undefined.
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 1000000) return std::nullopt;
        return static_cast<int>(d);
    }
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        std::size_t b = s.find_first_not_of(" \t");
        std::size_t e = s.find_last_not_of(" \t");
        if (b == std::string::npos) return std::nullopt;
        int out = 0;
        const char* first = s.data() + b;
        const char* last = s.data() + e + 1;
        auto [p, ec] = std::from_chars(first, last, out);
        // from_chars stops at the first character it cannot use, so "7a" parses as 7 with p short
        // of last and is refused here.
        if (ec != std::errc() || p != last) return std::nullopt;
        return out;
    }
    return std::nullopt;
}

// A coordinate given as a JSON number or a string holding one.
std::optional<float> ReadCoordinate(const json& v) {
    double d = 0;
    if (v.is_number()) {
        d = v.get<double>();
    } else if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s.empty() || s.size() > 64) return std::nullopt;
        char* end = nullptr;
        // strtod steps over leading white space itself, so only trailing blanks are left for the
        // loop below.
        d = std::strtod(s.c_str(), &end);
        while (end && (*end == ' ' || *end == '\t')) ++end;
        if (end == s.c_str() || !end || *end != '\0') return std::nullopt;
    } else {
        return std::nullopt;
    }
    // strtod also accepts "inf" and "nan". NaN needs the isfinite test, as it compares false with
    // the limit and would slip past it.
    if (!std::isfinite(d) || std::fabs(d) > kMaxCoordinate) return std::nullopt;
    return static_cast<float>(d);
}

LevelRead Refuse(std::string why) {
    LevelRead r;
    r.error = std::move(why);
    return r;
}

}  // namespace

// Links have no direction here. ReadLevel admits each pair of nodes once, so in a level it returns
// the first match is the only one.
int Level::FindLink(int a, int b) const {
    for (std::size_t i = 0; i < links.size(); ++i) {
        const LevelLink& l = links[i];
        if ((l.a == a && l.b == b) || (l.a == b && l.b == a)) return static_cast<int>(i);
    }
    return -1;
}

LevelRead ReadLevel(std::string_view line) {
    if (TooDeep(line)) return Refuse("nested too deeply");
    // The last argument turns exceptions off: a syntax error comes back as a discarded value,
    // tested next.
    json doc = json::parse(line.begin(), line.end(), nullptr, false);
    if (doc.is_discarded()) return Refuse("not valid JSON");
    // Entries after the third are ignored.
    if (!doc.is_array() || doc.size() < 3) return Refuse("not an array of nodes, links and path");
    const json& nodes = doc[0];
    const json& links = doc[1];
    const json& path = doc[2];
    if (!nodes.is_array() || !links.is_array() || !path.is_array())
        return Refuse("nodes, links or path is not an array");
    if (nodes.size() < 2) return Refuse("fewer than two nodes");
    if (nodes.size() > static_cast<std::size_t>(kMaxNodes)) return Refuse("too many nodes");
    if (links.empty()) return Refuse("no links");
    if (links.size() > static_cast<std::size_t>(kMaxLinks)) return Refuse("too many links");

    Level level;
    const int n = static_cast<int>(nodes.size());
    for (int i = 0; i < n; ++i) {
        const json& e = nodes[i];
        const std::string where = "node entry " + std::to_string(i + 1);
        if (!e.is_array() || e.size() != 3) return Refuse(where + " is not [number, x, y]");
        auto number = ReadInt(e[0]);
        if (!number) return Refuse(where + " has no node number");
        // Numbers must follow list order, so node k sits at nodes[k - 1] and a plain range check
        // tells whether a link or path stop names a real node.
        if (*number != i + 1) return Refuse(where + " is numbered " + std::to_string(*number));
        auto x = ReadCoordinate(e[1]);
        auto y = ReadCoordinate(e[2]);
        if (!x || !y) return Refuse(where + " has no numeric position");
        level.nodes.push_back({*number, *x, *y});
    }

    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const json& e = links[i];
        const std::string where = "link entry " + std::to_string(i + 1);
        if (!e.is_array() || e.size() < 2) return Refuse(where + " is not [a, b]");
        auto a = ReadInt(e[0]);
        auto b = ReadInt(e[1]);
        if (!a || !b) return Refuse(where + " has a node that is not a number");
        if (*a < 1 || *a > n || *b < 1 || *b > n) return Refuse(where + " names a missing node");
        if (*a == *b) return Refuse(where + " joins a node to itself");
        LevelLink link{*a, *b};
        // Storing the lower number first makes [1,3] and [3,1] the same pair, so a line repeated
        // in reverse is caught too.
        if (!seen.insert({link.Low(), link.High()}).second)
            return Refuse(where + " repeats a line");
        level.links.push_back(link);
    }

    // A walk over 5 links has 6 stops. This count is half of the proof that every link is traced;
    // the loop over used is the other half.
    if (path.size() != links.size() + 1)
        return Refuse("the path has " + std::to_string(path.size()) + " stops for " +
                      std::to_string(links.size()) + " links");
    for (std::size_t i = 0; i < path.size(); ++i) {
        auto k = ReadInt(path[i]);
        if (!k || *k < 1 || *k > n)
            return Refuse("path stop " + std::to_string(i + 1) + " names a missing node");
        level.path.push_back(*k);
    }
    std::vector<bool> used(level.links.size(), false);
    for (std::size_t i = 0; i + 1 < level.path.size(); ++i) {
        int l = level.FindLink(level.path[i], level.path[i + 1]);
        // The -1 for a missing link must be ruled out before l indexes used.
        if (l < 0) return Refuse("path step " + std::to_string(i + 1) + " follows no link");
        if (used[l]) return Refuse("path step " + std::to_string(i + 1) + " traces a line twice");
        used[l] = true;
    }
    // With as many steps as links and no line twice, every link is traced.
    float minx = level.nodes[0].x, maxx = minx, miny = level.nodes[0].y, maxy = miny;
    for (const LevelNode& node : level.nodes) {
        minx = std::min(minx, node.x);
        maxx = std::max(maxx, node.x);
        miny = std::min(miny, node.y);
        maxy = std::max(maxy, node.y);
    }
    // This measures extent, not position: x from 700 to 1200 spans 500 and passes.
    if (maxx - minx > kBoardUnits || maxy - miny > kBoardUnits)
        return Refuse("too wide for the board");
    LevelRead r;
    r.level = std::move(level);
    return r;
}

// The views point into text, so the caller must keep it alive and unchanged while using them.
// Blank lines in the middle are kept, so each line's index still matches its place in the file.
// Empty text gives no lines.
std::vector<std::string_view> SplitLevelFile(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            // After a final line feed start equals the size, and nothing is added.
            if (start < text.size()) {
                std::string_view last = text.substr(start);
                if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
                lines.push_back(last);
            }
            break;
        }
        std::string_view l = text.substr(start, end - start);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lines.push_back(l);
        start = end + 1;
    }
    return lines;
}

std::string WriteLevel(const Level& level) {
    auto coord = [](float v) {
        char buf[32];
        // Rounding comes before the whole-number test, so 12.04 becomes 12.0 and prints as 12,
        // while 12.34 prints as 12.3.
        double r = std::round(v * 10.0) / 10.0;
        if (r == std::floor(r))
            std::snprintf(buf, sizeof buf, "%.0f", r);
        else
            std::snprintf(buf, sizeof buf, "%.1f", r);
        return std::string(buf);
    };
    std::string out = "[[";
    for (std::size_t i = 0; i < level.nodes.size(); ++i) {
        const LevelNode& n = level.nodes[i];
        if (i) out += ',';
        out += '[' + std::to_string(n.number) + ',' + coord(n.x) + ',' + coord(n.y) + ']';
    }
    out += "],[";
    for (std::size_t i = 0; i < level.links.size(); ++i) {
        if (i) out += ',';
        out +=
            '[' + std::to_string(level.links[i].a) + ',' + std::to_string(level.links[i].b) + ']';
    }
    out += "],[";
    for (std::size_t i = 0; i < level.path.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(level.path[i]);
    }
    out += "]]";
    return out;
}

// With 260 levels, -5 becomes 0 and 300 becomes 259.
int ClampLevelIndex(int index) {
    return std::clamp(index, 0, kTotalLevels - 1);
}

}  // namespace energylink
