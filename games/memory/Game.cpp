#include "games/memory/Game.h"

#include "games/memory/scene/MemoryKeys.h"
#include "games/memory/scene/Scenes.h"
#include "kit/GameIcons.h"
#include "kit/LevelBestTimes.h"

namespace memory {

namespace {
constexpr auto kStats = tovani::kit::BestTimeStats(keys::kBestTime);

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
    };
    return spec;
}

}  // namespace memory
