/*
 * Converts the game's save data to text and rebuilds it from parsed JSON. Writing first builds a
 * SaveValue tree, which Write then walks recursively into one string. Reading goes through the
 * Int, String and Array helpers, which replace missing or mistyped members with defaults, so a
 * damaged field does not stop the load. Each board is then validated before it joins the result.
 * The key names in the writing and reading functions must stay identical, including their
 * capitals, or a value silently reads back as its default.
 */
#include "games/wordscramble/rules/SaveFile.h"

#include <cstdint>
#include <optional>

namespace Hexloom::WordGame {

namespace {

// The visitor has one overload per alternative of the variant, and the list and map overloads call
// Write again for their children. A map with key a holding the list 1, true comes out as
// {"a":[1,True]}. A new alternative in SaveValue needs an overload here.
void Write(const SaveValue& v, std::string& out) {
    struct Visitor {
        std::string& out;
        void operator()(int i) const { out += std::to_string(i); }
        void operator()(bool b) const { out += b ? "True" : "False"; }
        void operator()(const std::string& s) const {
            out += '"';
            out += s;
            out += '"';
        }
        void operator()(const SaveValue::List& list) const {
            out += '[';
            for (size_t i = 0; i < list.size(); ++i) {
                if (i) out += ',';
                Write(list[i], out);
            }
            out += ']';
        }
        void operator()(const SaveValue::Map& map) const {
            out += '{';
            for (size_t i = 0; i < map.size(); ++i) {
                if (i) out += ',';
                out += '"';
                out += map[i].first;
                out += "\":";
                Write(map[i].second, out);
            }
            out += '}';
        }
    };
    std::visit(Visitor{out}, v.value);
}

// Returns a reference into node, so node must outlive the result. The fallback is static for the
// same reason: a local null would be gone once the function returned.
const nlohmann::json& Member(const nlohmann::json& node, const char* key) {
    static const nlohmann::json kNull;
    if (!node.is_object()) return kNull;
    auto it = node.find(key);
    return it == node.end() ? kNull : *it;
}

// Whole numbers are accepted in either notation: 3 and 3.0 both give 3, while 3.5, text and values
// outside the int range give 0.
int Int(const nlohmann::json& node, const char* key) {
    const nlohmann::json& v = Member(node, key);
    if (v.is_number_integer()) {
        // Reading 64 bits first lets the range check see the real value; narrowed straight away,
        // 4294967297 would turn into 1.
        auto i = v.get<int64_t>();
        if (i < INT32_MIN || i > INT32_MAX) return 0;
        return static_cast<int>(i);
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The range tests must run before the cast, because casting a double that does not fit an
        // int is undefined behaviour. NaN fails them as well.
        if (d >= INT32_MIN && d <= INT32_MAX && d == static_cast<int>(d))
            return static_cast<int>(d);
    }
    return 0;
}

std::string String(const nlohmann::json& node, const char* key) {
    const nlohmann::json& v = Member(node, key);
    return v.is_string() ? v.get<std::string>() : std::string();
}

// Falls back to a shared empty array, so the loops over the result run zero times when the key is
// missing or holds another type.
const nlohmann::json& Array(const nlohmann::json& node, const char* key) {
    static const nlohmann::json kEmpty = nlohmann::json::array();
    const nlohmann::json& v = Member(node, key);
    return v.is_array() ? v : kEmpty;
}

// "3,1" -> (3, 1); anything else -> nullopt.
std::optional<std::pair<int, int>> ParsePair(const std::string& s) {
    size_t comma = s.find(',');
    if (comma == std::string::npos) return std::nullopt;
    try {
        size_t used = 0;
        int a = std::stoi(s.substr(0, comma), &used);
        // stoi stops at the first character it can't use, so the count of used characters must
        // equal the length of the part. This rejects "3x,1", and the same test below rejects
        // "3,1,2", whose second part is "1,2".
        if (used != comma) return std::nullopt;
        std::string rest = s.substr(comma + 1);
        int b = std::stoi(rest, &used);
        if (used != rest.size()) return std::nullopt;
        return std::pair{a, b};
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

std::string ConvertToJsonString(const SaveValue& value) {
    std::string out;
    Write(value, out);
    return out;
}

SaveValue ConvertBoardStateToJson(const BoardState& s) {
    SaveValue::List words, found, states, letters, hints;
    for (const std::string& w : s.words) words.emplace_back(w);
    for (bool f : s.foundWords) found.emplace_back(f);
    for (TileState t : s.tileStates) states.emplace_back(static_cast<int>(t));
    // An empty cell becomes a string of length one holding the zero character, not an empty
    // string, so the list keeps one entry per cell.
    for (char c : s.tileLetters) letters.emplace_back(std::string(1, c));
    // The pair is stored as text such as "0,1", the form ParsePair reads back.
    for (auto [w, l] : s.hintLettersShown)
        hints.emplace_back(std::to_string(w) + "," + std::to_string(l));
    return SaveValue::Map{
        {"wordBoardId", s.wordBoardId},      {"wordBoardSize", s.wordBoardSize},
        {"nextHintIndex", s.nextHintIndex},  {"words", std::move(words)},
        {"foundWords", std::move(found)},    {"tileStates", std::move(states)},
        {"tileLetters", std::move(letters)}, {"hintLetters", std::move(hints)},
    };
}

std::string WriteSaveText(const SaveData& d) {
    SaveValue::List states, completed;
    for (const BoardState& s : d.savedBoardStates) states.push_back(ConvertBoardStateToJson(s));
    for (const std::string& id : d.completedLevels) completed.emplace_back(id);
    return ConvertToJsonString(SaveValue::Map{
        {"currentHints", d.currentHints},
        {"activeCategory", d.activeCategory},
        {"activeLevelIndex", d.activeLevelIndex},
        {"ActiveDailyPuzzleIndex", d.activeDailyPuzzleIndex},
        {"NextDailyPuzzleAt", d.nextDailyPuzzleAt},
        {"savedBoardStates", std::move(states)},
        {"completedLevels", std::move(completed)},
    });
}

BoardState CreateBoardStateFromJson(const nlohmann::json& node) {
    BoardState s;
    s.wordBoardId = String(node, "wordBoardId");
    s.wordBoardSize = Int(node, "wordBoardSize");
    s.nextHintIndex = Int(node, "nextHintIndex");
    // An entry of the wrong type is kept as an empty word rather than skipped, since foundWords
    // and the hints refer to words by position and would shift otherwise.
    for (const auto& w : Array(node, "words"))
        s.words.push_back(w.is_string() ? w.get<std::string>() : "");
    for (const auto& f : Array(node, "foundWords"))
        s.foundWords.push_back(f.is_boolean() && f.get<bool>());
    for (const auto& t : Array(node, "tileStates")) {
        int v = t.is_number_integer() ? t.get<int>() : -1;
        // Anything but 0, 1 or 2 is kept as an invalid state so that validation drops it.
        s.tileStates.push_back(static_cast<TileState>(v >= 0 && v <= 2 ? v : -1));
    }
    for (const auto& l : Array(node, "tileLetters")) {
        std::string text = l.is_string() ? l.get<std::string>() : std::string();
        // The size is counted in bytes, so a letter that takes several bytes in UTF-8 also reads
        // as no letter.
        s.tileLetters.push_back(text.size() == 1 ? text[0] : '\0');
    }
    for (const auto& h : Array(node, "hintLetters")) {
        auto pair = h.is_string() ? ParsePair(h.get<std::string>()) : std::nullopt;
        // An unreadable pair is kept out of range so that validation drops the state.
        s.hintLettersShown.push_back(pair.value_or(std::pair{-1, -1}));
    }
    return s;
}

SaveData ReadSaveData(const nlohmann::json& root, std::vector<std::string>* problems) {
    SaveData d;
    if (!root.is_object()) {
        if (problems) problems->push_back("the save file is not an object");
        return d;
    }
    d.currentHints = Int(root, "currentHints");
    d.activeCategory = String(root, "activeCategory");
    d.activeLevelIndex = Int(root, "activeLevelIndex");
    d.activeDailyPuzzleIndex = Int(root, "ActiveDailyPuzzleIndex");
    d.nextDailyPuzzleAt = String(root, "NextDailyPuzzleAt");
    for (const auto& node : Array(root, "savedBoardStates")) {
        BoardState s = CreateBoardStateFromJson(node);
        std::string why;
        // Validation runs before the search for duplicates, so a broken later entry can't replace
        // a good earlier one with the same id.
        if (!ValidateBoardState(s, &why)) {
            if (problems)
                problems->push_back("dropped the saved board \"" + s.wordBoardId + "\": " + why);
            continue;
        }
        // A replacement takes over the earlier entry's position: boards A, B and a second A load
        // as the second A, then B.
        bool replaced = false;
        for (BoardState& existing : d.savedBoardStates)
            if (existing.wordBoardId == s.wordBoardId) {
                existing = s;  // entered under its id: a later entry wins
                replaced = true;
            }
        if (!replaced) d.savedBoardStates.push_back(std::move(s));
    }
    // Entries that are not strings are skipped without a problem line.
    for (const auto& id : Array(root, "completedLevels"))
        if (id.is_string()) d.completedLevels.push_back(id.get<std::string>());
    return d;
}

}  // namespace Hexloom::WordGame
