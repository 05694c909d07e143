#include "games/minesweeper/Game.h"

#include "games/minesweeper/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace minesweeper {

namespace {
// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"Minesweeper", "Minesweeper", "Clear the minefield", "MSGame", 3, &tovani::DrawIcon<tovani::GameIcon::Minesweeper>, 30},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Minesweeper",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kMinesweeper,
        .sound = tovani::SoundFamily::OneChannel,
        .stats = {},
        .cards = kCards,
    };
    return spec;
}

}  // namespace minesweeper
