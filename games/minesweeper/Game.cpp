#include "games/minesweeper/Game.h"

#include <iterator>

#include "games/minesweeper/rules/Presets.h"
#include "games/minesweeper/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace minesweeper {

namespace {
// Each board size keeps its own best time, in milliseconds.
constexpr tovani::StatSpec kStats[] = {
    {kPresets[0].bestKey, tovani::StatPolicy::BestLow},
    {kPresets[1].bestKey, tovani::StatPolicy::BestLow},
    {kPresets[2].bestKey, tovani::StatPolicy::BestLow},
    {kPresets[3].bestKey, tovani::StatPolicy::BestLow},
};
static_assert(std::size(kStats) == kPresetCount);

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"Minesweeper", "Minesweeper", "Clear the minefield", "MSGame", 3, &tovani::DrawIcon<tovani::GameIcon::Minesweeper>, 30},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Minesweeper",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kMinesweeper,
        .sound = tovani::SoundFamily::OneChannel,
        .stats = kStats,
        .cards = kCards,
    };
    return spec;
}

}  // namespace minesweeper
