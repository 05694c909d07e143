/*
 * Builds, on the first call to Game, the one record through which the collection knows this game,
 * tying its scenes, help pages and card to a list of saved statistics generated from the level
 * count.
 */
#include "games/energylink/Game.h"

#include <string>
#include <string_view>
#include <vector>

#include "games/energylink/scene/EnergyKeys.h"
#include "games/energylink/scene/GameData.h"
#include "games/energylink/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace energylink {

namespace {
// Adjacent literals join into one page, so only the commas separate pages; dropping one merges two
// pages and still compiles.
constexpr std::string_view kHelpPages[] = {
    "Light every line once, in one stroke.\n\nPress a node and drag along a line to the next "
    "node: the line lights up. Lift your finger and go on from the green node.",
    "Passing over a lit line again turns it red and ends the try: press Retry.\n\nFinish "
    "before the two minutes run out; the quicker you are, the more stars you earn.",
    "Stuck? The bulb numbers the nodes in the order of a solution. You have three tips; when "
    "they are gone, a new one comes five minutes later.\n\nKeys: the arrows pick a node, Enter "
    "lights the line to it, R retry, T tip, Tab the buttons, Escape back to the games.",
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"EnergyLink", "Energy Link", "Connect the nodes", "MainMenu", 11, &tovani::DrawIcon<tovani::GameIcon::EnergyLink>, 110},
};
// clang-format on

// The highest unlocked level, and each level's best score (seconds left at
// the win) and its stars. The infos point into `names`, which is filled once
// and never grows after.
struct LevelStats {
    std::vector<std::string> names;
    std::vector<tovani::StatInfo> infos;
    LevelStats() {
        names.reserve(2 * GameData::totalLevel);
        for (int n = 0; n < GameData::totalLevel; ++n) {
            // The score key must go in before the star key, because the policy below is picked by
            // position alone.
            names.push_back(keys::LevelScore(n));
            names.push_back(keys::LevelStar(n));
        }
        infos.push_back({keys::kLevelPassed, tovani::StatPolicy::Counter});
        // Even places are scores and odd ones stars: level 3 has names 6 and 7, which become infos
        // 7 and 8 behind the kLevelPassed entry.
        for (size_t i = 0; i < names.size(); ++i)
            infos.push_back({names[i], i % 2 == 0 ? tovani::StatPolicy::BestHigh
                                                  : tovani::StatPolicy::Counter});
    }
};
}  // namespace

const tovani::GameInfo& Game() {
    // Static and declared before info, whose statistics refer to strings held here, so they last
    // as long as the returned reference is used.
    static const LevelStats stats;
    static const tovani::GameInfo info{
        .name = "Energy Link",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kEnergyLink,
        .stats = stats.infos,
        .cards = kCards,
        .helpScene = "Game",
        .helpPages = kHelpPages,
    };
    return info;
}

}  // namespace energylink
