// The board sizes a player can choose. The first is the game as it always
// was (9 x 9, each tile a mine with its own chance, the first tap not
// protected, the best time under "BestTime"); the others are the sizes
// desktop players know, with a fixed number of mines laid only once the
// first tile is opened, so that the first tap never finds a mine, and a best
// time of their own.
#pragma once

#include <iterator>
#include <string_view>
#include <vector>

#include "games/minesweeper/rules/MineField.h"

namespace minesweeper {

struct Preset {
    std::string_view name;     // shown on its button
    std::string_view id;       // the button's object name: "Preset" + id
    int rows = 9;              // the board's boardWidth (across the screen)
    int cols = 9;              // its boardHeight (down the screen)
    int mines = 0;             // 0: every tile draws its own chance
    std::string_view bestKey;  // the best time's preference key (int, milliseconds)
};

inline constexpr Preset kPresets[] = {
    {"CLASSIC", "Classic", 9, 9, 0, "BestTime"},
    {"9 x 9", "Beginner", 9, 9, 10, "BestTimeBeginner"},
    {"16 x 16", "Intermediate", 16, 16, 40, "BestTimeIntermediate"},
    {"16 x 30", "Expert", 16, 30, 99, "BestTimeExpert"},
};
inline constexpr int kPresetCount = static_cast<int>(std::size(kPresets));
// int: the index of the chosen preset; absent, or out of range, is the classic game.
inline constexpr const char* kPresetKey = "MSPreset";

// The preset stored under kPresetKey, any stored value made safe.
const Preset& PresetAt(int index);

// Exactly `mines` distinct mines on a rows x cols board, none on `safe`: a
// uniform choice among the other tiles. Where there is room, none on its
// eight neighbours either, so the first tap opens an area. More mines than
// tiles to hold them are cut to what fits.
std::vector<Cell> LayMines(int rows, int cols, int mines, Cell safe, const RandomSource& random);

}  // namespace minesweeper
