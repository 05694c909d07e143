#include "games/wordsearch/Game.h"

#include "games/wordsearch/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace wordsearch {

namespace {
// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"WordSearch", "Word Search", "Find every word", "WordSearch", 7, &tovani::DrawIcon<tovani::GameIcon::WordSearch>, 70},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Word Search",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kWordSearch,
        .sound = tovani::SoundFamily::OneChannel,
        // None: it stores only where the player is ("category" and each
        // category's next puzzle), which clear-scores removes with the rest.
        .stats = {},
        .cards = kCards,
    };
    return spec;
}

}  // namespace wordsearch
