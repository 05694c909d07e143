#include "games/energylink/Game.h"

#include <string>
#include <vector>

#include "games/energylink/scene/EnergyKeys.h"
#include "games/energylink/scene/GameData.h"
#include "games/energylink/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace energylink {

namespace {
// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"EnergyLink", "Energy Link", "Connect the nodes", "MainMenu", 11, &tovani::DrawIcon<tovani::GameIcon::EnergyLink>, 110},
};
// clang-format on

// The highest unlocked level, and each level's best score (seconds left at
// the win) and its stars.
std::vector<tovani::StatSpec> MakeStats() {
    static std::vector<std::string> names;
    names.reserve(2 * GameData::totalLevel);
    for (int n = 0; n < GameData::totalLevel; ++n) {
        names.push_back(keys::LevelScore(n));
        names.push_back(keys::LevelStar(n));
    }
    std::vector<tovani::StatSpec> stats{{keys::kLevelPassed, tovani::StatPolicy::Counter}};
    for (size_t i = 0; i < names.size(); ++i)
        stats.push_back(
            {names[i], i % 2 == 0 ? tovani::StatPolicy::BestHigh : tovani::StatPolicy::Counter});
    return stats;
}
}  // namespace

const tovani::GameSpec& Game() {
    static const std::vector<tovani::StatSpec> stats = MakeStats();
    static const tovani::GameSpec spec{
        .name = "Energy Link",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kEnergyLink,
        .sound = tovani::SoundFamily::OneChannel,
        .stats = stats,
        .cards = kCards,
        .helpScene = "Game",
    };
    return spec;
}

}  // namespace energylink
