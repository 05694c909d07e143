#include "games/energylink/Game.h"

#include "games/energylink/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace energylink {

namespace {
// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"EnergyLink", "Energy Link", "Connect the nodes", "MainMenu", 11, &tovani::DrawIcon<tovani::GameIcon::EnergyLink>, 110},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Energy Link",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kEnergyLink,
        .sound = tovani::SoundFamily::OneChannel,
        .stats = {},
        .cards = kCards,
    };
    return spec;
}

}  // namespace energylink
