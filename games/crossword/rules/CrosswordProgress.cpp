/*
 * Keeps a player's crossword progress in memory and turns it into one JSON text and back. Open
 * hands out the working copy of a puzzle under its key, RecordCompletion takes that copy out of
 * the in-progress map and updates counts and best times, and SaveText writes the maps by hand.
 * LoadText goes the other way: it clears, parses, reloads puzzles through the caller's loader and
 * puts the saved letters back only where the grid still matches. That match rests on
 * PuzzleFingerprint, so changing what it hashes makes entries already saved with a fingerprint
 * stop matching.
 */
#include "games/crossword/rules/CrosswordProgress.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace crossword {

// With sections of 2, 0 and 3 files, {0, 1} has no level 2 in its section, so the search passes
// the empty section 1 and returns {2, 0}.
std::optional<LevelRef> NextLevel(const std::vector<SectionInfo>& sections, LevelRef current) {
    const int count = static_cast<int>(sections.size());
    if (count == 0) return std::nullopt;
    if (current.sectionIndex >= 0 && current.sectionIndex < count &&
        current.levelIndex + 1 <
            static_cast<int>(sections[current.sectionIndex].crosswordFiles.size()))
        return LevelRef{current.sectionIndex, current.levelIndex + 1};
    int s = current.sectionIndex;
    // Taking count steps brings the last one back to the starting section, so a lone section of 3
    // files goes from level 2 to {0, 0}.
    for (int step = 0; step < count; ++step) {
        s = (s + 1) % count;
        // The remainder keeps the sign of a negative index: from -5 with 3 sections, (-5 + 1) % 3
        // is -1, which would index before the vector.
        if (s < 0) s = 0;
        if (!sections[s].crosswordFiles.empty()) return LevelRef{s, 0};
    }
    return std::nullopt;
}

int CrosswordProgress::GetNumCompletedLevels(const std::string& sectionId) const {
    auto it = savedCompletedCount.find(sectionId);
    return it == savedCompletedCount.end() ? 0 : it->second;
}

float CrosswordProgress::BestTime(const std::string& key) const {
    auto it = savedCompletedTimes.find(key);
    return it == savedCompletedTimes.end() ? 0.f : it->second;
}

// The key comes from the puzzle itself, and when a saved copy exists the one passed in is simply
// dropped. A null pointer under the key counts as no copy and is overwritten.
std::shared_ptr<Crossword> CrosswordProgress::Open(Crossword fresh) {
    const std::string key = CrosswordKey(fresh);
    savedActiveCrosswordKey = key;
    auto it = savedCrosswords.find(key);
    if (it != savedCrosswords.end() && it->second) return it->second;
    auto made = std::make_shared<Crossword>(std::move(fresh));
    savedCrosswords[key] = made;
    return made;
}

// Whether this is a first completion is read from the best times, not from the count. With 80
// stored, a second finish at 95 changes neither the time nor the count, and one at 70 changes only
// the time.
void CrosswordProgress::RecordCompletion(const Crossword& c) {
    const std::string key = CrosswordKey(c);
    auto time = savedCompletedTimes.find(key);
    const bool firstTime = time == savedCompletedTimes.end();
    if (firstTime || time->second > c.timer) savedCompletedTimes[key] = c.timer;
    int& count = savedCompletedCount[c.sectionUniqueId];
    if (firstTime) ++count;
    // The argument may be the very object this map holds, and erasing can then destroy it.
    // Everything needed from c is read before this point.
    savedCrosswords.erase(key);
    savedActiveCrosswordKey.clear();
}

// LoadText calls this first and looks keys up in earlierFingerprints afterwards, which is why that
// map is not emptied here.
void CrosswordProgress::Clear() {
    setAsideCrosswords.clear();
    savedCrosswords.clear();
    savedCompletedCount.clear();
    savedCompletedTimes.clear();
    savedActiveCrosswordKey.clear();
}

// The hashed bytes are the size in decimal, then the rows, each part ended by a newline. A grid of
// size 2 with rows "a", block and "b", "c" is hashed as 2, newline, a#, newline, bc, newline.
// Letters the player typed play no part, so the result stays the same while the puzzle is being
// solved.
std::string PuzzleFingerprint(const Crossword& c) {
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](unsigned char byte) {
        h ^= byte;
        // Unsigned multiplication wraps at 64 bits, which the hash depends on; a signed type would
        // overflow with undefined behaviour.
        h *= 1099511628211ull;
    };
    for (char ch : std::to_string(c.size)) mix(static_cast<unsigned char>(ch));
    mix('\n');
    for (const auto& row : c.cells) {
        for (const CrosswordCell& cell : row)
            mix(cell.isBlock ? '#' : static_cast<unsigned char>(cell.correctCharacter & 0xFF));
        mix('\n');
    }
    // Sixteen digits and the terminating null. The zero padding keeps the length fixed, which the
    // 16-character test in ParseFingerprintList expects.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

std::map<std::string, std::string> ParseFingerprintList(std::string_view text,
                                                        std::vector<std::string>& problems) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    int lineNo = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // For a last line without a newline this lands one past the end of the text, which ends
        // the loop.
        start = end + 1;
        // Counted before blank and comment lines are passed over, so the number in a message is
        // the real line of the text.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const size_t tab = line.find('\t');
        // A line without a tab gets an empty key and so fails the check below.
        const std::string_view key = line.substr(0, tab == std::string_view::npos ? 0 : tab);
        const std::string_view print =
            tab == std::string_view::npos ? std::string_view{} : line.substr(tab + 1);
        // Upper-case digits are refused because LoadText compares fingerprints as text and
        // PuzzleFingerprint writes lower case.
        const bool hex = print.size() == 16 && print.find_first_not_of("0123456789abcdef") ==
                                                   std::string_view::npos;
        if (key.empty() || !hex) {
            problems.push_back("[Crossword] earlier puzzle list line " + std::to_string(lineNo) +
                               " is not \"key<tab>fingerprint\"; left out");
            continue;
        }
        // When a key is listed twice, the later line wins.
        out[std::string(key)] = std::string(print);
    }
    return out;
}

std::string FormatSaveFloat(float value) {
    // JSON has no way to write infinity or NaN, so these are saved as 0.
    if (!std::isfinite(value)) value = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    std::string s = buf;
    // 3 prints as "3" and becomes "3.0". A large value such as 1e+09 already has an exponent and
    // is left alone, since a suffix after it would not be a number.
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

namespace {

// A JSON string. Shipped ids and keys hold no quote or backslash, so this
// writes them exactly as they are; anything else is escaped rather than
// allowed to break the file.
void AppendString(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // The cast matters where char is signed: bytes of 0x80 and above would be negative,
            // pass the test as control characters and be escaped instead of copied through.
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Each letter adds "row,col,letter,", and the final comma is dropped at the end. An a at (0, 2)
// and a b at (1, 0) give "0,2,a,1,0,b", the form ApplyLetters splits again.
std::string SetCharactersText(const Crossword& c) {
    std::string out;
    for (const auto& row : c.cells)
        for (const CrosswordCell& cell : row) {
            if (cell.isBlock || cell.setCharacter == 0) continue;
            out += std::to_string(cell.thisPos.rowIndex) + "," +
                   std::to_string(cell.thisPos.colIndex) + "," +
                   static_cast<char>(cell.setCharacter) + ",";
        }
    if (!out.empty()) out.pop_back();
    return out;
}

}  // namespace

// The maps are walked in key order, so the same progress gives the same text each time.
std::string CrosswordProgress::SaveText() const {
    std::string out = "{\"savedCrosswords\":[";
    bool first = true;
    for (const auto& [key, c] : savedCrosswords) {
        // Passed over before the comma is handled, so a null entry leaves no stray comma in the
        // array.
        if (!c) continue;
        if (!first) out += ',';
        first = false;
        out += "{\"key\":";
        AppendString(out, key);
        out += ",\"showIncorrect\":";
        out += c->showIncorrect ? "true" : "false";
        out += ",\"timer\":" + FormatSaveFloat(c->timer);
        out += ",\"completed\":";
        out += c->completed ? "true" : "false";
        out += ",\"sectionUniqueId\":";
        AppendString(out, c->sectionUniqueId);
        out += ",\"levelIndex\":" + std::to_string(c->levelIndex);
        out += ",\"setCharacters\":";
        AppendString(out, SetCharactersText(*c));
        out += ",\"puzzle\":";
        AppendString(out, PuzzleFingerprint(*c));
        out += '}';
    }
    out += "],\"savedCompletedCount\":[";
    first = true;
    for (const auto& [key, count] : savedCompletedCount) {
        if (!first) out += ',';
        first = false;
        out += "{\"key\":";
        AppendString(out, key);
        out += ",\"count\":" + std::to_string(count) + "}";
    }
    out += "],\"savedCompletedTimes\":[";
    first = true;
    for (const auto& [key, time] : savedCompletedTimes) {
        if (!first) out += ',';
        first = false;
        out += "{\"key\":";
        AppendString(out, key);
        out += ",\"time\":" + FormatSaveFloat(time) + "}";
    }
    out += "],\"savedActiveCrosswordKey\":";
    AppendString(out, savedActiveCrosswordKey);
    if (!setAsideCrosswords.empty()) {
        out += ",\"setAsideCrosswords\":[";
        // These entries are already JSON text and are pasted in as they are; AppendString would
        // turn them into quoted strings, which LoadText does not take back.
        for (size_t i = 0; i < setAsideCrosswords.size(); ++i)
            out += (i ? "," : "") + setAsideCrosswords[i];
        out += ']';
    }
    out += '}';
    return out;
}

namespace {

using nlohmann::json;

const json& Array(const json& root, const char* key) {
    // Static, so the reference returned for a missing or mistyped array stays valid while the
    // caller loops over it.
    static const json kEmptyArray = json::array();
    auto it = root.find(key);
    return it != root.end() && it->is_array() ? *it : kEmptyArray;
}

// On failure out keeps its value, so callers set their default beforehand.
bool GetString(const json& o, const char* key, std::string& out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Whole numbers written as floats are taken too: 3.0 reads as 3, while 3.5 is refused.
bool GetInt(const json& o, const char* key, int& out) {
    auto it = o.find(key);
    if (it == o.end()) return false;
    if (it->is_number_integer()) {
        const auto v = it->get<long long>();
        if (v < -2147483647LL || v > 2147483647LL) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (it->is_number_float()) {
        const double d = it->get<double>();
        // The range is tested before the cast because converting a double that does not fit an int
        // is undefined.
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 2147483647.0) return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

// Negative times and those above 1e9 are refused along with non-finite ones, and out is then left
// as it was.
bool GetTime(const json& o, const char* key, float& out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number()) return false;
    const double d = it->get<double>();
    if (!std::isfinite(d) || d < 0 || d > 1e9) return false;
    out = static_cast<float>(d);
    return true;
}

bool GetBool(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() && it->get<bool>();
}

// The result points into the caller's vector and is valid only while that vector is unchanged.
const SectionInfo* FindSection(const std::vector<SectionInfo>& sections, const std::string& id) {
    for (const SectionInfo& s : sections)
        if (s.uniqueId == id) return &s;
    return nullptr;
}

// "r,c,l,r,c,l": letters into the crossword; bad triples are skipped. False
// (and nothing changed) when `mustFit` and a letter names a block or a cell
// outside the grid: the letters were typed into another grid.
bool ApplyLetters(Crossword& c, const std::string& text, const std::string& key, bool mustFit,
                  std::vector<std::string>& problems) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty parts are kept, so the groups of three stay aligned: "0,1,,2,3,b" loses only its first
    // letter.
    while (true) {
        size_t at = text.find(',', start);
        parts.push_back(
            text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    int skipped = 0;
    // The whole part has to be a number. "3x", an empty part and a value too large for int all
    // give -1, which is never inside the grid.
    auto number = [](const std::string& s) {
        int v = -1;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        return ec == std::errc() && p == s.data() + s.size() ? v : -1;
    };
    // A separate pass before any write, so that a refusal leaves the crossword untouched.
    // Coordinates that do not parse are let through here and counted as skipped in the second
    // pass.
    if (mustFit)
        for (size_t i = 0; i + 3 <= parts.size(); i += 3) {
            const Pos p{number(parts[i]), number(parts[i + 1])};
            if (p.rowIndex >= 0 && p.colIndex >= 0 && (!c.Inside(p) || c.at(p).isBlock))
                return false;
        }
    for (size_t i = 0; i + 3 <= parts.size(); i += 3) {
        const int r = number(parts[i]), col = number(parts[i + 1]);
        const std::string& letter = parts[i + 2];
        const Pos p{r, col};
        char ch = letter.empty() ? 0 : letter[0];
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        if (!c.Inside(p) || c.at(p).isBlock || ch < 'a' || ch > 'z') {
            ++skipped;
            continue;
        }
        c.at(p).setCharacter = static_cast<char16_t>(ch);
    }
    // Leftover parts count as one skipped letter: "0,1,a,2" places the a and reports one.
    if (parts.size() % 3 != 0) ++skipped;
    if (skipped)
        problems.push_back("[Crossword] " + key + ": skipped " + std::to_string(skipped) +
                           " saved letters that name no cell of the grid");
    return true;
}

}  // namespace

LoadStatus CrosswordProgress::LoadText(std::string_view text,
                                       const std::vector<SectionInfo>& sections,
                                       const CrosswordLoader& load,
                                       std::vector<std::string>& problems) {
    // Done before parsing, so a corrupt text leaves empty progress rather than the previous one.
    Clear();
    json root = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back("[Crossword] the save file is not a JSON object");
        return LoadStatus::Corrupt;
    }
    // Taken as written for now; it can be checked only after the saved crosswords are in.
    GetString(root, "savedActiveCrosswordKey", savedActiveCrosswordKey);

    int index = 0;
    for (const json& e : Array(root, "savedCrosswords")) {
        const std::string where = "[Crossword] saved crossword " + std::to_string(index++) + ": ";
        std::string sectionId;
        int level = -1;
        if (!e.is_object() || !GetString(e, "sectionUniqueId", sectionId) ||
            !GetInt(e, "levelIndex", level)) {
            problems.push_back(where + "skipped, no section id or level index");
            continue;
        }
        const SectionInfo* section = FindSection(sections, sectionId);
        if (!section) {
            problems.push_back(where + "skipped, no section \"" + sectionId + "\"");
            continue;
        }
        // The loader is thus called only with an index that the section has.
        if (level < 0 || level >= static_cast<int>(section->crosswordFiles.size())) {
            problems.push_back(where + "skipped, section \"" + sectionId + "\" has no level " +
                               std::to_string(level));
            continue;
        }
        // Calling an empty std::function throws, so a missing loader is treated like a puzzle that
        // does not load.
        std::optional<Crossword> c = load ? load(*section, level) : std::nullopt;
        if (!c) {
            problems.push_back(where + "skipped, its puzzle file does not load");
            continue;
        }
        // Entries are stored under the key built from section and level. A different key in the
        // text is reported but not used.
        const std::string key = CrosswordKey(sectionId, level);
        std::string savedKey;
        if (GetString(e, "key", savedKey) && savedKey != key)
            problems.push_back(where + "key \"" + savedKey + "\" read as \"" + key + "\"");
        // The letters go only onto the grid they were typed into.
        std::string fingerprint, letters;
        GetString(e, "setCharacters", letters);
        bool known = GetString(e, "puzzle", fingerprint);
        if (!known)
            if (auto earlier = earlierFingerprints.find(key); earlier != earlierFingerprints.end()) {
                fingerprint = earlier->second;
                known = true;
            }
        // A known fingerprint decides alone, even for an entry without letters. With none known
        // the entry fits so far, and ApplyLetters decides by requiring every readable position to
        // be a white cell.
        bool fits = !known || fingerprint == PuzzleFingerprint(*c);
        if (fits && !letters.empty()) fits = ApplyLetters(*c, letters, key, !known, problems);
        if (!fits) {
            // The replace handler makes dump substitute invalid UTF-8 instead of throwing.
            setAsideCrosswords.push_back(e.dump(-1, ' ', false, json::error_handler_t::replace));
            problems.push_back(where + key + " was saved on a puzzle that has changed since; " +
                               "its letters are set aside in the save file and it starts fresh");
            continue;
        }
        c->showIncorrect = GetBool(e, "showIncorrect");
        c->completed = GetBool(e, "completed");
        if (!GetTime(e, "timer", c->timer)) c->timer = 0;
        // A later entry for the same section and level replaces an earlier one.
        savedCrosswords[key] = std::make_shared<Crossword>(std::move(*c));
    }
    // Entries set aside before are kept as they were.
    for (const json& e : Array(root, "setAsideCrosswords"))
        if (e.is_object())
            setAsideCrosswords.push_back(e.dump(-1, ' ', false, json::error_handler_t::replace));
    for (const json& e : Array(root, "savedCompletedCount")) {
        std::string key;
        int count = 0;
        if (!e.is_object() || !GetString(e, "key", key) || !GetInt(e, "count", count) ||
            count < 0) {
            problems.push_back("[Crossword] skipped a completed count without a key or count");
            continue;
        }
        // The section may have fewer files than when the count was saved: 12 saved with 10 files
        // left becomes 10. Counts of unknown sections are kept as they are.
        if (const SectionInfo* s = FindSection(sections, key))
            count = std::min(count, static_cast<int>(s->crosswordFiles.size()));
        savedCompletedCount[key] = count;
    }
    for (const json& e : Array(root, "savedCompletedTimes")) {
        std::string key;
        float time = 0;
        if (!e.is_object() || !GetString(e, "key", key) || !GetTime(e, "time", time)) {
            problems.push_back("[Crossword] skipped a best time without a key or time");
            continue;
        }
        savedCompletedTimes[key] = time;
    }
    // The crossword may have been skipped or set aside above, and the key would then lead to
    // nothing saved.
    if (!savedActiveCrosswordKey.empty() && !savedCrosswords.count(savedActiveCrosswordKey)) {
        problems.push_back("[Crossword] the last crossword \"" + savedActiveCrosswordKey +
                           "\" is not among the saved ones; Continue is off");
        savedActiveCrosswordKey.clear();
    }
    return LoadStatus::Loaded;
}

}  // namespace crossword
