// The keyboard cursor and the key questions; see KeyCursor.h.
#include "kit/KeyCursor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/dialogs/DialogLayer.h"
#include "engine/input/Input.h"
#include "engine/services/Alert.h"
#include "engine/services/RatePrompt.h"
#include "engine/ui/Controls.h"

namespace tovani::kit {

using engine::InputState;
using engine::KeyCode;

KeyCursor::KeyCursor(int rows, int cols, ArrowSteps steps)
    : rows_(std::max(rows, 1)), cols_(std::max(cols, 1)), steps_(steps) {}

void KeyCursor::MoveTo(GridCell c, bool show) {
    cell_ = {std::clamp(c.row, 0, rows_ - 1), std::clamp(c.col, 0, cols_ - 1)};
    if (show) shown_ = true;
}

bool KeyCursor::Step(GridCell d) {
    const GridCell next = cell_ + d;
    if (!next.Inside(rows_, cols_)) return false;
    cell_ = next;
    return true;
}

bool KeyCursor::ReadArrows(const InputState& input) {
    bool any = false;
    for (KeyCode k : input.keysDownThisFrame()) {
        switch (k) {
            case KeyCode::UpArrow:
                Step(steps_.up);
                break;
            case KeyCode::DownArrow:
                Step(steps_.down);
                break;
            case KeyCode::LeftArrow:
                Step(steps_.left);
                break;
            case KeyCode::RightArrow:
                Step(steps_.right);
                break;
            default:
                continue;
        }
        any = true;
    }
    if (any) shown_ = true;
    return any;
}

bool KeyCursor::ReadArrows() {
    return ReadArrows(engine::Input::State());
}

bool ActivatePressed(const InputState& input) {
    return input.GetKeyDown(KeyCode::Space) || input.GetKeyDown(KeyCode::Return);
}
bool ActivatePressed() {
    return ActivatePressed(engine::Input::State());
}

int DigitPressed(const InputState& input) {
    for (KeyCode k : input.keysDownThisFrame()) {
        const int v = static_cast<int>(k) - static_cast<int>(KeyCode::Alpha0);
        if (v >= 1 && v <= 9) return v;
    }
    return 0;
}
int DigitPressed() {
    return DigitPressed(engine::Input::State());
}

bool ClearPressed(const InputState& input) {
    return input.GetKeyDown(KeyCode::Backspace) || input.GetKeyDown(KeyCode::Delete);
}
bool ClearPressed() {
    return ClearPressed(engine::Input::State());
}

HistoryKey HistoryKeyPressed(const InputState& input, bool lettersFree) {
    if (input.GetChordDown(KeyCode::Z, engine::kModCtrl) ||
        (lettersFree && input.GetKeyDown(KeyCode::U)))
        return HistoryKey::Undo;
    if (input.GetChordDown(KeyCode::Z, engine::kModCtrl | engine::kModShift) ||
        input.GetChordDown(KeyCode::Y, engine::kModCtrl) ||
        (lettersFree && input.GetKeyDown(KeyCode::R)))
        return HistoryKey::Redo;
    return HistoryKey::None;
}
HistoryKey HistoryKeyPressed(bool lettersFree) {
    return HistoryKeyPressed(engine::Input::State(), lettersFree);
}

bool NewGamePressed(const InputState& input) {
    return input.GetKeyDown(KeyCode::N) || input.GetKeyDown(KeyCode::F2);
}
bool NewGamePressed() {
    return NewGamePressed(engine::Input::State());
}

namespace {
// The frame a DefaultButton last took the Return key; frames count from 1.
uint64_t panelKeyFrame = 0;
}  // namespace

bool KeysFreeForGame() {
    if (engine::DialogLayer::TookKeyThisFrame()) return false;
    if (panelKeyFrame != 0 && panelKeyFrame == engine::Time::frameCount()) return false;
    if (engine::Alert::Pending()) return false;
    return !engine::RatePrompt::Current().IsShowing();
}

void DefaultButton::OnEnable() {
    shownFrame_ = engine::Time::frameCount();
}

void DefaultButton::Update() {
    if (!engine::Input::GetKeyDown(KeyCode::Return)) return;
    if (engine::Time::frameCount() == shownFrame_ || !KeysFreeForGame()) return;
    engine::Button* b = button.get();
    if (!b || !b->gameObject()->activeInHierarchy()) return;
    panelKeyFrame = engine::Time::frameCount();
    b->Press();
}

void DefaultButton::OnDestroy() {
    // Destroys happen after every Update of their frame, so the press has
    // been kept from the game already; a later engine (the next scene's
    // frames count afresh in a test) must not find the old frame number.
    panelKeyFrame = 0;
}

DefaultButton* SetDefaultButton(engine::GameObject* panel, engine::Button* button) {
    if (!panel || !button) return nullptr;
    auto* d = panel->AddComponent<DefaultButton>();
    d->button = button;
    return d;
}

}  // namespace tovani::kit
