// Fuzzes the energy-link level reader with whole level files. Beyond not
// crashing: a level the reader accepts is written and read back the same,
// its stored path wins a fresh board, and the clarity check and the tip
// labels run on it; the text-table reader takes the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "games/energylink/rules/Clarity.h"
#include "games/energylink/rules/Level.h"
#include "games/energylink/rules/LinkBoard.h"
#include "games/energylink/rules/Progress.h"
#include "games/energylink/rules/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace energylink;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::string_view line : SplitLevelFile(text)) {
        LevelRead r = ReadLevel(line);
        if (!r.level) {
            if (r.error.empty()) __builtin_trap();
            continue;
        }
        const Level& level = *r.level;
        LevelRead back = ReadLevel(WriteLevel(level));
        if (!back.level || back.level->path != level.path ||
            back.level->links.size() != level.links.size())
            __builtin_trap();
        LinkBoard board(level);
        for (int k : level.path) board.Touch(k);
        if (!board.Won() || board.Failed()) __builtin_trap();
        (void)ClarityProblems(level);
        (void)CountCrossings(level);
        (void)TipLabels(level.path, static_cast<int>(level.nodes.size()));
    }
    (void)ParseTextTable(text);
    return 0;
}
