#include "games/sudoku/Game.h"

#include <string_view>

#include "games/sudoku/scene/Scenes.h"
#include "games/sudoku/scene/Sudoku.h"
#include "kit/GameIcons.h"

namespace sudoku {

namespace {
constexpr std::string_view kHelpPages[] = {
    "Fill every row, every column and every 3 \xC3\x97 3 box with the digits 1 to 9, "
    "each digit once.",
    "Drag a number from the row under the board onto an empty square. The eraser "
    "clears a square.",
    "CHECK flashes right squares green and wrong or empty ones red. A board that is "
    "all right is a win.",
    "NEW GAME sets how many clues the next puzzle gives: fewer clues, a harder puzzle.",
    "Keys: click a square or move with the arrows, type 1 to 9, Backspace clears, "
    "Enter checks.",
    "U or Ctrl+Z takes back an entry; R, Ctrl+Y or Ctrl+Shift+Z puts it again. N or "
    "F2 opens NEW GAME. A puzzle you leave is kept for next time.",
};

// The win rate ("SudokuPercentScore") is worked out from these two and
// written again at every scene start, so it is no statistic of its own.
constexpr tovani::StatInfo kStats[] = {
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

const tovani::GameInfo& Game() {
    static const tovani::GameInfo info{
        .name = "Sudoku",
        .scenes = &Scenes,
        .help = &tovani::tutorials::kSudoku,
        .stats = kStats,
        .cards = kCards,
        .helpPages = kHelpPages,
        .soundKeys = kSoundKeys,
    };
    return info;
}

}  // namespace sudoku
