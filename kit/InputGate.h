// Whether the board takes input now: not while the game is paused or a panel
// animates (the game says so), and not while any of its covering panels
// (pause, win, game over, help, a question) is shown. Every game asks this
// one gate before a tap, swipe or key reaches its board, instead of a check
// of its own.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "kit/ConfirmPanel.h"
#include "kit/FirstLaunchTutorial.h"

namespace tovani::kit {

class InputGate {
  public:
    // The game's own state, set as it changes.
    bool paused = false;
    bool animating = false;

    // A panel that covers the board while it is shown (active in the
    // hierarchy). Empty references are skipped.
    void Cover(engine::Ref<engine::GameObject> panel) { panels_.push_back(std::move(panel)); }
    // The first-launch help: closed unless its panel is shown.
    void Cover(engine::Ref<FirstLaunchTutorial> help) { help_ = std::move(help); }
    // A yes/no question over the board.
    void Cover(engine::Ref<ConfirmPanel> ask) { ask_ = std::move(ask); }

    bool Open() const {
        if (paused || animating) return false;
        for (const engine::Ref<engine::GameObject>& p : panels_)
            if (p && p->activeInHierarchy()) return false;
        if (FirstLaunchTutorial* h = help_.get()) {
            const engine::GameObject* panel = h->panel();
            if (panel && panel->activeInHierarchy()) return false;
        }
        if (const ConfirmPanel* a = ask_.get(); a && a->IsUp()) return false;
        return true;
    }

  private:
    std::vector<engine::Ref<engine::GameObject>> panels_;
    engine::Ref<FirstLaunchTutorial> help_;
    engine::Ref<ConfirmPanel> ask_;
};

}  // namespace tovani::kit
