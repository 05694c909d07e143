// The grid filler; see Grid.h.
#include "games/minesweeper/scene/Grid.h"

#include "engine/core/Log.h"
#include "engine/ui/Layout.h"

namespace minesweeper {

// Sizes the layout's cells from the rectangle, then adds the copies from a coroutine. The early
// return keeps Fill from running without a template or with a zero count. cellSize is set before
// Fill starts, so it already holds when the first copy arrives.
void Grid::Start() {
    auto* layout = GetComponent<engine::GridLayoutGroup>();
    if (!layout || x <= 0 || y <= 0 || !cell) {
        engine::Log::Warning(
            "Grid: needs a grid layout, a cell template and at least one column and row");
        return;
    }
    const engine::Rect r = transform()->rect();
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // Each column bears its share of gaps and padding: width 330, 3 columns, spacing 10 and
    // padding 5 + 5 give 110 - 6.67 - 3.33 = 100.
    const float width = r.width / fx - (fx - 1) * layout->spacing.x / fx -
                        static_cast<float>(layout->padding.left + layout->padding.right) / fx;
    const float height =
        square ? width
               : r.height / fy - (fy - 1) * layout->spacing.y / fy -
                     static_cast<float>(layout->padding.top + layout->padding.bottom) / fy;
    layout->cellSize = {width, height};
    StartCoroutine(Fill());
}

engine::Routine Grid::Fill() {
    const int count = x * y;
    // 2 seconds over 20 cells waits 0.1 s after each; an effectTime of 0 adds them all without
    // waiting.
    const float wait = effectTime / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::Instantiate(cell.get(), gameObject());
        copy->SetActive(true);
        ++added_;
        if (wait > 0) co_await engine::WaitForSeconds{wait};
    }
}

}  // namespace minesweeper
