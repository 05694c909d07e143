#include "games/2048falling/Game.h"

#include "games/2048falling/scene/Keys2048.h"
#include "games/2048falling/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace _2048FALLING {

namespace {
constexpr tovani::StatSpec kStats[] = {
    {keys::kHighScore, tovani::StatPolicy::BestHigh},
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"Falling2048", "Falling 2048", "Drop tiles, merge on landing", "2048Falling", 5, &tovani::DrawIcon<tovani::GameIcon::Falling2048>, 10, "2048"},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Falling 2048",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kFalling2048,
        .sound = tovani::SoundFamily::Own,
        .stats = kStats,
        .cards = kCards,
    };
    return spec;
}

}  // namespace _2048FALLING
