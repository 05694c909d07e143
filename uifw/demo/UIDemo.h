// The "UIDemo" scene: three screens, an overlay, a pop-up and a progress ring
// wired to buttons, so the framework's slides can be watched and tested end
// to end.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "uifw/Popup.h"
#include "uifw/ProgressRing.h"
#include "uifw/UIScreenController.h"

void BuildUIDemoScene(engine::Scene& scene);

namespace tovani::uifw::demo {

// A demo screen that counts how often it has been shown.
class UIDemoScreen : public Hexloom::WordGame::UIScreen {
  public:
    engine::Ref<engine::Text> visitsText;
    int visits = 0;
    void OnShowing(const std::any& data) override;
};

// The handlers the demo's buttons call (each button is named after its handler).
class UIDemo : public engine::Component {
  public:
    engine::Ref<ProgressRing> progressRing;
    engine::Ref<Popup> popup;
    int progressPercent = 30;

    void Start() override;
    void ShowSecond();
    void ShowThird();
    void BackToMain();
    void BackToSecond();
    void BackHome();
    void ShowOverlay();
    void CloseOverlay();
    void ShowPopup();
    void ClosePopup();
    void ProgressUp();
    void ProgressDown();

  private:
    void Go(const std::string& id, bool back);
    void Refresh();
};

}  // namespace tovani::uifw::demo
