// DialogLayer: draws the in-app modal dialogs on a canvas above every scene
// (sorting order 1000, kept across scene loads). It shows the oldest queued
// Alert (title, message, a positive and an optional neutral button) and,
// when no alert is waiting, the rating prompt while RatePrompt says it is
// showing. A full-screen dimmer under the card takes every press, so the
// scene beneath does not react. Only real time is used, so the dialogs work
// while the game clock is frozen.
//
// Object names, for tests and the automation mode:
//   DialogLayer/AlertPanel/Card/{AlertTitle, AlertMessage, AlertNeutral, AlertPositive}
//   DialogLayer/RatePanel/Card/{RateTitle, RateMessage, RateNow, RateLater, RateNever}
//
// Return presses the default button of the dialog on screen: the alert's
// positive button (ACCEPT, OK), or RATE NOW. Escape stays the back key.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

namespace engine {

class DialogLayer : public Component {
  public:
    static constexpr int kSortingOrder = 1000;

    // The layer of this run: the existing one, or a new one. Safe to call
    // from a scene builder; the layer moves out of the scene when it wakes.
    static DialogLayer* Ensure();

    // Run on every dialog button press before its action (the app's click
    // sound); empty for none.
    static void SetPressSound(std::function<void()> fn);

    bool alertVisible() const;
    bool ratePromptVisible() const;
    // True in the frame a dialog took the Return key, so a game reading keys
    // in the same frame leaves it alone.
    static bool TookKeyThisFrame();

    void Awake() override;
    void Update() override;

  private:
    void Build();
    void ShowAlert(const struct AlertData& alert);
    void ShowRatePrompt();
    void HideAll();
    void StartPop(GameObject* card);
    void StepPop();

    Ref<GameObject> alertPanel_;
    Ref<GameObject> alertCard_;
    Ref<Text> alertTitle_;
    Ref<Text> alertMessage_;
    Ref<Button> alertPositive_;
    Ref<Button> alertNeutral_;
    Ref<GameObject> ratePanel_;
    Ref<GameObject> rateCard_;
    Ref<Button> rateNow_;

    // What is on screen, to notice when the queue moves on.
    std::string shownTitle_, shownMessage_, shownPositive_, shownNeutral_;
    bool shownHasNeutral_ = false;

    Ref<GameObject> popCard_;
    float popTime_ = -1;  // real seconds into the entrance; < 0 when idle
    bool duplicate_ = false;
};

}  // namespace engine
