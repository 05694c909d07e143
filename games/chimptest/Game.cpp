#include "games/chimptest/Game.h"

#include "games/chimptest/scene/ChimpKeys.h"
#include "games/chimptest/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace chimp {

namespace {
// The average ("ChimpScoreAverage") is worked out from the two counters.
constexpr tovani::StatSpec kStats[] = {
    {keys::kHighScore, tovani::StatPolicy::BestHigh},
    {keys::kMultiply, tovani::StatPolicy::BestHigh},
    {keys::kAttempts, tovani::StatPolicy::Counter},
    {keys::kWins, tovani::StatPolicy::Counter},
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"ChimpTest", "Chimp Test", "Remember the numbers", "ChimpTest", 12, &tovani::DrawIcon<tovani::GameIcon::Chimp>, 120},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Chimp Test",
        .scenes = &Scenes,
        .help = &kTutorialInfo,
        .sound = tovani::SoundFamily::Own,
        .stats = kStats,
        .cards = kCards,
    };
    return spec;
}

}  // namespace chimp
