/*
 * Turns the text of the shipped lists into checked entries, keeping no state between calls. Both
 * JSON readers go through the same parse and entry steps, which report failure by filling the
 * result's error string, so that string decides whether to go on. The category list is all or
 * nothing, while the icon reader works line by line and can drop a bad icon yet keep the others.
 */
#include "games/wordscramble/rules/CategoryList.h"

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "games/wordscramble/rules/Progress.h"

namespace Hexloom::WordGame {

namespace {

// A category name becomes part of board ids ("<name>_<index>") and of the
// comma-separated save file, so it may hold none of their separators; it is
// not a file name.
bool FitsBoardIds(const std::string& s) {
    if (s.empty()) return false;
    // Without the cast, UTF-8 bytes above 0x7f would be negative where char is signed and be
    // refused as control characters.
    for (char c : s)
        if (c == ',' || c == '_' || c == '"' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// Looser than FitsBoardIds: commas, underscores and an empty string pass.
bool SafeText(const std::string& s) {
    for (char c : s)
        if (c == '"' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// Every nullopt comes with `error` set, which the callers rely on. The name is read but not judged
// here, because the daily pool gets a fixed one; ParseCategoryList checks it.
std::optional<CategoryEntry> ReadEntry(const nlohmann::json& j, std::string& error) {
    if (!j.is_object()) {
        error = "an entry is not an object";
        return std::nullopt;
    }
    CategoryEntry e;
    auto str = [&](const char* key, std::string& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    if (!str("displayName", e.displayName) || !SafeText(e.displayName)) {
        error = "missing or bad \"displayName\"";
        return std::nullopt;
    }
    // Results are ignored on purpose: a missing or non-string value leaves the field empty.
    str("name", e.name);
    str("description", e.description);
    str("icon", e.icon);
    auto count = j.find("levelCount");
    // The type test must come first, since get() throws on a string. The range is tested in 64
    // bits before narrowing: 4294967297 is refused here, whereas a 32-bit int would wrap it to 1.
    if (count == j.end() || !count->is_number_integer() || count->get<int64_t>() < 0 ||
        count->get<int64_t>() > kMaxLevelCount) {
        error = "missing or bad \"levelCount\" for \"" + e.displayName + "\"";
        return std::nullopt;
    }
    e.levelCount = count->get<int>();
    if (!SafeText(e.description) || !SafeText(e.icon)) {
        error = "a double quote or control character in \"" + e.displayName + "\"";
        return std::nullopt;
    }
    return e;
}

nlohmann::json Parse(std::string_view text, std::string& error) {
    // The false turns exceptions off, so bad text yields a discarded value instead of a throw.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) error = "not valid JSON";
    return j;
}

}  // namespace

CategoryListResult ParseCategoryList(std::string_view text) {
    CategoryListResult r;
    nlohmann::json j = Parse(text, r.error);
    if (!r.error.empty()) return r;
    if (!j.is_array()) {
        r.error = "the category list is not an array";
        return r;
    }
    std::set<std::string> names;
    for (const auto& item : j) {
        // ReadEntry writes straight into r.error, so the single test below catches a bad entry, a
        // bad or reserved name and a duplicate alike, and *e is reached only when it holds a
        // value.
        auto e = ReadEntry(item, r.error);
        if (e && (!FitsBoardIds(e->name) || e->name == kDailyPuzzleId))
            r.error = "bad category name \"" + e->name + "\"";
        else if (e && !names.insert(e->name).second)
            r.error = "the category \"" + e->name + "\" is listed twice";
        if (!r.error.empty()) {
            r.categories.clear();
            return r;
        }
        r.categories.push_back(std::move(*e));
    }
    return r;
}

DailyPoolResult ParseDailyPool(std::string_view text) {
    DailyPoolResult r;
    nlohmann::json j = Parse(text, r.error);
    if (!r.error.empty()) return r;
    auto e = ReadEntry(j, r.error);
    if (!e) return r;
    // Overwrites any name in the text, so the pool's board ids keep their fixed prefix.
    e->name = kDailyPuzzleId;
    r.daily = std::move(*e);
    return r;
}

IconSetResult ParseIconSet(std::string_view text) {
    IconSetResult r;
    std::istringstream in{std::string(text)};
    std::string line;
    std::string name;
    std::map<char, uint32_t> colors;
    std::vector<std::string> rows;
    bool inIcon = false, bad = false;
    // Closes the current block, storing the icon or adding an error. It reads name, colors and
    // rows by reference, so it must run before the next block clears them. A block already marked
    // bad adds nothing more.
    auto finish = [&] {
        if (!bad && rows.empty()) r.errors.push_back("icon \"" + name + "\" has no rows");
        if (!bad && !rows.empty()) {
            IconArt art;
            art.height = static_cast<int>(rows.size());
            art.width = static_cast<int>(rows[0].size());
            for (const std::string& row : rows) {
                if (static_cast<int>(row.size()) != art.width) {
                    r.errors.push_back("icon \"" + name + "\" has rows of different widths");
                    return;
                }
                for (char c : row) {
                    if (c == '.') {
                        art.pixels.push_back(0);
                        continue;
                    }
                    // Colours are looked up only once the block closes, so a color line may come
                    // after the rows that use it.
                    auto it = colors.find(c);
                    if (it == colors.end()) {
                        r.errors.push_back("icon \"" + name + "\" uses the colour '" +
                                           std::string(1, c) + "' without a color line");
                        return;
                    }
                    art.pixels.push_back(it->second);
                }
            }
            r.icons[name] = std::move(art);
        }
    };
    while (std::getline(in, line)) {
        // getline keeps the '\r' of a CRLF file, which would stop "end" from matching and make
        // each row one wider.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("icon ", 0) == 0) {
            if (inIcon) {
                r.errors.push_back("icon \"" + name + "\" has no end line");
                finish();
            }
            name = line.substr(5);
            colors.clear();
            rows.clear();
            inIcon = true;
            bad = false;
        } else if (!inIcon) {
            continue;
        } else if (line == "end") {
            finish();
            inIcon = false;
        } else if (line.rfind("color ", 0) == 0) {
            // "color X rrggbb"
            if (line.size() != 14 || line[7] != ' ') {
                r.errors.push_back("icon \"" + name + "\": bad line \"" + line + "\"");
                bad = true;
                continue;
            }
            // The length test leaves exactly six characters from index 8, after the key at 6 and a
            // space at 7.
            unsigned long rgb = 0;
            try {
                size_t used = 0;
                rgb = std::stoul(line.substr(8), &used, 16);
                // stoul stops quietly at the first non-hex character: "c03a2x" gives used == 5.
                // Throwing sends that case to the same handler as text with no digits at all.
                if (used != 6) throw std::invalid_argument("hex");
            } catch (...) {
                r.errors.push_back("icon \"" + name + "\": bad colour \"" + line + "\"");
                bad = true;
                continue;
            }
            // Appends full opacity as the low byte: c03a2b becomes c03a2bff.
            colors[line[6]] = static_cast<uint32_t>(rgb << 8 | 0xff);
        } else {
            rows.push_back(line);
        }
    }
    if (inIcon) {
        r.errors.push_back("icon \"" + name + "\" has no end line");
        finish();
    }
    return r;
}

}  // namespace Hexloom::WordGame
