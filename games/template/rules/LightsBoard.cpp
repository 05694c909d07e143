/*
 * Lamps sit row by row in one flat array, and a switch goes through Flip, which ignores cells
 * outside the square, so a press at an edge or corner changes fewer lamps.
 */
#include "games/template/rules/LightsBoard.h"

#include <algorithm>

namespace lights {

LightsBoard::LightsBoard(int size) : size_(std::max(1, size)), on_(size_ * size_, false) {}

bool LightsBoard::IsOn(GridCell c) const {
    return c.Inside(size_, size_) && on_[c.Index(size_)];
}

int LightsBoard::LitCount() const {
    return static_cast<int>(std::count(on_.begin(), on_.end(), true));
}

void LightsBoard::Flip(GridCell c) {
    if (c.Inside(size_, size_)) on_[c.Index(size_)] = !on_[c.Index(size_)];
}

bool LightsBoard::Press(GridCell c) {
    if (!c.Inside(size_, size_)) return false;
    Flip(c);
    for (GridCell step : tovani::base::kSideSteps) Flip(c + step);
    ++moves_;
    return true;
}

void LightsBoard::Scramble(tovani::base::RandomRange& rng, int presses) {
    std::fill(on_.begin(), on_.end(), false);
    const int cells = size_ * size_;
    // Presses cancel in pairs: the same lamp drawn twice leaves no trace. A board that comes out
    // dark gets another round on top.
    while (IsSolved()) {
        for (int i = 0; i < std::max(1, presses); ++i) {
            const GridCell c = GridCell::FromIndex(rng.Range(0, cells), size_);
            Flip(c);
            for (GridCell step : tovani::base::kSideSteps) Flip(c + step);
        }
    }
    moves_ = 0;
}

}  // namespace lights
