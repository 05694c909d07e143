/*
 * Describes Minesweeper to the collection as one constant record. Game() gathers the scenes, the
 * help pages, the cards and the best-time entries, the last of which are derived from kPresets at
 * compile time.
 */
#include "games/minesweeper/Game.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "games/minesweeper/rules/Presets.h"
#include "games/minesweeper/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace minesweeper {

namespace {
// The board sizes and mine counts quoted here are plain text, not read from kPresets, so a changed
// preset needs its page changed too.
constexpr std::string_view kHelpPages[] = {
    "Tap a tile to open it.\n\nA number tells how many of the eight tiles around it "
    "hide a mine. A tile with no mines around it opens its empty neighbours too.",
    "Think a tile hides a mine? Switch FLAG on at the top, then tap the tile to plant "
    "a flag. Tap it again to lift the flag.\n\nSwitch FLAG off to open tiles again.",
    "Open every tile that is not a mine to win. Tap a mine and it all blows "
    "up!\n\nThe clock stops while you pause. Beat your best time.",
    "Pick a board at the foot of the screen: CLASSIC, where any tile may hide a mine, "
    "or 9 x 9 with 10 mines, 16 x 16 with 40 and 16 x 30 with 99, where your first "
    "tap is always safe.\n\nEach board keeps its own best time.",
    "Keys: the arrows move the frame, Space or Enter opens, F flags. Right click "
    "flags too.\n\nOpen a number again (or right click it) when its flags are all "
    "planted to open the rest of its neighbours.",
    "U or Ctrl+Z takes back a move, even the one that hit a mine (the game still "
    "counts as lost, so it sets no best time); R, Ctrl+Y or Ctrl+Shift+Z makes it "
    "again. N or F2 starts a new game. A game you leave is kept for next time.",
};

// Each board size keeps its own best time, in milliseconds.
constexpr auto kStats = [] {
    // One entry per preset, in kPresets order, so a new preset gets its statistic without an edit
    // here. BestLow because a shorter time is the better one.
    std::array<tovani::StatInfo, kPresetCount> stats{};
    for (int i = 0; i < kPresetCount; ++i)
        stats[static_cast<std::size_t>(i)] = {kPresets[i].bestKey, tovani::StatPolicy::BestLow};
    return stats;
}();

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"Minesweeper", "Minesweeper", "Clear the minefield", "MSGame", 3, &tovani::DrawIcon<tovani::GameIcon::Minesweeper>, 30},
};
// clang-format on
}  // namespace

// The record is built on the first call, and later calls return a reference to the same object.
// The arrays it refers to have static storage, so they last as long as it does.
const tovani::GameInfo& Game() {
    static const tovani::GameInfo info{
        .name = "Minesweeper",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kMinesweeper,
        .stats = kStats,
        .cards = kCards,
        .helpPages = kHelpPages,
        .helpIcon = "mine",
    };
    return info;
}

}  // namespace minesweeper
