// A modal pop-up: a dimming background over the whole screen and a content
// panel that grows from nothing when shown and shrinks away when hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

class Popup : public engine::Component {
  public:
    float backgroundAlpha = 0.35f;
    float animationDuration = 350;  // milliseconds
    engine::Ref<engine::Image> background;
    engine::Ref<engine::GameObject> uiContainer;
    bool isShowing = false;

    void Show();
    void Hide();

  private:
    void FinishHiding();
};
