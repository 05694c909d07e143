#include "games/crossword/Game.h"

#include "games/crossword/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace crossword {

namespace {
// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"Crossword", "Crossword", "Fill in the grid", "Crossword", 1, &tovani::DrawIcon<tovani::GameIcon::Crossword>, 10},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Crossword",
        .scenes = &Scenes,
        .help = nullptr,
        .sound = tovani::SoundFamily::OneChannel,
        .stats = {},
        .cards = kCards,
    };
    return spec;
}

}  // namespace crossword
