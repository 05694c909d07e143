#include "games/2048classic/Game.h"

#include "games/2048classic/scene/Scenes.h"
#include "games/2048classic/scene/ScoreTracker2048C.h"
#include "kit/GameIcons.h"

namespace classic2048 {

namespace {
constexpr tovani::StatSpec kStats[] = {
    {kHighScoreKey, tovani::StatPolicy::BestHigh},
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"2048", "2048", "Classic and falling", "", 5, &tovani::DrawIcon<tovani::GameIcon::Game2048>, 50},
    {"Classic2048", "Classic 2048", "Slide and merge to 2048", "Quorvel/Scenes/2048Classic", 5, &tovani::DrawIcon<tovani::GameIcon::Classic2048>, 0, "2048"},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Classic 2048",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kClassic2048,
        .sound = tovani::SoundFamily::Own,
        .stats = kStats,
        .cards = kCards,
    };
    return spec;
}

}  // namespace classic2048
