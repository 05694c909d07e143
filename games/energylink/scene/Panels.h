// The two panels that slide into the energy-link play scene: TipPanel (use a
// tip, or wait for the next one) and WinPanel ("PanelWin": the stars, retry
// and continue). Each slides along its local y over 1 s with an exponential
// ease-out; requests during a slide are ignored.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

namespace energylink {

// Local y of a panel on screen (over the board, which sits 50 units below
// the screen's centre) and out of sight (above the screen).
inline constexpr float kPanelShownY = -50;
inline constexpr float kPanelHiddenY = 1700;
inline constexpr float kPanelSlideSeconds = 1;
// The tip countdown runs every this many frames.
inline constexpr int kTipCheckFrames = 21;

// 1 - 2^(-10 t): fast at first, settling at the end.
float ExpoOut(float t);

class SlidingPanel : public engine::Component {
  public:
    bool isShowed = false;
    bool canShow = true;

  protected:
    // Slides to `y`; `done` runs at the end of the slide.
    void SlideTo(float y, std::function<void()> done);

  private:
    engine::RoutineHandle slide_;
};

class TipPanel : public SlidingPanel {
  public:
    bool canTick = true;
    int n = 0;
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnNo;
    engine::Ref<engine::Text> lb_notip;
    engine::Ref<engine::Text> tipTitle;

    void Start() override;
    void Update() override;
    void showTipPanel();
    void noHandler();
    void yesHandler();
    void checkUI();

  private:
    void showOrHideTipPanel();
    int shownWait_ = -1;
};

class WinPanel : public SlidingPanel {
  public:
    engine::Ref<engine::Text> timeLeft;  // the seconds left, under the stars

    void Start() override;
    // Slides in showing `stars` (0 to 3), or out when shown.
    void showHidePanel(int stars, int secondsLeft = 0);
    void OnContinueEventHandler();
    void OnRetryEventHandler();
    int shownStars() const { return stars_; }

  private:
    int stars_ = -1;
};

}  // namespace energylink
