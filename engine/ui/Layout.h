// Layout groups: place their children in a grid, a row or a column during
// the layout pass that runs after LateUpdate each frame.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    virtual void SetLayout() = 0;
    // Runs every layout group of the current scene (parents before children).
    static void LayoutAll();
    // The same with a list the caller keeps, so a pass every frame does not allocate.
    struct PassEntry {
        int depth;
        int seq;  // position in the execution order, so equal depths keep it
        Component* component;
    };
    using PassList = std::vector<PassEntry>;
    static void LayoutAll(PassList& scratch);
    static void Install();  // hooks LayoutAll into the engine's layout pass

  protected:
    // The children that take part, refilled on each call (kept to spare
    // the allocation each frame).
    const std::vector<GameObject*>& LayoutChildren() const;

  private:
    mutable std::vector<GameObject*> layoutChildren_;
};

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };
    enum class Corner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : uint8_t { Horizontal, Vertical };
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void SetLayout() override;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    void SetLayout() override;
    // Preferred size of a child along an axis (LayoutElement, text, or its size).
    static float PreferredSize(GameObject* child, bool horizontalAxis);

  protected:
    bool isVertical_ = false;

  private:
    std::vector<float> mainSizes_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() { isVertical_ = false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() { isVertical_ = true; }
};

// Sizes its object to the preferred size of its layout group's children.
class ContentSizeFitter : public Component {
  public:
    bool fitHorizontal = false;
    bool fitVertical = true;
    void Fit();
};

}  // namespace engine
