// Any text as a puzzle file: refused or read, never a crash; a puzzle that
// reads is safe to play (every word inside the grid, over white cells).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/crossword/rules/CrosswordFile.h"
#include "games/crossword/rules/CrosswordSession.h"
#include "games/crossword/rules/CrosswordUtilities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace crossword;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParseResult r = ParseCrosswordText(text, "s", 0);
    if (!r.crossword) return 0;
    Crossword& c = *r.crossword;
    CrosswordSession s;
    s.Open(&c);
    for (const auto& row : c.cells)
        for (const CrosswordCell& cell : row) {
            if (cell.isBlock) continue;
            s.SetSelectedCell(cell.thisPos);
            s.SetCharacters("abcdefghijklmnopqrstuvwxyz");
            s.OnSwitchDirectionsButtonClicked();
            s.OnSelectedClueArrowClicked("right");
            s.DeleteCharacter();
            s.OnClearButtonClicked();
        }
    CrosswordIcon icon = CreateCrosswordIcon(c, CrosswordIconSettings{});
    if (icon.pixels.size() != static_cast<size_t>(icon.side * icon.side)) std::abort();
    return 0;
}
