#include "games/sliding/Game.h"

#include "games/sliding/scene/Scenes.h"
#include "games/sliding/scene/SlidingKeys.h"
#include "kit/GameIcons.h"
#include "kit/LevelBestTimes.h"

namespace sliding {

namespace {
constexpr auto kStats = tovani::kit::BestTimeStats(keys::kBestTime);

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"SlidingPuzzle", "Sliding Puzzle", "Slide tiles into place", "SlidingPuzzle", 9, &tovani::DrawIcon<tovani::GameIcon::Sliding>, 90},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Sliding Puzzle",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kSliding,
        .sound = tovani::SoundFamily::OneChannel,
        .stats = kStats,
        .cards = kCards,
    };
    return spec;
}

}  // namespace sliding
