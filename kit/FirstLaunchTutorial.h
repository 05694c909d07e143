// FirstLaunchTutorial: the help panel a game shows at every start of its
// scene until the player has closed it once. On creation (before the game's
// own start-up) the panel is shown if the game's key is 0 or absent and
// hidden otherwise; closing hides it and writes the key = 1; the game's help
// button opens it again without touching the key. Leaving the scene with the
// panel still open stores nothing.
//
// Each game has its own small subclass (Tutorials.h) that holds the panel
// field and the handlers under the game's names, and takes its key and
// particulars from TutorialTable.h.
#pragma once

#include "engine/core/GameObject.h"
#include "kit/TutorialTable.h"

namespace tovani {

class FirstLaunchTutorial : public engine::Component {
  public:
    const TutorialInfo& info() const { return *info_; }
    // The object that the panel field holds.
    virtual engine::Ref<engine::GameObject>& PanelField() = 0;
    engine::GameObject* panel() { return PanelField().get(); }

    // The behaviour behind the open and close handlers.
    void Open();
    void Close();
    // True once the key says the panel was closed before.
    bool Seen() const;

    void Awake() override;

  protected:
    explicit FirstLaunchTutorial(const TutorialInfo& info) : info_(&info) {}

    // Particulars of a game, run when the panel is shown (at creation or by
    // Open) and when it is closed.
    virtual void OnPanelShown() {}
    virtual void OnPanelClosed() {}

  private:
    void SetPanelActive(bool on);
    const TutorialInfo* info_;
};

}  // namespace tovani
