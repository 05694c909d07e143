#include "games/minesweeper/Game.h"

#include <array>
#include <cstddef>

#include "games/minesweeper/rules/Presets.h"
#include "games/minesweeper/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace minesweeper {

namespace {
// Each board size keeps its own best time, in milliseconds.
constexpr auto kStats = [] {
    std::array<tovani::StatSpec, kPresetCount> stats{};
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
