#include "games/trivia/Game.h"

#include "games/trivia/scene/Scenes.h"
#include "games/trivia/scene/TriviaKeys.h"
#include "kit/GameIcons.h"

namespace Orbet {

namespace {
// The "asked" marks and won categories are progress, not statistics; clearing
// scores removes them with every other key.
constexpr tovani::StatInfo kStats[] = {
    {keys::kHighScore, tovani::StatPolicy::BestScore},
};

// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"TriviaQuiz", "Trivia Quiz", "Test what you know", "CS_Game", 2, &tovani::DrawIcon<tovani::GameIcon::Trivia>, 20},
};
// clang-format on
}  // namespace

const tovani::GameInfo& Game() {
    static const tovani::GameInfo info{
        .name = "Trivia Quiz",
        .scenes = &Scenes,
        .help = nullptr,
        .sound = tovani::SoundFamily::Own,
        .stats = kStats,
        .cards = kCards,
    };
    return info;
}

}  // namespace Orbet
