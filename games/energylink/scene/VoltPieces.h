// VoltNode and VoltLink: a node and a line of the level on screen. Each
// shows its state as a colour, fading from the colour it has over 0.3 s.
// The rules (LinkBoard, held by MainScript) decide the states.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace energylink {

inline constexpr float kColourFadeSeconds = 0.3f;

class VoltNode : public engine::Component {
  public:
    int state = 0;  // 0 untouched, 1 visited, 2 head of the path
    // The picture of the node at the head of the path; none before the
    // first touch.
    static inline engine::Ref<engine::Image> currentNode;

    // The node's number, read from its parent's name "node_" + number.
    int Number() const;
    // A touch reaching the node: hands it to the play scene's rules.
    void touchNode();
    void changeState(int newState);

  private:
    engine::RoutineHandle fade_;
};

class VoltLink : public engine::Component {
  public:
    int state = 0;  // 0 unlit, 1 lit, 2 traced twice
    void changeState(int newState);

  private:
    engine::RoutineHandle fade_;
};

}  // namespace energylink
