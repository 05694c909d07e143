// The board sizes a player can choose. 4 x 4 is the game as it always was,
// its best score under "HighScore"; every other size keeps a best score of
// its own.
#pragma once

#include <iterator>
#include <string_view>

#include "games/2048classic/rules/Board.h"

namespace classic2048 {

struct BoardSize {
    std::string_view name;     // shown on its button
    std::string_view id;       // the button's object name: "Size" + id
    int size = kDefaultSize;   // tiles across and down
    std::string_view bestKey;  // the best score's preference key (int)
};

inline constexpr BoardSize kBoardSizes[] = {
    {"3 x 3", "3x3", 3, "HighScore3x3"},
    {"4 x 4", "4x4", 4, "HighScore"},
    {"5 x 5", "5x5", 5, "HighScore5x5"},
    {"6 x 6", "6x6", 6, "HighScore6x6"},
};
inline constexpr int kBoardSizeCount = static_cast<int>(std::size(kBoardSizes));
// int: the side of the chosen board; absent, or not one of the sizes, is 4 x 4.
inline constexpr const char* kBoardSizeKey = "Classic2048Size";

// The size with this side, or 4 x 4 for any other value.
constexpr const BoardSize& BoardSizeOf(int side) {
    for (const BoardSize& s : kBoardSizes) {
        if (s.size == side) return s;
    }
    return kBoardSizes[1];
}

}  // namespace classic2048
