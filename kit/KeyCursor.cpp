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
#include "engine/ui/EventSystem.h"

namespace tovani::kit {

using engine::InputState;
using engine::KeyCode;

// At least one row and column, because MoveTo clamps to rows_ - 1 and cols_ - 1: a size of 0 would
// give std::clamp an upper bound below its lower one, which is undefined.
KeyCursor::KeyCursor(int rows, int cols, ArrowSteps steps)
    : rows_(std::max(rows, 1)), cols_(std::max(cols, 1)), steps_(steps) {}

// Each axis is clamped by itself: on a 9 by 9 board, {12, -1} lands on {8, 0}. With `show` false
// the visibility stays as it was; a cursor already shown is not hidden.
void KeyCursor::MoveTo(GridCell c, bool show) {
    cell_ = {std::clamp(c.row, 0, rows_ - 1), std::clamp(c.col, 0, cols_ - 1)};
    if (show) shown_ = true;
}

// The target is tested before it is stored, so a step that would leave the board on either axis
// changes nothing. There is no wrap to the far side.
bool KeyCursor::Step(GridCell d) {
    const GridCell next = cell_ + d;
    if (!next.Inside(rows_, cols_)) return false;
    cell_ = next;
    return true;
}

bool KeyCursor::ReadArrows(const InputState& input) {
    bool any = false;
    // Several arrows in one frame each take their step, in list order. Step's result is ignored on
    // purpose of the return value: an arrow pressed at the edge moves nothing but still counts as
    // read and shows the cursor.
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
                // Continues the for loop, skipping `any = true`, so other keys neither show the
                // cursor nor count as arrows.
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
        // The distance from Alpha0 is the digit itself, which needs the digit codes to be
        // consecutive: Alpha0 + 3 gives 3. The 0 key gives 0 and is passed over, leaving 0 free to
        // mean no digit.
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
    // Undo is tested first, so it wins if both keys go down in one frame. Redo by Ctrl+Shift+Z
    // depends on GetChordDown not accepting plain Ctrl+Z while Shift is held too.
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

bool KeysFreeForGame() {
    // Asked besides the pending checks below, since a dialog that used this frame's key may no
    // longer be up.
    if (engine::DialogLayer::TookKeyThisFrame()) return false;
    if (const engine::EventSystem* es = engine::EventSystem::current())
        if (es->TookKeyThisFrame() || es->ModalScopeOpen()) return false;
    if (engine::Alert::Pending()) return false;
    return !engine::RatePrompt::Current().IsShowing();
}

// Unlike KeysFreeForGame, this leaves the event system out, so an open modal scope does not make
// it false.
bool NoDialogOver() {
    return !engine::DialogLayer::TookKeyThisFrame() && !engine::Alert::Pending() &&
           !engine::RatePrompt::Current().IsShowing();
}

bool KeyTakenThisFrame() {
    const engine::EventSystem* es = engine::EventSystem::current();
    return engine::DialogLayer::TookKeyThisFrame() || (es && es->TookKeyThisFrame());
}

void DefaultButton::OnEnable() {
    // Rebuilt on every enable, so a changed `button` becomes the default the next time the panel
    // shows. Both fields are set before the base class's OnEnable runs; an empty `button` leaves
    // `first` alone.
    if (button) first = {button.get()};
    returnPressesFirst = true;
    FocusScope::OnEnable();
}

DefaultButton* SetDefaultButton(engine::GameObject* panel, engine::Button* button) {
    if (!panel || !button) return nullptr;
    // A panel the chrome built has its scope already: the caller picks its default.
    auto* d = panel->GetComponent<DefaultButton>();
    if (!d) d = panel->AddComponent<DefaultButton>();
    d->button = button;
    // Written here as well as in OnEnable, which may already have run on a reused scope with
    // another button.
    d->first = {button};
    d->returnPressesFirst = true;
    return d;
}

void AddBarKeys(engine::GameObject* canvas, std::vector<engine::Ref<engine::Selectable>> buttons) {
    if (!canvas || buttons.empty()) return;
    engine::FocusScope* bar = nullptr;
    // Looks for a non-modal scope that limits its focus to a list. There is no break, so the last
    // match is used.
    for (auto& c : canvas->components())
        if (auto* s = dynamic_cast<engine::FocusScope*>(c.get());
            s && !s->modal && !s->only.empty())
            bar = s;
    if (!bar) {
        // The new scope's arrow movement is turned off, leaving Tab to move between these buttons.
        // Once the loop below fills `only`, a later call finds this scope and appends to it.
        bar = AddFocusScope(canvas, {buttons.front()}, false);
        bar->leftRightMoveFocus = false;
        bar->upDownMoveFocus = false;
    }
    for (auto& b : buttons) bar->only.push_back(b);
}

// Adds a new scope on every call, without looking for one already on `root`.
engine::FocusScope* AddFocusScope(engine::GameObject* root,
                                  std::vector<engine::Ref<engine::Selectable>> first, bool modal) {
    if (!root) return nullptr;
    auto* s = root->AddComponent<engine::FocusScope>();
    s->first = std::move(first);
    s->modal = modal;
    return s;
}

}  // namespace tovani::kit
