/*
 * Computes the positions and sizes of child rectangles for grids, rows and columns, and resizes
 * objects to fit their content. LayoutAll collects the active groups and fitters, sorts them
 * parents first, and runs groups, fitters and then groups again. Each group filters its children
 * through LayoutChildren, works out cell or child sizes, and hands the results to Place, which
 * writes them to the child's transform. PreferredSize is the shared measure: groups use it for
 * children whose size they control, and ContentSizeFitter uses it for its own object.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

// Fills and returns a buffer owned by this group, so the result is valid only until the next call
// on the same group.
const std::vector<GameObject*>& LayoutGroup::LayoutChildren() const {
    std::vector<GameObject*>& out = layoutChildren_;
    out.clear();
    for (auto& c : gameObject()->children()) {
        if (!c->activeSelf() || c->IsDestroyPending() || !c->transform()->isRect) continue;
        if (auto* le = c->GetComponent<LayoutElement>(); le && le->ignoreLayout) continue;
        out.push_back(c.get());
    }
    return out;
}

void LayoutGroup::LayoutAll() {
    PassList groups;
    LayoutAll(groups);
}

// The caller owns the list, so one that is kept between frames reuses its memory.
void LayoutGroup::LayoutAll(PassList& groups) {
    Engine* e = Engine::Current();
    if (!e) return;
    // Parents first: a group's size may come from its own parent's layout.
    groups.clear();
    for (Component* c : e->Components()) {
        if (c->IsDestroyPending() || !c->isActiveAndEnabled()) continue;
        if (dynamic_cast<LayoutGroup*>(c) || dynamic_cast<ContentSizeFitter*>(c)) {
            int depth = 0;
            // Depth counts the object and all its ancestors, so a root has depth 1 and a parent
            // sorts before its children.
            for (GameObject* g = c->gameObject(); g; g = g->parent()) ++depth;
            groups.push_back({depth, static_cast<int>(groups.size()), c});
        }
    }
    // Not stable_sort: its buffer would be an allocation every frame.
    std::sort(groups.begin(), groups.end(), [](const PassEntry& a, const PassEntry& b) {
        // seq is unique within a pass, so ties in depth keep the order of collection and the
        // result is the same as a stable sort.
        return a.depth != b.depth ? a.depth < b.depth : a.seq < b.seq;
    });
    // Fitters after the groups of the same object so the size is known first.
    for (const PassEntry& g : groups)
        if (auto* lg = dynamic_cast<LayoutGroup*>(g.component)) lg->SetLayout();
    // Fitters change the size of their own object, which is why the groups run once more
    // afterwards to place children within the new rectangles.
    for (const PassEntry& g : groups)
        if (auto* f = dynamic_cast<ContentSizeFitter*>(g.component)) f->Fit();
    for (const PassEntry& g : groups)
        if (auto* lg = dynamic_cast<LayoutGroup*>(g.component)) lg->SetLayout();
}

void LayoutGroup::Install() {
    Engine* e = Engine::Current();
    // The lambda is mutable because it keeps its scratch list from one run to the next. Each call
    // to Install adds another pass.
    if (e) e->layoutPasses.push_back([scratch = PassList{}]() mutable { LayoutAll(scratch); });
}

namespace {
// Places a child's rectangle with its top-left corner at (x, y) measured
// from the parent's top-left corner (y down), with the given size.
void Place(GameObject* child, const Rect& parentRect, float x, float yDown, float w, float h) {
    Transform* t = child->transform();
    // Both anchors sit on the parent's top-left corner, so sizeDelta is the full size. For x 10,
    // yDown 20, a 100 by 40 child and a centred pivot, anchoredPosition becomes (60, -40).
    t->anchorMin = t->anchorMax = {0, 1};
    t->sizeDelta = {w, h};
    // anchoredPosition is of the pivot, relative to the parent's top-left.
    t->anchoredPosition = {x + w * t->pivot.x, -(yDown + h * (1 - t->pivot.y))};
    (void)parentRect;
}

// Gives the share of the free space that goes before the content: with 60 units spare, a centre
// alignment shifts it by 30.
float AlignFactorX(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1;
        default:
            return 0;
    }
}
float AlignFactorY(TextAnchor a) {  // 0 top, 1 bottom
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1;
        default:
            return 0;
    }
}
}  // namespace

void GridLayoutGroup::SetLayout() {
    const auto& kids = LayoutChildren();
    if (kids.empty()) return;
    Rect r = transform()->rect();
    int n = static_cast<int>(kids.size());
    int cols = 1, rows = 1;
    float innerW = r.width - padding.left - padding.right;
    float innerH = r.height - padding.top - padding.bottom;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        // This division rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = (n + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = (n + rows - 1) / rows;
    } else {
        // A row of k cells has only k - 1 gaps, so one spacing is added before dividing. Width 320
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small addend keeps
        // rounding errors from losing a column that just fits, and at least one column is kept.
        cols = std::max(1, static_cast<int>(std::floor((innerW + spacing.x + 0.001f) /
                                                       (cellSize.x + spacing.x))));
        // Filling downwards, the height decides how many rows fit, and the column count then
        // follows from the number of children.
        if (startAxis == Axis::Vertical) {
            rows = std::max(1, static_cast<int>(std::floor((innerH + spacing.y + 0.001f) /
                                                           (cellSize.y + spacing.y))));
            cols = (n + rows - 1) / rows;
        } else {
            rows = (n + cols - 1) / cols;
        }
    }
    // With fewer children than columns, only the occupied columns count towards usedW, so two
    // children in a five-column grid are centred as a pair.
    cols = std::min(cols, startAxis == Axis::Horizontal ? n : cols);
    float usedW = cols * cellSize.x + (cols - 1) * spacing.x;
    float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
    float startX = padding.left + (innerW - usedW) * AlignFactorX(childAlignment);
    float startY = padding.top + (innerH - usedH) * AlignFactorY(childAlignment);
    bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool bottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int cx, cy;
        // Child 5 with 3 columns lands in column 2, row 1; filling downwards with 3 rows, it lands
        // in column 1, row 2.
        if (startAxis == Axis::Horizontal) {
            cx = i % cols;
            cy = i / cols;
        } else {
            cx = i / rows;
            cy = i % rows;
        }
        // Mirroring the index makes filling begin at the chosen corner: with 3 columns, column 0
        // becomes column 2.
        if (right) cx = cols - 1 - cx;
        if (bottom) cy = rows - 1 - cy;
        Place(kids[static_cast<size_t>(i)], r, startX + cx * (cellSize.x + spacing.x),
              startY + cy * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

// The first source that applies wins: a LayoutElement value, then a nested row or column, then
// text, then the current size. It recurses through nested groups.
float HorizontalOrVerticalLayoutGroup::PreferredSize(GameObject* child, bool horizontalAxis) {
    if (auto* le = child->GetComponent<LayoutElement>()) {
        float p = horizontalAxis ? le->preferredWidth : le->preferredHeight;
        // A negative preferred size means not set, while zero is a valid size.
        if (p >= 0) return p;
    }
    if (auto* lg = child->GetComponent<HorizontalOrVerticalLayoutGroup>()) {
        // Sum or max of its own children.
        float total = 0;
        // True when the measured axis is the one the group stacks along; sizes are then summed
        // with spacing, otherwise the largest child counts.
        bool along = (lg->isVertical_ != horizontalAxis);
        int count = 0;
        for (auto& c : child->children()) {
            if (!c->activeSelf()) continue;
            float s = PreferredSize(c.get(), horizontalAxis);
            total = along ? total + s : std::max(total, s);
            ++count;
        }
        if (along && count > 1) total += lg->spacing * static_cast<float>(count - 1);
        total += horizontalAxis ? lg->padding.left + lg->padding.right
                                : lg->padding.top + lg->padding.bottom;
        return total;
    }
    if (auto* t = child->GetComponent<Text>()) {
        // A rough measure: 0.55 em per character, one line.
        if (horizontalAxis)
            return static_cast<float>(t->text.size()) * static_cast<float>(t->fontSize) * 0.55f;
        return static_cast<float>(t->fontSize) * 1.25f;
    }
    Vector2 s = child->transform()->size();
    return horizontalAxis ? s.x : s.y;
}

// Handles rows and columns with the same code: main is the stacking axis and cross the other one.
void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const auto& kids = LayoutChildren();
    if (kids.empty()) return;
    Rect r = transform()->rect();
    bool vert = isVertical_;
    float innerMain =
        vert ? r.height - padding.top - padding.bottom : r.width - padding.left - padding.right;
    float innerCross =
        vert ? r.width - padding.left - padding.right : r.height - padding.top - padding.bottom;
    bool controlMain = vert ? childControlHeight : childControlWidth;
    bool controlCross = vert ? childControlWidth : childControlHeight;
    bool expandMain = vert ? childForceExpandHeight : childForceExpandWidth;
    bool expandCross = vert ? childForceExpandWidth : childForceExpandHeight;
    std::vector<float>& mainSizes = mainSizes_;
    mainSizes.clear();
    float total = 0;
    for (GameObject* k : kids) {
        // A child whose main size isn't controlled keeps its current size, which Place then writes
        // back unchanged.
        float s = controlMain ? PreferredSize(k, !vert)
                              : (vert ? k->transform()->size().y : k->transform()->size().x);
        mainSizes.push_back(s);
        total += s;
    }
    float n = static_cast<float>(kids.size());
    total += spacing * (n - 1);
    float extra = innerMain - total;
    // Spare space is split evenly. With 320 inside, three children of 80 and spacing 10, the total
    // is 260, so each gets 20 more and becomes 100.
    float perChild = (controlMain && expandMain && extra > 0) ? extra / n : 0;
    float pos = 0;
    if (!(controlMain && expandMain)) {
        float f = vert ? AlignFactorY(childAlignment) : AlignFactorX(childAlignment);
        // When the children overflow, extra is negative; cutting it to 0 keeps the first child at
        // the padding and lets the rest run past the end.
        pos = std::max(0.f, extra) * f;
    }
    for (size_t i = 0; i < kids.size(); ++i) {
        GameObject* k = kids[i];
        float m = mainSizes[i] + perChild;
        float crossSize = vert ? k->transform()->size().x : k->transform()->size().y;
        // An uncontrolled cross size stays as it is; a controlled one fills the inner space or
        // takes the preferred size.
        if (controlCross) crossSize = expandCross ? innerCross : PreferredSize(k, vert);
        float crossOff = (innerCross - crossSize) *
                         (vert ? AlignFactorX(childAlignment) : AlignFactorY(childAlignment));
        if (vert)
            Place(k, r, padding.left + crossOff, padding.top + pos, crossSize, m);
        else
            Place(k, r, padding.left + pos, padding.top + crossOff, m, crossSize);
        pos += m + spacing;
    }
}

void ContentSizeFitter::Fit() {
    Transform* t = transform();
    if (fitHorizontal)
        t->SetSizeWithCurrentAnchors(
            true, HorizontalOrVerticalLayoutGroup::PreferredSize(gameObject(), true));
    if (fitVertical) {
        float h;
        // PreferredSize has no case for grids, so their height is worked out here from the cells.
        if (auto* g = GetComponent<GridLayoutGroup>()) {
            int n = 0;
            for (auto& c : gameObject()->children())
                if (c->activeSelf()) ++n;
            int cols = g->constraint == GridLayoutGroup::Constraint::FixedColumnCount
                           ? std::max(1, g->constraintCount)
                           : 1;
            // With 3 columns, 7 children, cells 50 high, spacing 10 and no padding, this gives 3
            // rows and a height of 170. With no children, rows is 0 and the max below keeps the
            // spacing from going negative.
            int rows = (n + cols - 1) / cols;
            h = g->padding.top + g->padding.bottom + rows * g->cellSize.y +
                std::max(0, rows - 1) * g->spacing.y;
        } else {
            h = HorizontalOrVerticalLayoutGroup::PreferredSize(gameObject(), false);
        }
        t->SetSizeWithCurrentAnchors(false, h);
    }
}

}  // namespace engine
