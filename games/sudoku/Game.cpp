#include "games/sudoku/Game.h"

#include "games/sudoku/scene/Scenes.h"
#include "kit/GameIcons.h"

namespace sudoku {

namespace {
// clang-format off
constexpr tovani::GameCard kCards[] = {
    {"Sudoku", "Sudoku", "Nine by nine logic", "Sudoku", 4, &tovani::DrawIcon<tovani::GameIcon::Sudoku>, 40},
};
// clang-format on
}  // namespace

const tovani::GameSpec& Game() {
    static const tovani::GameSpec spec{
        .name = "Sudoku",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kSudoku,
        .sound = tovani::SoundFamily::OneChannel,
        .stats = {},
        .cards = kCards,
    };
    return spec;
}

}  // namespace sudoku
