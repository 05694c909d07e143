/*
 * Gathers what the kit needs to know about Memory into one GameInfo: the scenes, the help pages,
 * the menu card and the keys of the best times. Game() fills that record from the constant tables
 * above it and hands the same object to every caller.
 */
#include "games/memory/Game.h"

#include <string_view>

#include "games/memory/scene/MemoryKeys.h"
#include "games/memory/scene/Scenes.h"
#include "kit/GameIcons.h"
#include "kit/LevelBestTimes.h"

namespace memory {

namespace {
// Adjacent literals join into one string, so the commas, not the line ends, separate the pages.
constexpr std::string_view kHelpPages[] = {
    "Turn two cards over. The same picture twice: the pair leaves the board. Two different "
    "pictures: both turn back, so remember where they were.\n\nFind every pair to win.",
    "The clock starts with the first card and stops with the last pair; every level keeps "
    "its best time. LEVELS pauses the clock and picks a new size.",
    "Keys: the arrow keys move the yellow ring, Space or Enter turns the card under it, "
    "Escape goes back to the menu.",
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"Memory", "Memory", "Match the pairs", "Memory", 8, &tovani::DrawIcon<tovani::GameIcon::Memory>, 80},
};
// clang-format on
}  // namespace

const tovani::GameInfo& Game() {
    // Built on the first call and kept for the run, so the returned reference stays valid.
    static const tovani::GameInfo info = tovani::kit::InfoOf({
        .name = "Memory",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kMemory,
        .bestTimes = tovani::kit::kBestTimeStats<keys::kBestTime>,
        .cards = kCards,
        .helpPages = kHelpPages,
    });
    return info;
}

}  // namespace memory
