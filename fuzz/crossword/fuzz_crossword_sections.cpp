// Fuzzes the reader of the crossword's section list (sections.json): it
// never crashes, and every section it keeps has an id that is safe in
// progress keys and the save file, unique in the list.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "games/crossword/rules/SectionList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace crossword;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SectionList list = ParseSectionList(text);
    std::set<std::string> ids;
    for (const SectionInfo& s : list.sections) {
        if (!IsValidSectionId(s.uniqueId)) __builtin_trap();
        if (!ids.insert(s.uniqueId).second) __builtin_trap();
    }
    return 0;
}
