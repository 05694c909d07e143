/*
 * Turns pointer, wheel and key input into the state of the UI controls, and copies that state onto
 * the graphics, texts and transforms that show it. The notifying setters store the new value and
 * redraw before they fire their event, so a listener already sees the result. EventSystem calls
 * the pointer handlers, while a focused text field reads characters and keys from Input itself.
 * LateUpdate picks up changes that came through no setter and lets a released scroll view glide
 * on.
 */
#include "engine/ui/Controls.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

// ---------------------------------------------------------------- Selectable

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableOf(gameObject());
}

void Selectable::Awake() {
    // A graphic assigned before Awake is kept; otherwise one on this same object is tinted.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnDisable() {
    // Cleared so that a control disabled in mid-press does not come back in its pressed colour.
    pressed_ = false;
    ApplyTint();
}

void Selectable::LateUpdate() {
    // A canvas group above can change its public flags without telling this control, so the tint
    // is worked out afresh here.
    ApplyTint();
}

void Selectable::ApplyTint() {
    // Disabled wins over pressed: a control switched off while held shows the disabled colour, and
    // pressedColor returns only if it is switched on again before release.
    if (Graphic* g = targetGraphic.get())
        g->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Unlike the press, the release is not gated by IsInteractable, so a control switched off in
    // mid-press still lets go.
    pressed_ = false;
    ApplyTint();
}

// ---------------------------------------------------------------- Button

namespace {
// One callback serves all buttons. As a local static it is built on first use, so it can be set
// before other statics are ready.
std::function<void(Button&)>& PressFeedback() {
    static std::function<void(Button&)> fn;
    return fn;
}
}  // namespace

void Button::SetPressFeedback(std::function<void(Button&)> fn) {
    PressFeedback() = std::move(fn);
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

// Pointer clicks and the keyboard's PressControl both come through here, so both obey the same
// checks.
void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // The feedback runs before the listeners of onClick, which may change or close the screen the
    // button is on.
    if (PressFeedback()) PressFeedback()(*this);
    onClick.Invoke();
}

// ---------------------------------------------------------------- Toggle

void Toggle::Start() {
    // isOn_ starts as true, so a toggle no one has set still needs its check mark matched once.
    Refresh();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    // Other toggles of the group are left alone, so the caller must keep at most one of them on.
    isOn_ = on;
    Refresh();
}

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    // The others go off before this one goes on, each firing onValueChanged(false), so those
    // listeners still find this toggle off. The nested calls pass false and therefore skip this
    // block, which ends the recursion.
    if (on && group) {
        for (Toggle* t : FindObjectsOfType<Toggle>())
            if (t != this && t->group == group && t->isOn_) t->SetIsOn(false);
    }
    isOn_ = on;
    Refresh();
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // Clicking the lit toggle of a group would leave none on, so it is ignored unless the group
    // permits that. SetIsOn(false) from code is not held to this.
    if (isOn_ && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::Refresh() {
    // This switches the graphic's whole object, so the check mark needs an object of its own: on
    // the toggle's object, turning off would hide the toggle itself.
    if (Graphic* g = graphic.get()) g->gameObject()->SetActive(isOn_);
}

// ---------------------------------------------------------------- Slider

float Slider::Clamp(float v) const {
    // The limits may be given in reverse, such as 10 to 0, while std::clamp needs the lower one
    // first.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = Mathf::Round(v);  // halves to even
    return v;
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float nv = Clamp(v);
    // Compared after clamping, so pulling past the end stays quiet: in 0 to 1 with the value at 1,
    // setting 1.5 clamps to 1 and fires nothing.
    if (nv == value_) return;
    value_ = nv;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero; such a slider shows as empty.
    if (maxValue == minValue) return 0;
    // Reversed limits work too, as both differences change sign: from 10 to 0 with the value 4
    // this is -6 / -10 = 0.6.
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.f, 1.f));
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool horiz = direction == Direction::LeftToRight;
    if (GameObject* f = fillRect.get()) {
        // The fill's size comes from its anchors alone: with no sizeDelta it spans the fraction n
        // of its parent, so 0.25 from left to right covers the left quarter.
        Transform* t = f->transform();
        t->anchorMin = {0, 0};
        t->anchorMax = horiz ? Vector2{n, 1} : Vector2{1, n};
        t->sizeDelta = {0, 0};
        t->anchoredPosition = {0, 0};
    }
    if (GameObject* h = handleRect.get()) {
        Transform* t = h->transform();
        // Both anchors sit at n along the slider, so the handle keeps its own sizeDelta there,
        // while across the slider it stretches with its parent.
        t->anchorMin = horiz ? Vector2{n, 0} : Vector2{0, n};
        t->anchorMax = horiz ? Vector2{n, 1} : Vector2{1, n};
        t->anchoredPosition = {0, 0};
    }
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // Limits, direction and the two parts are plain fields, so redrawing here is what makes a
    // change to them show.
    UpdateVisuals();
}

void Slider::SetFromPointer(Vector2 p) {
    Rect r = transform()->rect();
    Vector2 local = transform()->InverseTransformPoint(p);
    // Measured from the rectangle's near edge: with r.x at -100 and a width of 200, a pointer at
    // local x 50 gives 150 / 200 = 0.75. The floor of 1 avoids dividing by an empty rectangle's
    // size.
    float n = direction == Direction::LeftToRight ? (local.x - r.x) / std::max(1.f, r.width)
                                                  : (local.y - r.y) / std::max(1.f, r.height);
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // The value jumps to the pointer on the press itself, before any drag.
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    // Asked again for each move, since the slider may be switched off in the middle of a drag.
    if (IsInteractable()) SetFromPointer(e.position);
}

// ---------------------------------------------------------------- InputField

void InputField::SetText(const std::string& t) {
    std::string v = t;
    if (characterLimit > 0) {
        // The limit counts UTF-8 characters; cutting by bytes could split one.
        int chars = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            if ((static_cast<unsigned char>(v[i]) & 0xC0) == 0x80) continue;
            // Only first bytes of characters are counted, and the cut falls on the first byte of
            // the one too many. With a limit of 2, "aéb" takes four bytes and is cut to three,
            // keeping both bytes of the é.
            if (++chars > characterLimit) {
                v.resize(i);
                break;
            }
        }
    }
    // Unchanged text fires no event and leaves the caret where it is.
    if (v == text_) {
        Refresh();
        return;
    }
    text_ = v;
    // The old offset could lie past the end of the new text or inside one of its characters, so
    // the caret goes to the end before the redraw.
    caret_ = text_.size();
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // Only one field takes typing at a time. The others fire their onEndEdit before this one gains
    // the focus.
    for (InputField* f : FindObjectsOfType<InputField>())
        if (f != this && f->focused_) f->DeactivateInputField();
    focused_ = true;
    caret_ = text_.size();
    caretClock_ = 0;
    // EventSystem leaves the keys alone while the selected object holds a focused field, so being
    // selected keeps arrows and Tab from moving the focus during typing.
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls this again returns at the top instead of
    // looping.
    focused_ = false;
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling drops the focus without firing onEndEdit, unlike DeactivateInputField.
    focused_ = false;
}

bool InputField::Accepts(unsigned char c) const {
    // Control characters never enter as text; Backspace, Delete and Return act through their key
    // codes in Update.
    if (c < 32 || c == 127) return false;
    switch (contentType) {
        case ContentType::IntegerNumber:
            return std::isdigit(c) || c == '-';
        case ContentType::Alphanumeric:
            // Bytes from 128 up are pieces of multi-byte UTF-8 characters; they pass one by one so
            // that such a character arrives whole.
            return std::isalnum(c) || c >= 128;
        default:
            return true;
    }
}

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The start of the character before byte `i` (i > 0).
size_t PreviousCharacter(const std::string& s, size_t i) {
    // Steps back once, then over continuation bytes: in "aé", from byte 3 it passes byte 2 and
    // stops at 1, where the é starts.
    do --i;
    while (i > 0 && IsContinuationByte(s[i]));
    return i;
}

// The end of the character that starts at byte `i` (i < size).
size_t NextCharacter(const std::string& s, size_t i) {
    do ++i;
    while (i < s.size() && IsContinuationByte(s[i]));
    return i;
}

// True when the first letter of the UTF-8 text belongs to a right-to-left
// script (Hebrew, Arabic, Syriac, Thaana, N'Ko and their presentation forms).
bool StartsRightToLeft(const std::string& s) {
    // Each pass decodes one character: the first byte gives the length and top bits, and each
    // further byte adds six. For example D7 90 becomes (0x17 << 6) | 0x10 = 0x5D0, a Hebrew
    // letter.
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        size_t len = 1;
        if (c >= 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else if (c >= 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if (c >= 0xC0) {
            cp = c & 0x1F;
            len = 2;
        }
        // The size check keeps a character cut off at the end of the text from reading past it.
        for (size_t k = 1; k < len && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += len;
        if ((cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) ||
            (cp >= 0xFE70 && cp <= 0xFEFF))
            return true;
        // Digits, spaces and punctuation decide nothing and are skipped, so a line that opens with
        // a number takes its direction from the first letter after it.
        if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp >= 0xC0) return false;
    }
    return false;
}

}  // namespace

void InputField::Update() {
    if (!focused_) return;
    // Unscaled time keeps the caret blinking while game time is slowed or stopped.
    caretClock_ += Time::unscaledDeltaTime();
    // Only a frame with input edits the text: a waiting field costs nothing.
    if (!Input::inputString().empty() || !Input::keysDownThisFrame().empty()) {
        // The frame's edits gather in a copy and reach SetText together, so the limit is applied
        // once and onValueChanged fires at most once.
        std::string t = text_;
        size_t at = std::min(caret_, t.size());
        std::string typed;
        for (unsigned char c : Input::inputString())
            if (Accepts(c)) typed += static_cast<char>(c);
        // Typed characters go in first and the keys then act on the result, whatever their order
        // within the frame.
        t.insert(at, typed);
        at += typed.size();
        const size_t before = caret_;
        for (KeyCode k : Input::keysDownThisFrame()) {
            if (k == KeyCode::Backspace && at > 0) {
                const size_t from = PreviousCharacter(t, at);
                t.erase(from, at - from);
                at = from;
            } else if (k == KeyCode::Delete && at < t.size()) {
                t.erase(at, NextCharacter(t, at) - at);
            } else if (k == KeyCode::LeftArrow || k == KeyCode::RightArrow) {
                // In right-to-left text the test flips: Right gives true != true, so it moves
                // towards the start.
                const bool towardsEnd = (k == KeyCode::RightArrow) != StartsRightToLeft(t);
                if (towardsEnd && at < t.size())
                    at = NextCharacter(t, at);
                else if (!towardsEnd && at > 0)
                    at = PreviousCharacter(t, at);
            } else if (k == KeyCode::Return && !multiLine) {
                // The text is stored before the field closes, so onEndEdit carries this frame's
                // typing. Later keys of the frame are dropped.
                SetText(t);
                DeactivateInputField();
                return;
            } else if (k == KeyCode::Return && multiLine) {
                t.insert(at, 1, '\n');
                ++at;
            }
        }
        if (t != text_) {
            SetText(t);
            // SetText cuts at the character limit and puts the caret at the end.
            caret_ = std::min(at, text_.size());
            Refresh();
        } else if (at != before) {
            caret_ = at;
            caretClock_ = 0;  // a moved caret shows at once
            Refresh();
        }
    }
    // The text is rewritten only when the blink flips, not on each frame.
    if (CaretVisible() != caretShown_) Refresh();
}

bool InputField::CaretVisible() const {
    // Half a second on, half a second off: a clock of 2.3 leaves 0.3 and shows the caret, 2.7
    // leaves 0.7 and hides it.
    return focused_ && std::fmod(caretClock_, 1.0f) < 0.5f;
}

void InputField::Refresh() {
    caretShown_ = CaretVisible();
    if (Text* tc = textComponent.get()) {
        // Written in place, so a caret blink reuses the text's buffer.
        std::string& shown = tc->text;
        if (contentType == ContentType::Password) {
            // One star a character, the caret after as many as it follows.
            size_t stars = 0, before = 0;
            // For "é1" with the caret at byte 2, this counts two stars with one before the caret,
            // which shows as *|*.
            for (size_t i = 0; i < text_.size(); ++i) {
                if (IsContinuationByte(text_[i])) continue;
                ++stars;
                if (i < caret_) ++before;
            }
            shown.assign(stars, '*');
            if (caretShown_) shown.insert(before, 1, '|');
        } else {
            shown.assign(text_);
            if (caretShown_) shown.insert(std::min(caret_, shown.size()), 1, '|');
        }
    }
    // The hint goes as soon as the field has the focus, even while it is still empty.
    if (Text* ph = placeholder.get()) ph->gameObject()->SetActive(text_.empty() && !focused_);
}

// ---------------------------------------------------------------- ScrollRect

Rect ScrollRect::ViewRect() const {
    GameObject* c = content.get();
    GameObject* v = viewport ? viewport.get() : gameObject();
    if (!c || !c->parent()) return {};
    Vector2 corners[4];
    v->transform()->GetWorldCorners(corners);
    Transform* cp = c->parent()->transform();
    // Two opposite corners are enough; min and abs below keep the size positive even if the parent
    // is mirrored.
    Vector2 a = cp->InverseTransformPoint(corners[0]);
    Vector2 b = cp->InverseTransformPoint(corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect ScrollRect::ContentRect() const {
    GameObject* c = content.get();
    if (!c) return {};
    Rect r = c->transform()->rect();
    Vector3 lp = c->transform()->localPosition();
    Vector3 s = c->transform()->localScale();
    return {lp.x + r.x * s.x, lp.y + r.y * s.y, r.width * s.x, r.height * s.y};
}

Vector2 ScrollRect::Slack() const {
    Rect v = ViewRect(), c = ContentRect();
    return {std::max(0.f, c.width - v.width), std::max(0.f, c.height - v.height)};
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect v = ViewRect(), c = ContentRect();
    Vector2 slack = Slack();
    // 0 means the left or bottom edges meet, 1 the right or top ones. With a view from 0 to 500
    // and content 1500 high at y -1000, the slack is 1000 and the result 1, the top.
    float nx = slack.x > 0 ? (v.x - c.x) / slack.x : 0;
    float ny = slack.y > 0 ? (v.y - c.y) / slack.y : 0;
    return {nx, ny};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // Each axis fires onValueChanged, so listeners hear two calls, the first with the old vertical
    // position.
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float n) {
    GameObject* c = content.get();
    if (!c) return;
    Rect v = ViewRect(), cr = ContentRect();
    float slack = std::max(0.f, cr.width - v.width);
    // At n = 0.5 with 400 of slack and the view at 0, the edge belongs at -200. Moving by the
    // difference between edges makes the content's pivot and anchors irrelevant.
    float targetX = v.x - n * slack;  // content's left edge
    Vector3 lp = c->transform()->localPosition();
    lp.x += targetX - cr.x;
    c->transform()->SetLocalPosition(lp);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
    GameObject* c = content.get();
    if (!c) return;
    Rect v = ViewRect(), cr = ContentRect();
    float slack = std::max(0.f, cr.height - v.height);
    float targetY = v.y - n * slack;
    Vector3 lp = c->transform()->localPosition();
    lp.y += targetY - cr.y;
    c->transform()->SetLocalPosition(lp);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::ClampContent() {
    if (!clampedMovement || !content) return;
    Rect v = ViewRect(), c = ContentRect();
    Vector3 lp = content->transform()->localPosition();
    float dx = 0, dy = 0;
    // Content that is too large may not leave a gap at either side: in a view from 0 to 500, a
    // left edge at 30 is moved by -30, and a right edge at 470 by 30.
    if (c.width <= v.width)
        dx = 0;
    else if (c.x > v.x)
        dx = v.x - c.x;
    else if (c.xMax() < v.xMax())
        dx = v.xMax() - c.xMax();
    if (c.height <= v.height)
        dy = v.yMax() - c.yMax();  // short content sticks to the top
    else if (c.y > v.y)
        dy = v.y - c.y;
    else if (c.yMax() < v.yMax())
        dy = v.yMax() - c.yMax();
    if (!horizontal) dx = 0;
    if (!vertical) dy = 0;
    if (dx != 0 || dy != 0) {
        content->transform()->SetLocalPosition({lp.x + dx, lp.y + dy, lp.z});
        // Stopping the speed on the axis that hit its limit keeps the glide from pushing on
        // against the edge.
        if (dx != 0) velocity.x = 0;
        if (dy != 0) velocity.y = 0;
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // This comes with the press itself, so a touch stops a gliding list even if no drag follows.
    velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    dragging_ = true;
    // Measured from where the drag began, not from the press, so passing the drag threshold does
    // not make the content jump.
    pointerStart_ = e.position;
    lastPos_ = e.position;
    Vector3 lp = content->transform()->localPosition();
    contentStart_ = {lp.x, lp.y};
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    // The whole way since the start is used rather than a sum of steps, so after a pull past the
    // edge the content stays under the finger once it returns.
    Vector2 d = e.position - pointerStart_;
    // Pointer deltas are in canvas units; move in the content parent's units.
    if (GameObject* p = content->parent()) {
        Vector3 s = p->transform()->lossyScale();
        d = {s.x != 0 ? d.x / s.x : d.x, s.y != 0 ? d.y / s.y : d.y};
    }
    Vector3 lp = content->transform()->localPosition();
    Vector2 np{horizontal ? contentStart_.x + d.x : lp.x, vertical ? contentStart_.y + d.y : lp.y};
    // A frame with no elapsed time would otherwise divide by zero below.
    float dt = std::max(1e-4f, Time::unscaledDeltaTime());
    Vector2 moved = np - Vector2{lp.x, lp.y};
    // Each move blends in only part of the new speed, about a sixth at 60 frames a second, so one
    // uneven frame does not decide the glide.
    velocity = Vector2::Lerp(velocity, moved / dt, std::min(1.f, dt * 10));
    content->transform()->SetLocalPosition({np.x, np.y, lp.z});
    ClampContent();
    lastPos_ = e.position;
    onValueChanged.Invoke(normalizedPosition());
    onDragEvent.Invoke();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    if (!inertia) velocity = {0, 0};
    onEndDragEvent.Invoke();
}

void ScrollRect::OnScroll(PointerEventData&, Vector2 scroll) {
    if (!content) return;
    Vector3 lp = content->transform()->localPosition();
    // The wheel moves one axis only, and vertical wins when both are open. A positive scroll
    // lowers the content and so shows what lies above.
    if (vertical)
        lp.y -= scroll.y * 60;
    else if (horizontal)
        lp.x += scroll.y * 60;
    content->transform()->SetLocalPosition(lp);
    ClampContent();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::LateUpdate() {
    if (dragging_ || !content) return;
    if (inertia && (std::abs(velocity.x) > 1 || std::abs(velocity.y) > 1)) {
        float dt = Time::unscaledDeltaTime();
        Vector3 lp = content->transform()->localPosition();
        if (horizontal) lp.x += velocity.x * dt;
        if (vertical) lp.y += velocity.y * dt;
        content->transform()->SetLocalPosition(lp);
        // The power of dt makes the slowing independent of frame rate: at a rate of 0.135, a speed
        // of 1000 is 135 after one second, however many frames that took.
        velocity = velocity * std::pow(decelerationRate, dt);
        ClampContent();
        onValueChanged.Invoke(normalizedPosition());
    } else {
        velocity = {0, 0};
    }
}

}  // namespace engine
