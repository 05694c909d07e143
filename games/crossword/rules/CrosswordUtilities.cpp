/*
 * Formats a play time as text and draws a crossword's square thumbnail into a pixel buffer in
 * memory. The cell and picture sizes are worked out first, the buffer starts in the plain cell
 * colour, and then the border, the grid lines and the cells are painted over it in that order.
 * Geometry and drawing clamp the border and line widths in the same way, so a change to one needs
 * the same change in the other.
 */
#include "games/crossword/rules/CrosswordUtilities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace crossword {

std::string FormateCompleteTime(float seconds) {
    if (!(seconds > 0)) seconds = 0;  // also NaN
    // The cap keeps the value, infinity included, within what long long can hold; converting a
    // float beyond that is undefined.
    const long long whole = static_cast<long long>(std::floor(std::min(seconds, 1e12f)));
    const long long hours = (whole / 3600) % 24, minutes = (whole / 60) % 60, secs = whole % 60;
    char buf[32];
    if (hours >= 1)
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", hours, minutes, secs);
    else
        std::snprintf(buf, sizeof buf, "%lld:%02lld", minutes, secs);
    return buf;
}

void CrosswordIconGeometry(int n, const CrosswordIconSettings& s, int& block, int& side) {
    n = std::max(n, 1);
    const int b = s.includeBorder ? std::max(s.borderLineSize, 0) : 0;
    const int g = s.includeGridLine ? std::max(s.gridLineSize, 0) : 0;
    block = std::max(1, (s.preferredSize - 2 * b - (n - 1) * g) / n);
    side = n * block + 2 * b + (n - 1) * g;
}

CrosswordIcon CreateCrosswordIcon(const Crossword& c, const CrosswordIconSettings& s) {
    CrosswordIcon icon;
    const int n = std::max(c.size, 1);
    CrosswordIconGeometry(n, s, icon.block, icon.side);
    const int b = s.includeBorder ? std::max(s.borderLineSize, 0) : 0;
    const int g = s.includeGridLine ? std::max(s.gridLineSize, 0) : 0;
    const int side = icon.side;
    icon.pixels.assign(static_cast<size_t>(side * side), s.normalCellColor);
    auto fill = [&](int x, int y, int w, int h, uint32_t color) {
        for (int yy = std::max(y, 0); yy < std::min(y + h, side); ++yy)
            for (int xx = std::max(x, 0); xx < std::min(x + w, side); ++xx)
                icon.pixels[static_cast<size_t>(yy * side + xx)] = color;
    };
    if (b > 0) {
        fill(0, 0, side, b, s.borderLineColor);
        fill(0, side - b, side, b, s.borderLineColor);
        fill(0, 0, b, side, s.borderLineColor);
        fill(side - b, 0, b, side, s.borderLineColor);
    }
    if (g > 0) {
        for (int i = 1; i < n; ++i) {
            // Line i comes after i cells and i - 1 earlier lines: with border 2, cells of 4 and
            // lines of 2, the first is at 6 and the second at 12.
            const int at = b + i * icon.block + (i - 1) * g;
            fill(at, b, g, side - 2 * b, s.gridLineColor);
            fill(b, at, side - 2 * b, g, s.gridLineColor);
        }
    }
    for (int r = 0; r < n && r < static_cast<int>(c.cells.size()); ++r)
        for (int col = 0; col < n && col < static_cast<int>(c.cells[r].size()); ++col)
            fill(b + col * (icon.block + g), b + r * (icon.block + g), icon.block, icon.block,
                 c.cells[r][col].isBlock ? s.blockCellColor : s.normalCellColor);
    return icon;
}

}  // namespace crossword
