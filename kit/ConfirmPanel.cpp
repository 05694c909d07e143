// ConfirmPanel; see ConfirmPanel.h.
#include "kit/ConfirmPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "kit/Chrome.h"
#include "kit/KeyCursor.h"
#include "kit/Widgets.h"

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
    Focus(0);
}

void ConfirmPanel::Focus(int answer) {
    focused_ = answer == 1 ? 1 : 0;
    if (engine::GameObject* r = yesRing.get()) r->SetActive(focused_ == 0);
    if (engine::GameObject* r = noRing.get()) r->SetActive(focused_ == 1);
    if (DefaultButton* d = returnKey.get()) d->button = focused_ == 0 ? yesButton : noButton;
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
    // The panel's focus scope moves the focus with the arrows and Tab and
    // presses the focused answer with Return; the panel's own ring marks
    // that answer until the player uses the keys and the focus ring shows.
    if (const engine::EventSystem* es = engine::EventSystem::current()) {
        const engine::GameObject* sel = es->currentSelectedGameObject();
        const engine::Button* yes = yesButton.get();
        const engine::Button* no = noButton.get();
        if (no && sel == no->gameObject()) focused_ = 1;
        if (yes && sel == yes->gameObject()) focused_ = 0;
        const bool own = !es->focusRingShown();
        if (engine::GameObject* r = yesRing.get()) r->SetActive(own && focused_ == 0);
        if (engine::GameObject* r = noRing.get()) r->SetActive(own && focused_ == 1);
    }
    // The key that opened the panel does not answer it, nor does a key an
    // alert over it takes.
    if (engine::Time::frameCount() == shownFrame_ || !NoDialogOver()) return;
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
    panel->returnKey = SetDefaultButton(out.panel, out.buttons[0]);
    // A ring round each answer, behind its face: the focused one shows.
    auto ring = [&](engine::Button* b, const std::string& ringName) {
        engine::Transform* t = b->transform();
        constexpr float kRingWidth = 8;
        // The button's own anchor is its pivot: move the ring out by its width from there.
        const Vector2 out2{(t->pivot.x * 2 - 1) * kRingWidth, (t->pivot.y * 2 - 1) * kRingWidth};
        engine::Image* img = Panel(ringName, out.card, t->pivot, t->anchoredPosition + out2,
                                   t->sizeDelta + Vector2{2 * kRingWidth, 2 * kRingWidth},
                                   theme.text, theme.buttonRadius + kRingWidth);
        img->raycastTarget = false;
        img->transform()->SetSiblingIndex(t->GetSiblingIndex());
        return img->gameObject();
    };
    panel->yesRing = ring(out.buttons[0], "ConfirmYesFocus");
    panel->noRing = ring(out.buttons[1], "ConfirmNoFocus");
    panel->Focus(0);
    return panel;
}

}  // namespace tovani::kit
