#include "games/memory/Game.h"

#include <string_view>

#include "games/memory/scene/MemoryKeys.h"
#include "games/memory/scene/Scenes.h"
#include "kit/GameIcons.h"
#include "kit/LevelBestTimes.h"

namespace memory {

namespace {
constexpr auto kStats = tovani::kit::BestTimeStats(keys::kBestTime);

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

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Memory",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kMemory,
        .sound = tovani::SoundFamily::OneChannel,
        .stats = kStats,
        .cards = kCards,
        .helpPages = kHelpPages,
        .helpIcon = "question",
    };
    return spec;
}

}  // namespace memory
