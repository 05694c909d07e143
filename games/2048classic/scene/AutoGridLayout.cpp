// Grid fitter of Classic 2048; see AutoGridLayout.h.
#include "games/2048classic/scene/AutoGridLayout.h"

#include <algorithm>

namespace classic2048 {

void AutoGridLayout::SetLayout() {
    const int children = static_cast<int>(LayoutChildren().size());
    if (children == 0) return;
    const int fixed = std::max(1, constraintCount);
    const int other = (children + fixed - 1) / fixed;
    // A flexible grid is fitted as one with a fixed column count; the grid
    // then finds that many columns of the fitted size.
    const bool byRows = constraint == Constraint::FixedRowCount;
    const int columns = byRows ? other : fixed;
    const int rowCount = byRows ? fixed : other;
    const engine::Rect r = transform()->rect();
    const float width = r.width - static_cast<float>(padding.left + padding.right) -
                        static_cast<float>(columns - 1) * spacing.x;
    const float height = r.height - static_cast<float>(padding.top + padding.bottom) -
                         static_cast<float>(rowCount - 1) * spacing.y;
    cellSize = {std::max(0.f, width / static_cast<float>(columns)),
                std::max(0.f, height / static_cast<float>(rowCount))};
    GridLayoutGroup::SetLayout();
}

}  // namespace classic2048
