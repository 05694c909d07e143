// Any text as the save file: loaded entry by entry or refused as corrupt,
// never a crash; what loads writes back as text that loads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/crossword/rules/CrosswordFile.h"
#include "games/crossword/rules/CrosswordProgress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace crossword;
    static const std::vector<SectionInfo> sections = {{"A", "a", {"0", "1"}}, {"B", "b", {"0"}}};
    static const std::string small = WriteCrosswordText({"t", {"CAT", "A#O", "BOW"}, {}, {}});
    auto load = [](const SectionInfo& s, int level) -> std::optional<Crossword> {
        return ParseCrosswordText(small, s.uniqueId, level).crossword;
    };
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CrosswordProgress p;
    std::vector<std::string> problems;
    if (p.LoadText(text, sections, load, problems) != LoadStatus::Loaded) return 0;
    const std::string saved = p.SaveText();
    CrosswordProgress q;
    if (q.LoadText(saved, sections, load, problems) != LoadStatus::Loaded) std::abort();
    if (q.SaveText() != saved) std::abort();
    return 0;
}
