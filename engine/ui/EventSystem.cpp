/*
 * Sends pointer events to the UI or world object under them and turns keys into a focus that moves
 * between controls. Process handles the frame's pointer events, then held world presses, the wheel
 * and finally the keys; each pointer keeps its press, click and drag targets from down to up.
 * Focus scopes enter through OpenScope and leave through CloseScope, and the topmost shown one
 * decides where keys go. Presses, scopes and keys all write the shared selected_, and PlaceRing
 * draws the ring around it after layout.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Layout.h"
#include "engine/ui/World.h"

namespace engine {

namespace {
EventSystem* g_current = nullptr;

// Tested in the object's own space, so a scaled or rotated rectangle is hit where it is drawn.
bool InsideRect(const GameObject* g, Vector2 p) {
    const Transform* t = g->transform();
    Vector2 local = t->InverseTransformPoint(p);
    return t->rect().Contains(local);
}
}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    g_current = this;
    // The pass captures this, so the event system must outlive the engine's use of its layout
    // passes. The ring comes after LayoutAll because it reads positions that the layout has just
    // set.
    engine_.layoutPasses.push_back([this] {
        LayoutGroup::LayoutAll(layoutScratch_);
        PlaceRing();
    });
}

EventSystem* EventSystem::current() {
    Engine* e = Engine::Current();
    // With an engine present its answer counts, even if that is null; g_current serves only when
    // there is no engine.
    return e ? e->eventSystem() : g_current;
}

std::vector<GameObject*> EventSystem::RaycastAllUI(Vector2 point) const {
    // Canvases in drawing order; within one, hierarchy order; the last hit is on top.
    std::vector<std::pair<Canvas*, int>> canvases;
    int seq = 0;
    for (Canvas* c : engine_.FindObjectsOfType<Canvas>()) {
        GameObject* p = c->gameObject()->parent();
        if (p && p->GetComponentInParent<Canvas>())
            continue;  // nested canvases draw with their root
        canvases.push_back({c, seq++});
    }
    // A stable sort keeps canvases of equal sortingOrder in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) {
        return a.first->sortingOrder < b.first->sortingOrder;
    });
    std::vector<GameObject*> hits;
    // An object is visited before its children, as in drawing, so whatever is drawn later lands
    // later in hits.
    std::function<void(GameObject*, bool)> visit = [&](GameObject* g, bool clippedOut) {
        if (!g->activeSelf() || g->IsDestroyPending()) return;
        // A group that does not block hides its whole subtree from the pointer, not just its own
        // object.
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled() && !cg->blocksRaycasts)
            return;
        // Outside a mask the flag passes down to all descendants, so a child that sticks out of
        // the mask cannot be hit there.
        if (auto* m = g->GetComponent<RectMask2D>(); m && m->enabled() && !InsideRect(g, point))
            clippedOut = true;
        if (!clippedOut) {
            for (auto& comp : g->components()) {
                auto* gr = dynamic_cast<Graphic*>(comp.get());
                if (gr && gr->enabled() && gr->raycastTarget && !gr->IsDestroyPending() &&
                    InsideRect(g, point)) {
                    // The break lists an object once, however many of its graphics are hit.
                    hits.push_back(g);
                    break;
                }
            }
        }
        for (auto& ch : std::vector(g->children())) visit(ch.get(), clippedOut);
    };
    for (auto& [c, s] : canvases)
        if (c->gameObject()->activeInHierarchy()) visit(c->gameObject(), false);
    // Reversed so that the topmost hit comes first, which is the one RaycastUI takes.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::RaycastUI(Vector2 point) const {
    auto hits = RaycastAllUI(point);
    return hits.empty() ? nullptr : hits.front();
}

GameObject* EventSystem::RaycastWorld(Vector2 canvasPoint) const {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    Vector3 w = cam->ScreenToWorldPoint({canvasPoint.x, canvasPoint.y, 0});
    Collider2D* c = Physics2D::OverlapPoint({w.x, w.y});
    return c ? c->gameObject() : nullptr;
}

// A pointer seen before is tested at its last position, even after release; an unknown id falls
// back to the last position of pointer 0.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& p : pointers_)
        if (p.id == pointerId) return RaycastUI(p.data.position) != nullptr;
    return RaycastUI(lastMouse_) != nullptr;
}

// Finds the state kept for this id, or adds one. It stays after release, and a later press with
// the same id uses it again.
EventSystem::PointerState& EventSystem::Pointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back({});
    pointers_.back().id = id;
    pointers_.back().data.pointerId = id;
    return pointers_.back();
}

void EventSystem::OnDown(PointerState& p, Vector2 pos) {
    p.down = true;
    PointerEventData& d = p.data;
    // A fresh start drops the last gesture's dragging flag and any useDragThreshold a control had
    // changed, so the id has to be written again.
    d = PointerEventData{};
    d.pointerId = p.id;
    d.position = d.pressPosition = pos;
    d.eligibleForClick = true;
    // The UI shields the world: the world is asked only when no graphic is hit.
    GameObject* hit = RaycastUI(pos);
    bool world = false;
    if (!hit) {
        hit = RaycastWorld(pos);
        world = hit != nullptr;
    }
    d.pointerCurrentRaycast = hit;
    // Touching anything else ends text entry; a finger or the mouse hides
    // the keyboard's focus ring.
    keyboardMode_ = false;
    // Done before the handlers run, so a control that selects itself in answer to the press keeps
    // its selection.
    if (selected_ && hit != selected_.get()) selected_ = nullptr;
    GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
    if (press)
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
    // OnUp considers a click only while p.press is set, so an object that takes clicks but not
    // presses must stand in here.
    if (!press) press = click;
    p.press = press;
    p.click = click;
    d.pointerPress = press;
    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    p.drag = drag;
    d.pointerDrag = drag;
    // This comes before any move is judged, so the target can still change the rules: a Slider
    // turns the drag threshold off here, and a ScrollRect stops gliding.
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    p.worldTarget = nullptr;
    // Only pointer 0 presses world objects. The loop runs over a copy of the components, since
    // OnMouseDown may add or remove some.
    if (world && p.id == 0) {
        p.worldTarget = hit;
        for (auto& c : std::vector(hit->components()))
            if (c->isActiveAndEnabled()) c->OnMouseDown();
    }
}

void EventSystem::OnMove(PointerState& p, Vector2 pos) {
    PointerEventData& d = p.data;
    d.delta = pos - d.position;
    d.position = pos;
    // Moves without a press still update the position above, which IsPointerOverGameObject reads.
    if (!p.down) return;
    GameObject* drag = p.drag.get();
    if (drag && !d.dragging) {
        // The distance is taken from the press, not the last move, so a slow drag in tiny steps
        // still gets through.
        bool threshold =
            !d.useDragThreshold || (pos - d.pressPosition).magnitude() >= pixelDragThreshold;
        if (threshold) {
            d.dragging = true;
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            // A drag that belongs to another object takes over, as when a list is pulled by a
            // button inside it: the button gets its release but no click. If the pressed object is
            // itself the drag target, its press goes on.
            if (p.press.get() != drag) {
                if (GameObject* pr = p.press.get())
                    Execute<IPointerUpHandler>(pr, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                d.eligibleForClick = false;
                p.press = nullptr;
                d.pointerPress = nullptr;
            }
        }
    }
    // The move that starts a drag is also delivered as its first OnDrag, right after OnBeginDrag.
    if (d.dragging && drag) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::OnUp(PointerState& p, Vector2 pos, bool cancel) {
    PointerEventData& d = p.data;
    d.delta = pos - d.position;
    d.position = pos;
    GameObject* hit = RaycastUI(pos);
    // The world counts only where no UI covers the point, so a release over a panel never clicks
    // the object behind it.
    GameObject* worldHit = hit ? nullptr : RaycastWorld(pos);
    GameObject* over = hit ? hit : worldHit;
    d.pointerCurrentRaycast = over;
    if (GameObject* pr = p.press.get()) {
        Execute<IPointerUpHandler>(pr, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        GameObject* clickHere = GetEventHandler<IPointerClickHandler>(over);
        // A click needs the press and the release to lead to the same click handler, with no
        // cancel and no drag that took the press away. It comes after OnPointerUp, so the control
        // is already released when it acts.
        if (!cancel && d.eligibleForClick && clickHere && clickHere == p.click.get())
            Execute<IPointerClickHandler>(clickHere,
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        // The drop comes before the end of the drag, so the receiver acts while the dragged object
        // still counts as dragging. A cancel skips the drop but still ends the drag.
        if (GameObject* drop = GetEventHandler<IDropHandler>(over); drop && !cancel)
            Execute<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(d); });
        if (GameObject* dr = p.drag.get())
            Execute<IEndDragHandler>(dr, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    if (GameObject* wt = p.worldTarget.get()) {
        // The pressed object hears OnMouseUp wherever the pointer ends; OnMouseUpAsButton below
        // also needs the release to be over that same object.
        for (auto& c : std::vector(wt->components()))
            if (c->isActiveAndEnabled()) c->OnMouseUp();
        if (!cancel && worldHit == wt)
            for (auto& c : std::vector(wt->components()))
                if (c->isActiveAndEnabled()) c->OnMouseUpAsButton();
    }
    p.down = false;
    // Cleared only after the handlers have run, since they were found through these fields.
    p.press = p.click = p.drag = p.worldTarget = nullptr;
    d.dragging = false;
}

void EventSystem::Process(InputState& input) {
    if (!enabled) return;
    for (const InputEvent& e : input.pointerEvents()) {
        PointerState& p = Pointer(e.pointerId);
        if (e.pointerId == 0) lastMouse_ = e.position;
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                // A second press without a release first cancels the old one at its last place, so
                // its targets are not left pressed or dragging.
                if (p.down) OnUp(p, p.data.position, true);
                OnDown(p, e.position);
                break;
            case InputEvent::Type::PointerMove:
                OnMove(p, e.position);
                break;
            case InputEvent::Type::PointerUp:
                // A release with no press, such as one after a Cancel, does nothing.
                if (p.down) OnUp(p, e.position, false);
                break;
            case InputEvent::Type::Cancel:
                if (p.down) OnUp(p, e.position, true);
                break;
            default:
                break;
        }
    }
    // Held world presses get a drag call every frame.
    for (auto& p : pointers_)
        if (p.down)
            if (GameObject* wt = p.worldTarget.get())
                for (auto& c : std::vector(wt->components()))
                    if (c->isActiveAndEnabled()) c->OnMouseDrag();
    if (input.mouseScrollDelta().y != 0 || input.mouseScrollDelta().x != 0) {
        GameObject* hit = RaycastUI(input.mousePosition());
        if (GameObject* h = GetEventHandler<IScrollHandler>(hit)) {
            // The wheel belongs to no pointer, so it gets event data of its own and leaves running
            // presses alone.
            PointerEventData d;
            d.position = input.mousePosition();
            Execute<IScrollHandler>(
                h, [&](IScrollHandler& s) { s.OnScroll(d, input.mouseScrollDelta()); });
        }
    }
    // Keys come last, so a press in the same frame has already hidden the ring and changed the
    // selection.
    ProcessKeys(input);
}

}  // namespace engine

// ---------------------------------------------------------------- keyboard focus

namespace engine {

namespace {
bool Pressable(const Selectable* s) {
    return s && s->isActiveAndEnabled() && s->gameObject()->activeInHierarchy() &&
           s->IsInteractable();
}

// An object counts as under itself, so a scope on the control's own object holds it too.
bool IsUnder(const GameObject* g, const GameObject* root) {
    for (; g; g = g->parent())
        if (g == root) return true;
    return false;
}

// The centre used to compare places: a control scrolled out of its masked
// view counts as sitting at the view's edge, so the arrows reach it next.
Vector2 PlaceOf(const GameObject* g) {
    Vector2 c = g->transform()->WorldRect().center();
    for (const GameObject* p = g->parent(); p; p = p->parent())
        if (auto* m = p->GetComponent<RectMask2D>(); m && m->enabled()) {
            Rect r = p->transform()->WorldRect();
            // With a mask whose bottom edge is at y 400, a control centred at 250 counts as at
            // 400. Each outer mask then clamps that result again.
            c.x = std::clamp(c.x, r.xMin(), r.xMax());
            c.y = std::clamp(c.y, r.yMin(), r.yMax());
        }
    return c;
}

// A toggle goes through its click handler so that the rules of its group hold for keys too. Other
// controls, such as sliders, ignore the press.
void PressControl(Selectable* s) {
    if (auto* b = dynamic_cast<Button*>(s)) {
        b->Press();
    } else if (auto* t = dynamic_cast<Toggle*>(s)) {
        PointerEventData d;
        t->OnPointerClick(d);
    } else if (auto* f = dynamic_cast<InputField*>(s)) {
        f->ActivateInputField();
    }
}
}  // namespace

void EventSystem::OpenScope(FocusScope* s) {
    // Dead entries go, and so does an earlier entry for this scope, so opening it again leaves one
    // entry instead of two.
    std::erase_if(scopes_, [s](const Ref<FocusScope>& r) { return !r || r.get() == s; });
    // The counter only grows, so among equals the scope opened last has the highest order.
    s->order_ = ++scopeCounter_;
    // This has to be saved before selected_ changes below; otherwise closing the panel would
    // return the focus to the panel's own control.
    s->returnTo_ = selected_;
    scopes_.push_back(s);
    // The focus moves onto the panel now; PlaceRing settles it once the
    // panel's controls are laid out and pressable.
    if (Selectable* f = s->FirstAvailable()) selected_ = f->gameObject();
}

void EventSystem::CloseScope(FocusScope* s) {
    GameObject* cur = selected_.get();
    // The focus goes back only if it was in the closing panel, is gone or is hidden. If it has
    // already moved somewhere visible, it stays there.
    if (!cur || IsUnder(cur, s->gameObject()) || !cur->activeInHierarchy()) {
        GameObject* back = s->returnTo_.get();
        selected_ = back && back->activeInHierarchy() ? back : nullptr;
    }
    // The entry itself stays in scopes_; those who walk the list skip scopes that are disabled or
    // not shown.
    s->returnTo_ = nullptr;
}

// Picks by layer, then modal over not modal, then the latest opened. On one layer a modal panel
// beats a plain scope opened after it, but a plain scope on a higher layer beats both.
FocusScope* EventSystem::TopScope() const {
    FocusScope* top = nullptr;
    int topLayer = 0;
    for (const Ref<FocusScope>& r : scopes_) {
        FocusScope* s = r.get();
        if (!s || !s->isActiveAndEnabled() || !s->OnShow()) continue;
        const int layer = s->Layer();
        const bool above =
            !top || layer > topLayer ||
            (layer == topLayer &&
             (s->modal > top->modal || (s->modal == top->modal && s->order_ > top->order_)));
        if (above) {
            top = s;
            topLayer = layer;
        }
    }
    return top;
}

// Checks the whole list, because a modal scope can lie under a plain one on a higher layer, where
// TopScope would not return it.
bool EventSystem::ModalScopeOpen() const {
    for (const Ref<FocusScope>& r : scopes_)
        if (FocusScope* s = r.get(); s && s->modal && s->isActiveAndEnabled() && s->OnShow())
            return true;
    return false;
}

bool EventSystem::TookKeyThisFrame() const {
    // 0 means no key has been used yet, so it must not match a frame counted as 0.
    return keyFrame_ != 0 && keyFrame_ == Time::frameCount();
}

// Gives the selected control only if this scope may use it: inside the scope, pressable, and in
// scope.only when that list is not empty. Null means the scope has no usable focus.
Selectable* EventSystem::FocusedIn(const FocusScope& scope) const {
    GameObject* cur = selected_.get();
    if (!cur || !IsUnder(cur, scope.gameObject())) return nullptr;
    auto* s = cur->GetComponent<Selectable>();
    if (!Pressable(s)) return nullptr;
    if (!scope.only.empty() && std::none_of(scope.only.begin(), scope.only.end(),
                                            [s](const Ref<Selectable>& o) { return o.get() == s; }))
        return nullptr;
    return s;
}

void EventSystem::Focus(Selectable* s) {
    selected_ = s ? s->gameObject() : nullptr;
    if (s) ScrollIntoView(s->gameObject());
}

bool EventSystem::RingOn(const FocusScope& scope) const {
    // A modal panel shows the ring whenever the keyboard is in use; any other scope only if the
    // keys last moved in it.
    return keyboardMode_ && (scope.modal || keyScope_.get() == &scope);
}

// Shows, sets or moves the focus and counts the key as used even when nothing lies that way. A
// zero direction can show or set the focus but not move it, since no candidate then gets past the
// test on along.
bool EventSystem::MoveFocus(FocusScope& scope, Vector2 dir) {
    Selectable* cur = FocusedIn(scope);
    // The first key only shows where the focus is.
    if (cur && !RingOn(scope)) return true;
    if (!cur) {
        scope.Collect(candidates_);
        Selectable* f = scope.FirstAvailable();
        // When the scope has no control ready to take first, the first one collected serves; with
        // none at all the selection is cleared.
        Focus(f ? f : candidates_.empty() ? nullptr : candidates_.front());
        return true;
    }
    scope.Collect(candidates_);
    Vector2 from = PlaceOf(cur->gameObject());
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* c : candidates_) {
        if (c == cur) continue;
        Vector2 v = PlaceOf(c->gameObject()) - from;
        // along is the distance in the arrow's direction and across the distance to its side.
        // Going right, a control at (100, 0) scores 100 and one at (60, 30) scores 60 + 2 * 30 =
        // 120, so the farther but straight one wins.
        float along = v.x * dir.x + v.y * dir.y;
        // Drops controls that are behind or level with the current one.
        if (along < 1) continue;
        float across = std::abs(v.x * dir.y - v.y * dir.x);
        if (across > 2 * along) continue;  // far off to the side is not "that way"
        // Straight ahead beats the nearest one off to the side.
        float score = along + 2 * across;
        // On a tie the control collected earlier stays.
        if (!best || score < bestScore) {
            best = c;
            bestScore = score;
        }
    }
    if (best) Focus(best);
    return true;
}

bool EventSystem::StepFocus(FocusScope& scope, int delta) {
    scope.Collect(candidates_);
    // With nothing to focus, the key is reported as unused, so it does not switch the ring on.
    if (candidates_.empty()) return false;
    Selectable* cur = FocusedIn(scope);
    if (cur && !RingOn(scope)) return true;  // the first key only shows the focus
    auto it = std::find(candidates_.begin(), candidates_.end(), cur);
    int n = static_cast<int>(candidates_.size());
    // Wraps at both ends: with 4 controls, going back from 0 gives (-1 % 4 + 4) % 4 = 3. Without a
    // current control, Tab starts at the first and a backward step at the last.
    int i = it == candidates_.end()
                ? (delta > 0 ? 0 : n - 1)
                : ((static_cast<int>(it - candidates_.begin()) + delta) % n + n) % n;
    Focus(candidates_[static_cast<size_t>(i)]);
    return true;
}

void EventSystem::ProcessKeys(InputState& input) {
    if (input.keysDownThisFrame().empty()) return;
    // Text entry owns the keys while a field is being typed into.
    if (GameObject* cur = selected_.get())
        if (auto* f = cur->GetComponent<InputField>(); f && f->isFocused()) return;
    FocusScope* top = TopScope();
    if (!top) return;
    const int layer = top->Layer();
    // A scope shares the keys with the top one only if it is open, shown, not modal and on the
    // same layer.
    auto openBeside = [&](const FocusScope* s) {
        return s && s->isActiveAndEnabled() && s->OnShow() && !s->modal && s->Layer() == layer;
    };
    // Beside a board several screen-side scopes may be open at once (the top
    // bar's buttons, a board of tiles): each key goes to the latest that uses
    // it, Return to the one the keys last moved in. A modal panel takes all.
    auto pick = [&](auto uses) -> FocusScope* {
        if (top->modal) return top;
        FocusScope* best = nullptr;
        for (const Ref<FocusScope>& r : scopes_)
            if (FocusScope* s = r.get();
                openBeside(s) && uses(*s) && (!best || s->order_ > best->order_))
                best = s;
        // If no scope wants the key, the top one is returned anyway; its own flag is then off, and
        // the switch below leaves the key unused.
        return best ? best : top;
    };
    const bool shift = input.GetKey(KeyCode::LeftShift);
    for (KeyCode k : input.keysDownThisFrame()) {
        FocusScope* scope = top;
        switch (k) {
            case KeyCode::UpArrow:
            case KeyCode::DownArrow:
                scope = pick([](const FocusScope& s) { return s.upDownMoveFocus; });
                break;
            case KeyCode::LeftArrow:
            case KeyCode::RightArrow:
                scope = pick([](const FocusScope& s) { return s.leftRightMoveFocus; });
                break;
            case KeyCode::Tab:
                scope = pick([](const FocusScope& s) { return s.tabMovesFocus; });
                break;
            default:
                // Return and Space go to the scope the keys last moved in, as long as it is still
                // open beside the top one.
                if (!top->modal && openBeside(keyScope_.get())) scope = keyScope_.get();
                break;
        }
        bool used = false;
        switch (k) {
            case KeyCode::UpArrow:
            case KeyCode::DownArrow:
                if (!scope->upDownMoveFocus) {
                    // The board's arrows: the player left the buttons.
                    if (!scope->modal) keyScope_ = nullptr;
                    break;
                }
                used = MoveFocus(*scope, {0, k == KeyCode::UpArrow ? 1.f : -1.f});
                break;
            case KeyCode::LeftArrow:
            case KeyCode::RightArrow:
                // The slider is tried before leftRightMoveFocus, so it can be set even where these
                // arrows do not move the focus. It needs a visible ring; without one the first key
                // only shows the focus.
                if (Selectable* f = RingOn(*scope) ? FocusedIn(*scope) : nullptr)
                    if (auto* slider = dynamic_cast<Slider*>(f)) {
                        // A focused slider takes Left and Right: a step, or a tenth.
                        const float step =
                            slider->wholeNumbers ? 1.f : (slider->maxValue - slider->minValue) / 10;
                        // SetValue clamps, so at the end of its range the slider stays put and
                        // still uses the key, and the focus does not slip away.
                        slider->SetValue(slider->value() +
                                         (k == KeyCode::RightArrow ? step : -step));
                        used = true;
                        break;
                    }
                if (!scope->leftRightMoveFocus) {
                    if (!scope->modal) keyScope_ = nullptr;
                    break;
                }
                used = MoveFocus(*scope, {k == KeyCode::RightArrow ? 1.f : -1.f, 0});
                break;
            case KeyCode::Tab:
                if (!scope->tabMovesFocus) break;
                used = StepFocus(*scope, shift ? -1 : 1);
                break;
            case KeyCode::Return:
            case KeyCode::Space: {
                // One key never opens a panel and answers it at once.
                if (scope->openedFrame() == Time::frameCount()) break;
                // Only a focus the player can see is pressed. Without a ring, Return may still
                // press the first control if the scope asks for it, but Space never does.
                Selectable* target = RingOn(*scope) ? FocusedIn(*scope) : nullptr;
                if (!target && k != KeyCode::Space && scope->returnPressesFirst)
                    target = scope->FirstAvailable();
                if (target) {
                    // Set before the press, so code run by the button already gets true from
                    // TookKeyThisFrame.
                    keyFrame_ = Time::frameCount();
                    PressControl(target);
                    return;  // the press may have opened or closed scopes
                }
                // A first Return on a screen or panel shows where the focus
                // is; beside a board the keys stay the game's until Tab.
                if (!keyboardMode_ && scope->modal) used = MoveFocus(*scope, {0, 0});
                break;
            }
            default:
                break;
        }
        if (used) {
            // Only a used key turns the ring on. Recording the scope matters beside a board, where
            // RingOn shows the ring only for keyScope_.
            keyboardMode_ = true;
            keyScope_ = scope;
            keyFrame_ = Time::frameCount();
        }
    }
}

// Scrolls the nearest active scroll view whose content holds the object, then stops; views further
// out are not moved.
void EventSystem::ScrollIntoView(GameObject* g) {
    for (GameObject* p = g->parent(); p; p = p->parent()) {
        auto* sr = p->GetComponent<ScrollRect>();
        if (!sr || !sr->isActiveAndEnabled()) continue;
        GameObject* content = sr->content.get();
        if (!content || !IsUnder(g, content)) continue;
        GameObject* view = sr->viewport ? sr->viewport.get() : p;
        Rect v = view->transform()->WorldRect();
        Rect r = g->transform()->WorldRect();
        constexpr float kMargin = 30;
        Vector2 shift{0, 0};
        if (sr->vertical) {
            // In a view from 0 to 500, a control from 480 to 540 shifts by 500 - 540 - 30 = -70,
            // which leaves its top 30 inside. For one too tall to fit, the next line overrides
            // this and its bottom edge is kept in view.
            if (r.yMax() + kMargin > v.yMax()) shift.y = v.yMax() - r.yMax() - kMargin;
            if (r.yMin() - kMargin < v.yMin()) shift.y = v.yMin() - r.yMin() + kMargin;
        }
        if (sr->horizontal) {
            if (r.xMax() + kMargin > v.xMax()) shift.x = v.xMax() - r.xMax() - kMargin;
            if (r.xMin() - kMargin < v.xMin()) shift.x = v.xMin() - r.xMin() + kMargin;
        }
        if (shift.x != 0 || shift.y != 0) {
            // Otherwise a glide still under way would carry the control out of view again.
            sr->StopMovement();
            Transform* t = content->transform();
            t->anchoredPosition = t->anchoredPosition + shift;
        }
        return;
    }
}

void EventSystem::PlaceRing() {
    FocusScope* scope = keyboardMode_ ? TopScope() : nullptr;
    if (scope && !RingOn(*scope)) scope = nullptr;
    Selectable* target = nullptr;
    if (scope) {
        target = FocusedIn(*scope);
        // This also catches a control that was disabled or hidden while it had the focus, so the
        // ring moves on instead of marking something that cannot be pressed.
        if (!target) {
            // The panel that just opened, or the one the focus came back to.
            scope->Collect(candidates_);
            Selectable* f = scope->FirstAvailable();
            target = f ? f : candidates_.empty() ? nullptr : candidates_.front();
            if (target) Focus(target);
        }
    }
    GameObject* ring = ring_.get();
    if (!target) {
        // The ring is hidden rather than destroyed, so the next key can show the same one.
        if (ring && ring->activeSelf()) ring->SetActive(false);
        return;
    }
    if (!ring) {
        // On a canvas of its own the ring is not clipped by the masks around the control or faded
        // by its canvas groups.
        GameObject* root = Canvas::CreateRoot("FocusRing", focus::kRingSortingOrder);
        ring = GameObject::CreateUI("Ring", root);
        auto bar = [ring](const char* name, Color c, float inset, float w, int side) {
            auto* b = GameObject::CreateUI(name, ring);
            Transform* t = b->transform();
            // side: 0 bottom, 1 top, 2 left, 3 right; bars run the whole side.
            if (side < 2) {
                t->anchorMin = {0, side == 0 ? 0.f : 1.f};
                t->anchorMax = {1, side == 0 ? 0.f : 1.f};
                t->pivot = {0.5f, side == 0 ? 0.f : 1.f};
                t->anchoredPosition = {0, side == 0 ? inset : -inset};
                // The pivot lies on the bar's own side, so its thickness grows inwards. An inset
                // of 2 moves the bar in by 2 and makes it 4 shorter, 2 at each end.
                t->sizeDelta = {-2 * inset, w};
            } else {
                t->anchorMin = {side == 2 ? 0.f : 1.f, 0};
                t->anchorMax = {side == 2 ? 0.f : 1.f, 1};
                t->pivot = {side == 2 ? 0.f : 1.f, 0.5f};
                t->anchoredPosition = {side == 2 ? inset : -inset, 0};
                t->sizeDelta = {w, -2 * inset};
            }
            auto* img = b->AddComponent<Image>();
            img->color = c;
            // The ring lies above other UI, so a bar that took hits would swallow presses meant
            // for what is under it.
            img->raycastTarget = false;
        };
        const char* dark[] = {"DarkBottom", "DarkTop", "DarkLeft", "DarkRight"};
        const char* light[] = {"LightBottom", "LightTop", "LightLeft", "LightRight"};
        // Centres the light line in the dark one: widths of 8 and 4, for example, give an inset of
        // 2.
        const float lightInset = (focus::kRingDarkWidth - focus::kRingLightWidth) / 2;
        // All dark bars are made before the light ones, so the light ones are drawn over them at
        // the corners as well.
        for (int side = 0; side < 4; ++side)
            bar(dark[side], focus::kRingDark, 0, focus::kRingDarkWidth, side);
        for (int side = 0; side < 4; ++side)
            bar(light[side], focus::kRingLight, lightInset, focus::kRingLightWidth, side);
        ring_ = ring;
    }
    if (!ring->activeSelf()) ring->SetActive(true);
    Rect r = target->transform()->WorldRect();
    // The dark bars grow inwards from the ring's edge, so adding their width leaves exactly
    // kRingGap free around the control.
    const float out = focus::kRingGap + focus::kRingDarkWidth;
    Transform* parent = ring->parent()->transform();
    Vector2 local = parent->InverseTransformPoint({r.xMin() - out, r.yMin() - out});
    Rect pr = parent->rect();
    Transform* t = ring->transform();
    t->anchorMin = t->anchorMax = {0, 0};
    t->pivot = {0, 0};
    // With the anchors at the parent's lower left corner, the position counts from there: a local
    // x of -340 in a parent that starts at -540 becomes 200.
    t->anchoredPosition = {local.x - pr.x, local.y - pr.y};
    t->sizeDelta = {r.width + 2 * out, r.height + 2 * out};
}

}  // namespace engine
