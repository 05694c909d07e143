#include "games/tilerecall/Game.h"

#include "games/tilerecall/scene/RecallKeys.h"
#include "games/tilerecall/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace tilerecall {

namespace {
constexpr tovani::StatSpec kStats[] = {
    {keys::kHighScore, tovani::StatPolicy::BestHigh},
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"TileRecall", "Tile Recall", "Recall the lit tiles", "TileRecall", 13, &tovani::DrawIcon<tovani::GameIcon::TileRecall>, 130},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Tile Recall",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kTileRecall,
        .sound = tovani::SoundFamily::RunWide,
        .stats = kStats,
        .cards = kCards,
    };
    return spec;
}

}  // namespace tilerecall
