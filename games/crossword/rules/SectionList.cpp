/*
 * Turns JSON text into a list of checked sections, keeping their order. Text without the expected
 * outer shape ends the work with one problem and no sections; after that an entry is judged by
 * itself, and a bad one adds a problem and is passed over while the rest are still read.
 */
#include "games/crossword/rules/SectionList.h"

#include <nlohmann/json.hpp>
#include <set>

namespace crossword {

bool IsValidSectionId(std::string_view id) {
    if (id.empty()) return false;
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative there and be
    // taken for control characters.
    for (char c : id)
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

SectionList ParseSectionList(std::string_view text) {
    using nlohmann::json;
    SectionList out;
    // With exceptions off, malformed text gives a discarded value, which the next test catches.
    json root = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object() || !root.contains("sections") ||
        !root["sections"].is_array()) {
        out.problems.push_back("[Crossword] the section list is not {\"sections\":[...]}");
        return out;
    }
    std::set<std::string> ids;
    int index = 0;
    for (const json& s : root["sections"]) {
        // Skipped entries are counted too, so the number is the entry's place in the array, from
        // 0.
        const std::string where = "[Crossword] section " + std::to_string(index++) + ": ";
        if (!s.is_object() || !s.contains("uniqueId") || !s["uniqueId"].is_string()) {
            out.problems.push_back(where + "skipped, no uniqueId");
            continue;
        }
        SectionInfo info;
        info.uniqueId = s["uniqueId"].get<std::string>();
        // The id is claimed here, before the files are looked at, so a section dropped for having
        // no files still blocks a later one with the same id.
        if (!IsValidSectionId(info.uniqueId) || !ids.insert(info.uniqueId).second) {
            out.problems.push_back(where + "skipped, empty, repeated or unsafe id \"" +
                                   info.uniqueId + "\"");
            continue;
        }
        info.displayName = s.contains("displayName") && s["displayName"].is_string()
                               ? s["displayName"].get<std::string>()
                               : info.uniqueId;
        if (s.contains("crosswordFiles") && s["crosswordFiles"].is_array())
            for (const json& f : s["crosswordFiles"])
                if (f.is_string()) info.crosswordFiles.push_back(f.get<std::string>());
        if (info.crosswordFiles.empty()) {
            out.problems.push_back(where + "skipped, no puzzle files");
            continue;
        }
        out.sections.push_back(std::move(info));
    }
    return out;
}

}  // namespace crossword
