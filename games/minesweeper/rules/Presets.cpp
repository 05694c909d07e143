/*
 * Turns a stored index into a board size and picks mine positions that keep clear of the first
 * opened tile. The tiles are split into those touching the safe tile and the rest; mines come from
 * the rest first, each group is drawn without repeats, and the result is sorted by row, then
 * column.
 */
#include "games/minesweeper/rules/Presets.h"

#include <algorithm>
#include <cstdlib>

namespace minesweeper {

const Preset& PresetAt(int index) {
    return kPresets[index >= 0 && index < kPresetCount ? index : 0];
}

std::vector<Cell> LayMines(int rows, int cols, int mines, Cell safe, const RandomSource& random) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    auto near = [&](int r, int c) {
        return std::abs(r - safe.row) <= 1 && std::abs(c - safe.col) <= 1;
    };
    std::vector<Cell> open, neighbours;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (r == safe.row && c == safe.col) continue;
            (near(r, c) ? neighbours : open).push_back({r, c});
        }
    // The safe tile's neighbours take mines only when the rest cannot hold them.
    mines = std::clamp(mines, 0, static_cast<int>(open.size() + neighbours.size()));
    std::vector<Cell> chosen;
    auto draw = [&](std::vector<Cell>& from, int count) {
        // A partial Fisher-Yates shuffle: the first `count` are a uniform choice.
        for (int i = 0; i < count; ++i) {
            // Starting the range at i keeps tiles already drawn out of reach. Its upper bound has
            // to be exclusive, because from.size() is one past the last tile.
            const int j = random(i, static_cast<int>(from.size()));
            std::swap(from[static_cast<size_t>(i)], from[static_cast<size_t>(j)]);
            chosen.push_back(from[static_cast<size_t>(i)]);
        }
    };
    // On 9 x 9 with the centre safe, open holds 72 tiles, so 10 mines spare all 8 neighbours; on 3
    // x 3 it holds none and the neighbours take every mine.
    const int fromOpen = std::min(mines, static_cast<int>(open.size()));
    draw(open, fromOpen);
    draw(neighbours, mines - fromOpen);
    std::sort(chosen.begin(), chosen.end(), [](const Cell& a, const Cell& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    return chosen;
}

}  // namespace minesweeper
