// DragDraw: the board's touch surface. A press on the board starts drawing;
// while the finger is down every node under it gets a touch, and the rubber
// band ("fakeline") stretches from the head of the path to the finger.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace energylink {

// A node takes a touch this far from its centre (canvas units): more than
// the drawn node, less than the clearance between a line and the nodes it
// passes (40 level units, 60 canvas units), so tracing a line never touches
// a third node.
inline constexpr float kNodeTouchRadius = 52;

class DragDraw : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
  public:
    engine::Ref<engine::GameObject> white;     // the rubber band's template
    engine::Ref<engine::GameObject> fakeline;  // the rubber band
    engine::Ref<engine::GameObject> anchor;    // the node the band starts from
    bool drawing = false;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

  private:
    void HideBand();
    void PlaceBand(engine::Vector2 pointer);
};

}  // namespace energylink
