#include "games/colorblocks/Game.h"

#include "games/colorblocks/scene/BlocksKeys.h"
#include "games/colorblocks/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace colorblocks {

namespace {
constexpr tovani::StatSpec kStats[] = {
    {keys::kHighScore, tovani::StatPolicy::BestHigh},
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"ColorBlocks", "Color Blocks", "Place and clear pieces", "ColorBlocks", 6, &tovani::DrawIcon<tovani::GameIcon::ColorBlocks>, 60},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Color Blocks",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kColorBlocks,
        .sound = tovani::SoundFamily::RunWide,
        .stats = kStats,
        .cards = kCards,
    };
    return spec;
}

}  // namespace colorblocks
