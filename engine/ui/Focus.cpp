// Focus scopes and the ring; the key handling lives in EventSystem.cpp.
#include "engine/ui/Focus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void FocusScope::OnEnable() {
    openedFrame_ = Time::frameCount();
    if (auto* es = EventSystem::current()) es->OpenScope(this);
}

void FocusScope::OnDisable() {
    if (auto* es = EventSystem::current()) es->CloseScope(this);
}

namespace {
// Takes null, so callers can pass a Ref's get() without checking first whether its target still
// exists.
bool Pressable(const Selectable* s) {
    return s && s->isActiveAndEnabled() && s->gameObject()->activeInHierarchy() &&
           s->IsInteractable();
}

// A screen slid off the canvas (the screens of a screen controller wait
// beside it) is not on show; a list scrolled past the edge still is.
bool OffCanvas(const GameObject* g) {
    const Rect r = g->transform()->WorldRect();
    // Touching an edge counts as off: a rect whose xMax is exactly 0 is out, while one reaching 1
    // unit inside is still on show.
    return r.xMax() <= 0 || r.xMin() >= kCanvasWidth || r.yMax() <= 0 || r.yMin() >= kCanvasHeight;
}

void CollectUnder(const GameObject* g, const FocusScope* self, std::vector<Selectable*>& out,
                  bool scrolled) {
    if (!g->activeInHierarchy() || g->IsDestroyPending()) return;
    // Returning here drops the whole subtree, including any child that reaches back onto the
    // canvas.
    if (g->transform()->isRect && !scrolled && OffCanvas(g)) return;
    // Set after the test above, so the ScrollRect itself must be on the canvas while its
    // descendants need not be. Passed by value, it leaves siblings unaffected.
    if (g->GetComponent<ScrollRect>()) scrolled = true;
    // An enabled nested scope keeps its subtree to itself. The collecting scope's own object is
    // exempt, or the walk would end at once.
    if (g != self->gameObject())
        for (auto& c : g->components())
            if (auto* nested = dynamic_cast<FocusScope*>(c.get());
                nested && nested->isActiveAndEnabled())
                return;
    for (auto& c : g->components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && Pressable(s)) {
            out.push_back(s);
            // One entry per object at most; its children are still visited.
            break;
        }
    for (auto& ch : g->children()) CollectUnder(ch.get(), self, out, scrolled);
}
}  // namespace

Selectable* FocusScope::FirstAvailable() const {
    for (const Ref<Selectable>& s : first)
        if (Pressable(s.get())) return s.get();
    return nullptr;
}

void FocusScope::Collect(std::vector<Selectable*>& out) const {
    out.clear();
    // A filled `only` replaces the tree walk, so the canvas and nested scope tests don't apply. If
    // none of its entries is pressable, `out` stays empty.
    if (!only.empty()) {
        for (const Ref<Selectable>& s : only)
            if (Pressable(s.get())) out.push_back(s.get());
        return;
    }
    CollectUnder(gameObject(), this, out, false);
}

bool FocusScope::OnShow() const {
    const GameObject* g = gameObject();
    return !g->transform()->isRect || !OffCanvas(g);
}

int FocusScope::Layer() const {
    int layer = 0;
    // The walk overwrites `layer` up to the root, so the outermost canvas decides: order 5 inside
    // order 2 gives 2.
    for (const GameObject* g = gameObject(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) layer = c->sortingOrder;
    return layer;
}

FocusScope* AddDefaultScope(GameObject* panel, Selectable* button) {
    if (!panel || !button) return nullptr;
    auto* scope = panel->AddComponent<FocusScope>();
    scope->first = {button};
    scope->returnPressesFirst = true;
    return scope;
}

namespace focus {
namespace {
// Undoes the sRGB curve per channel before weighting, giving 0 for black and 1 for white; alpha is
// ignored.
float Luminance(Color c) {
    auto lin = [](float v) {
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
}  // namespace

float ContrastRatio(Color a, Color b) {
    float la = Luminance(a), lb = Luminance(b);
    // Puts the lighter colour on top, so argument order doesn't matter: white and black give 1.05
    // / 0.05 = 21, equal colours 1.
    if (la < lb) std::swap(la, lb);
    return (la + 0.05f) / (lb + 0.05f);
}
}  // namespace focus

}  // namespace engine
