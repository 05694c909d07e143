// Routes pointer input to UI elements and world touch areas: the topmost UI
// element under the pointer takes it, and each event bubbles up to the
// nearest ancestor that handles it (a press on a button's label presses the
// button). Where no UI element is hit, world touch areas get it.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Layout.h"

namespace engine {

class Engine;
class InputState;
class Graphic;
class FocusScope;
class Selectable;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;  // canvas units, y up
    Vector2 delta;
    Vector2 pressPosition;
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    GameObject* pointerCurrentRaycast = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e, Vector2 scroll) = 0;
};

class EventSystem {
  public:
    explicit EventSystem(Engine& engine);
    static EventSystem* current();

    void Process(InputState& input);
    // The topmost UI object under a canvas point that takes pointer events.
    GameObject* RaycastUI(Vector2 point) const;
    // Every UI object under the point that takes pointer events, topmost first.
    std::vector<GameObject*> RaycastAllUI(Vector2 point) const;
    // True when the mouse / first touch is over a UI element.
    bool IsPointerOverGameObject(int pointerId = 0) const;
    // The focused object; null again once it is destroyed (a scene switch).
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* g) { selected_ = g; }

    // Keyboard focus (see Focus.h). The scope the keys reach: the one opened
    // last that is still open, or null.
    FocusScope* TopScope() const;
    // True once the player moved the focus with the keys; a press of the
    // mouse or a finger hides the ring again.
    bool focusRingShown() const { return keyboardMode_; }
    // True in the frame a scope used a key (an arrow, Tab, Return or Space),
    // so a game reading keys in the same frame leaves it alone.
    bool TookKeyThisFrame() const;
    // True while an open scope is modal (a panel over the game).
    bool ModalScopeOpen() const;
    // The ring object while it is drawn, else null.
    GameObject* focusRing() const { return ring_.get(); }
    void OpenScope(FocusScope* s);
    void CloseScope(FocusScope* s);

    float pixelDragThreshold = 20;  // canvas units
    bool enabled = true;

    // Finds the nearest object from g upwards with an enabled component of type T.
    template <class T>
    static GameObject* GetEventHandler(GameObject* g) {
        for (; g; g = g->parent())
            for (auto& c : g->components())
                if (c->enabled() && !c->IsDestroyPending() && dynamic_cast<T*>(c.get())) return g;
        return nullptr;
    }
    template <class T, class F>
    static bool Execute(GameObject* g, F&& fn) {
        if (!g) return false;
        bool any = false;
        for (auto& c : std::vector(g->components()))
            if (c->enabled() && !c->IsDestroyPending())
                if (auto* h = dynamic_cast<T*>(c.get())) {
                    fn(*h);
                    any = true;
                }
        return any;
    }

  private:
    struct PointerState {
        int id = -1;
        bool down = false;
        PointerEventData data;
        Ref<GameObject> press, click, drag, worldTarget, hover;
    };
    PointerState& Pointer(int id);
    void OnDown(PointerState& p, Vector2 pos);
    void OnMove(PointerState& p, Vector2 pos);
    void OnUp(PointerState& p, Vector2 pos, bool cancel);
    GameObject* RaycastWorld(Vector2 canvasPoint) const;
    void ProcessKeys(InputState& input);
    // Moves the focus to the nearest control in `dir` (canvas units, y up).
    bool MoveFocus(FocusScope& scope, Vector2 dir);
    bool StepFocus(FocusScope& scope, int delta);
    bool RingOn(const FocusScope& scope) const;
    void Focus(Selectable* s);
    Selectable* FocusedIn(const FocusScope& scope) const;
    void PlaceRing();
    void ScrollIntoView(GameObject* g);

    Engine& engine_;
    std::vector<PointerState> pointers_;
    LayoutGroup::PassList layoutScratch_;
    Ref<GameObject> selected_;
    std::vector<Ref<FocusScope>> scopes_;
    std::vector<Selectable*> candidates_;
    uint64_t scopeCounter_ = 0;
    uint64_t keyFrame_ = 0;
    bool keyboardMode_ = false;
    Ref<GameObject> ring_;
    // The screen-side scope (not modal) the keys last moved the focus in:
    // only there do Return and the ring follow the focus, so a board's own
    // Return is not taken by a button the player never chose.
    Ref<FocusScope> keyScope_;
    Vector2 lastMouse_;
};

}  // namespace engine
