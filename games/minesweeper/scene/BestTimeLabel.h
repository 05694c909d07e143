// BestTimeLabel: the best winning time under the board ("BEST --:--"
// before the first win), read when the scene starts and after a win.
#pragma once

#include "engine/ui/Canvas.h"
#include "games/minesweeper/scene/GameManagerMS.h"

namespace minesweeper {

class BestTimeLabel : public engine::Component, public IListener {
  public:
    // Starts after the game screen, so on a win it reads the time the screen stored.
    static constexpr int kExecutionOrder = 10;
    BestTimeLabel() { executionOrder = kExecutionOrder; }

    engine::Ref<engine::Text> text;

    void Refresh();
    void Start() override;
    void OnEvent(EVENT_TYPE eventType, engine::Component* sender, const std::any& param) override;
};

}  // namespace minesweeper
