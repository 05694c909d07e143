// ConfirmPanel; see ConfirmPanel.h.
#include "kit/ConfirmPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "kit/Chrome.h"
#include "kit/KeyCursor.h"

namespace tovani::kit {

void ConfirmPanel::Ask(const std::string& question, const std::string& detail,
                       const std::string& yesLabel, const std::string& noLabel,
                       std::function<void()> yes, std::function<void()> no) {
    if (engine::Text* t = title.get()) t->text = question;
    if (engine::Text* t = note.get()) t->text = detail;
    auto label = [](engine::Button* b, const std::string& text) {
        if (!b) return;
        if (auto* t = b->gameObject()->GetComponentInChildren<engine::Text>(true)) t->text = text;
    };
    label(yesButton.get(), yesLabel);
    label(noButton.get(), noLabel);
    yes_ = std::move(yes);
    no_ = std::move(no);
    shownFrame_ = engine::Time::frameCount();
    gameObject()->SetActive(true);
}

bool ConfirmPanel::IsUp() const {
    return gameObject()->activeInHierarchy();
}

void ConfirmPanel::Close() {
    gameObject()->SetActive(false);
    yes_ = {};
    no_ = {};
}

void ConfirmPanel::Yes() {
    if (!IsUp()) return;
    auto run = std::move(yes_);
    Close();
    if (run) run();
}

void ConfirmPanel::No() {
    if (!IsUp()) return;
    auto run = std::move(no_);
    Close();
    if (run) run();
}

void ConfirmPanel::Update() {
    // The key that opened the panel does not answer it.
    if (engine::Time::frameCount() == shownFrame_ || !KeysFreeForGame()) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Backspace)) No();
}

ConfirmPanel* BuildConfirmPanel(engine::GameObject* canvas, const Theme& theme,
                                const std::string& name) {
    PanelDesign design;
    design.name = name;
    design.title = " ";
    design.note = " ";
    design.width = 860;
    design.buttons = {{"ConfirmYes", "YES", {}, true}, {"ConfirmNo", "NO", {}, false}};
    ResultPanel out = BuildResultPanel(canvas, theme, design);
    auto* panel = out.panel->AddComponent<ConfirmPanel>();
    panel->title = out.title;
    panel->note = out.note;
    panel->yesButton = out.buttons[0];
    panel->noButton = out.buttons[1];
    engine::Ref<ConfirmPanel> self = panel;
    out.buttons[0]->onClick.AddListener([self] {
        if (ConfirmPanel* p = self.get()) p->Yes();
    });
    out.buttons[1]->onClick.AddListener([self] {
        if (ConfirmPanel* p = self.get()) p->No();
    });
    SetDefaultButton(out.panel, out.buttons[0]);
    return panel;
}

}  // namespace tovani::kit
