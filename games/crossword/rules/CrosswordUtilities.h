// The time text of the level buttons, the timer and the completed popup, and
// the level-button thumbnail drawn from a crossword's blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/crossword/rules/Crossword.h"

namespace crossword {

// "0:05", "12:34", "1:02:05": whole seconds; hours wrap at a day.
std::string FormateCompleteTime(float seconds);

// Colours as 0xRRGGBBAA.
struct CrosswordIconSettings {
    int preferredSize = 100;
    uint32_t normalCellColor = 0xFFFFFFFF;
    uint32_t blockCellColor = 0x000000FF;
    bool includeBorder = true;
    int borderLineSize = 2;
    uint32_t borderLineColor = 0x000000FF;
    bool includeGridLine = true;
    int gridLineSize = 2;
    uint32_t gridLineColor = 0x808080FF;  // grey (0.5, 0.5, 0.5)
};

struct CrosswordIcon {
    int block = 0;                 // side of one cell's square
    int side = 0;                  // side of the picture
    std::vector<uint32_t> pixels;  // side * side, row 0 at the top
};

// The geometry of a thumbnail for an N x N grid. A cell is at least one pixel,
// so a grid too large for the preferred size gives a larger picture rather
// than an empty one.
void CrosswordIconGeometry(int n, const CrosswordIconSettings& s, int& block, int& side);

CrosswordIcon CreateCrosswordIcon(const Crossword& c, const CrosswordIconSettings& s);

}  // namespace crossword
