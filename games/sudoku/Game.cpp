#include "games/sudoku/Game.h"

#include "games/sudoku/scene/Scenes.h"
#include "games/sudoku/scene/Sudoku.h"
#include "kit/GameIcons.h"

namespace sudoku {

namespace {
// The win rate ("SudokuPercentScore") is worked out from these two and
// written again at every scene start, so it is no statistic of its own.
constexpr tovani::StatSpec kStats[] = {
    {keys::kAttemptScore, tovani::StatPolicy::Counter},
    {keys::kWinScore, tovani::StatPolicy::Counter},
};

// A digit on a selected empty cell clicks; the arrows walk on until one is.
constexpr engine::KeyCode kSoundKeys[] = {
    engine::KeyCode::Alpha5,    engine::KeyCode::RightArrow, engine::KeyCode::Alpha5,
    engine::KeyCode::DownArrow, engine::KeyCode::Alpha5,     engine::KeyCode::RightArrow,
    engine::KeyCode::Alpha5,    engine::KeyCode::DownArrow,  engine::KeyCode::Alpha5,
};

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
        .stats = kStats,
        .cards = kCards,
        .soundKeys = kSoundKeys,
    };
    return spec;
}

}  // namespace sudoku
