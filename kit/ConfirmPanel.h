// ConfirmPanel: a question over the scene with two answers, such as "Start a
// new game? NEW GAME / KEEP PLAYING" or "Continue your game? CONTINUE / NEW
// GAME". The first answer is on top and has the keyboard focus when the panel
// opens (a ring round it); the arrow keys or Tab move the focus to the other,
// Return presses the focused one, Backspace the second. Escape is left alone,
// so it keeps the meaning the game gives it (back to the start menu). While
// the panel is up the game takes no moves (ask IsUp()).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Controls.h"
#include "kit/KeyCursor.h"
#include "kit/Theme.h"

namespace tovani::kit {

class ConfirmPanel : public engine::Component {
  public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> note;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    // The rings drawn round the focused answer, and the Return key's target.
    engine::Ref<engine::GameObject> yesRing;
    engine::Ref<engine::GameObject> noRing;
    engine::Ref<DefaultButton> returnKey;

    // Shows the panel; `yes` or `no` runs once, after the panel has closed.
    void Ask(const std::string& question, const std::string& detail, const std::string& yesLabel,
             const std::string& noLabel, std::function<void()> yes, std::function<void()> no = {});
    bool IsUp() const;
    // 0: the first answer has the focus, 1: the second.
    int focused() const { return focused_; }
    void Focus(int answer);
    void Yes();
    void No();

    void Update() override;

  private:
    void Close();
    std::function<void()> yes_;
    std::function<void()> no_;
    uint64_t shownFrame_ = 0;
    int focused_ = 0;
};

// The panel, named `name`, hidden, as the last child of `canvas` so it lies
// over the board; its buttons are "ConfirmYes" and "ConfirmNo".
ConfirmPanel* BuildConfirmPanel(engine::GameObject* canvas, const Theme& theme,
                                const std::string& name = "confirmPanel");

}  // namespace tovani::kit
