/*
 * Turns queued pointer events into handler calls on UI objects, or on world colliders where no UI
 * graphic is hit. Process looks up the state kept for the pointer id and passes it through OnDown,
 * OnMove and OnUp. OnDown picks the press, click, drag and world targets, and the later steps work
 * from those stored targets, so a drag keeps reaching its object after the pointer has left it.
 * The targets are held as Refs, which read as null once the object is destroyed, so they are
 * checked before use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/World.h"

namespace engine {

namespace {
EventSystem* g_current = nullptr;

bool InsideRect(const GameObject* g, Vector2 p) {
    // Testing in the object's own space lets a plain rectangle check work for moved, scaled or
    // rotated elements.
    const Transform* t = g->transform();
    Vector2 local = t->InverseTransformPoint(p);
    return t->rect().Contains(local);
}
}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    g_current = this;
    // The pass captures this, so the event system has to stay at the same address for as long as
    // the engine runs its layout passes.
    engine_.layoutPasses.push_back([this] { LayoutGroup::LayoutAll(layoutScratch_); });
}

EventSystem* EventSystem::current() {
    Engine* e = Engine::Current();
    // With a current engine its own event system is returned, even if that is null; g_current
    // counts only when there is no engine.
    return e ? e->eventSystem() : g_current;
}

std::vector<GameObject*> EventSystem::RaycastAllUI(Vector2 point) const {
    // Canvases in drawing order; within one, hierarchy order; the last hit is on top.
    std::vector<std::pair<Canvas*, int>> canvases;
    int seq = 0;
    for (Canvas* c : engine_.FindObjectsOfType<Canvas>()) {
        // The search starts at the parent so that a canvas can't be taken for its own ancestor.
        GameObject* p = c->gameObject()->parent();
        if (p && p->GetComponentInParent<Canvas>())
            continue;  // nested canvases draw with their root
        canvases.push_back({c, seq++});
    }
    // The sort is stable, so canvases with equal sortingOrder keep the order they were found in
    // and the later one counts as on top.
    std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) {
        return a.first->sortingOrder < b.first->sortingOrder;
    });
    std::vector<GameObject*> hits;
    std::function<void(GameObject*, bool)> visit = [&](GameObject* g, bool clippedOut) {
        if (!g->activeSelf() || g->IsDestroyPending()) return;
        // Returning here drops the whole subtree, not just this object.
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled() && !cg->blocksRaycasts)
            return;
        // clippedOut is a by-value parameter, so it carries down to all descendants of the mask
        // but doesn't affect siblings.
        if (auto* m = g->GetComponent<RectMask2D>(); m && m->enabled() && !InsideRect(g, point))
            clippedOut = true;
        if (!clippedOut) {
            for (auto& comp : g->components()) {
                auto* gr = dynamic_cast<Graphic*>(comp.get());
                if (gr && gr->enabled() && gr->raycastTarget && !gr->IsDestroyPending() &&
                    InsideRect(g, point)) {
                    hits.push_back(g);
                    // One graphic is enough; going on could list the same object twice.
                    break;
                }
            }
        }
        for (auto& ch : std::vector(g->children())) visit(ch.get(), clippedOut);
    };
    // visit checks only activeSelf, so inactive ancestors above the canvas have to be ruled out
    // here.
    for (auto& [c, s] : canvases)
        if (c->gameObject()->activeInHierarchy()) visit(c->gameObject(), false);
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

// A known pointer is tested at its last position, even after release; an id not seen yet falls
// back to the last position of pointer 0.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& p : pointers_)
        if (p.id == pointerId) return RaycastUI(p.data.position) != nullptr;
    return RaycastUI(lastMouse_) != nullptr;
}

// Creates the state on first use. The reference points into pointers_, so it holds only until
// another new id is added.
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
    // Starting from fresh data clears the drag, click and threshold flags of the previous gesture.
    d = PointerEventData{};
    d.pointerId = p.id;
    d.position = d.pressPosition = pos;
    d.eligibleForClick = true;
    GameObject* hit = RaycastUI(pos);
    bool world = false;
    if (!hit) {
        hit = RaycastWorld(pos);
        world = hit != nullptr;
    }
    d.pointerCurrentRaycast = hit;
    // Touching anything else ends text entry.
    if (selected_ && hit != selected_.get()) selected_ = nullptr;
    GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
    if (press)
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
    // OnUp sends a click only when a press target is set, so an object that handles clicks but not
    // pointer-down must stand in as the press target.
    if (!press) press = click;
    p.press = press;
    p.click = click;
    d.pointerPress = press;
    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    p.drag = drag;
    d.pointerDrag = drag;
    // The drag target may change the event data before any movement; Slider clears
    // useDragThreshold here so that it follows the pointer at once.
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    p.worldTarget = nullptr;
    if (world && p.id == 0) {
        p.worldTarget = hit;
        for (auto& c : std::vector(hit->components()))
            if (c->isActiveAndEnabled()) c->OnMouseDown();
    }
}

void EventSystem::OnMove(PointerState& p, Vector2 pos) {
    PointerEventData& d = p.data;
    // The delta must be taken before position is overwritten.
    d.delta = pos - d.position;
    d.position = pos;
    if (!p.down) return;
    GameObject* drag = p.drag.get();
    if (drag && !d.dragging) {
        bool threshold =
            !d.useDragThreshold || (pos - d.pressPosition).magnitude() >= pixelDragThreshold;
        // With a threshold of 20, moving 15 units from the press point is still a click, while 21
        // units starts a drag.
        if (threshold) {
            d.dragging = true;
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            // When a button inside a scroll view is dragged, the button is released and loses its
            // click. If one object takes both press and drag, it stays pressed.
            if (p.press.get() != drag) {
                if (GameObject* pr = p.press.get())
                    Execute<IPointerUpHandler>(pr, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                d.eligibleForClick = false;
                p.press = nullptr;
                d.pointerPress = nullptr;
            }
        }
    }
    // The move that starts the drag also gets here, so OnBeginDrag is followed by OnDrag in the
    // same call.
    if (d.dragging && drag) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

// A cancelled gesture still sends pointer-up, end-drag and OnMouseUp so that targets can leave
// their pressed or dragging state, but it sends no click, drop or OnMouseUpAsButton.
void EventSystem::OnUp(PointerState& p, Vector2 pos, bool cancel) {
    PointerEventData& d = p.data;
    d.delta = pos - d.position;
    d.position = pos;
    GameObject* hit = RaycastUI(pos);
    GameObject* worldHit = hit ? nullptr : RaycastWorld(pos);
    GameObject* over = hit ? hit : worldHit;
    d.pointerCurrentRaycast = over;
    if (GameObject* pr = p.press.get()) {
        Execute<IPointerUpHandler>(pr, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // The click needs the same handler under the pointer at press and release, though the
        // graphics hit may differ, such as a button's label and its background.
        GameObject* clickHere = GetEventHandler<IPointerClickHandler>(over);
        if (!cancel && d.eligibleForClick && clickHere && clickHere == p.click.get())
            Execute<IPointerClickHandler>(clickHere,
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        if (GameObject* drop = GetEventHandler<IDropHandler>(over); drop && !cancel)
            Execute<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(d); });
        if (GameObject* dr = p.drag.get())
            Execute<IEndDragHandler>(dr, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    if (GameObject* wt = p.worldTarget.get()) {
        for (auto& c : std::vector(wt->components()))
            if (c->isActiveAndEnabled()) c->OnMouseUp();
        // worldHit is null when UI covers the release point, so a world press that ends over UI is
        // no click.
        if (!cancel && worldHit == wt)
            for (auto& c : std::vector(wt->components()))
                if (c->isActiveAndEnabled()) c->OnMouseUpAsButton();
    }
    p.down = false;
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
                // A second down without an up first ends the old gesture as cancelled, at its last
                // known position.
                if (p.down) OnUp(p, p.data.position, true);
                OnDown(p, e.position);
                break;
            case InputEvent::Type::PointerMove:
                OnMove(p, e.position);
                break;
            case InputEvent::Type::PointerUp:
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
            // Scrolling uses its own event data and leaves the state of any held pointer
            // untouched.
            PointerEventData d;
            d.position = input.mousePosition();
            Execute<IScrollHandler>(
                h, [&](IScrollHandler& s) { s.OnScroll(d, input.mouseScrollDelta()); });
        }
    }
}

}  // namespace engine
