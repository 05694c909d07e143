/*
 * Creates canvas roots, keeps the shared scale factor and works out how canvas groups affect an
 * object. The group queries walk from the object up through its parents: disabled groups are
 * skipped, and one with ignoreParentGroups still counts but ends the walk.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
float g_scaleFactor = 1;
}

float Canvas::scaleFactor() {
    return g_scaleFactor;
}
void Canvas::SetScaleFactor(float f) {
    // Zero, negative and NaN factors all fall back to 1.
    g_scaleFactor = f > 0 ? f : 1;
}

GameObject* Canvas::CreateRoot(const std::string& name, int order) {
    GameObject* g = GameObject::CreateUI(name, nullptr);
    g->transform()->Stretch();
    g->AddComponent<Canvas>()->sortingOrder = order;
    return g;
}

// Two nested groups at 0.5 give 0.25; if the lower one ignores its parents, the result stays 0.5.
float CanvasGroup::AlphaOf(const GameObject* g) {
    float a = 1;
    for (; g; g = g->parent()) {
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
            a *= cg->alpha;
            if (cg->ignoreParentGroups) break;
        }
    }
    return a;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject* g) {
    for (; g; g = g->parent())
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
            if (!cg->blocksRaycasts) return false;
            if (cg->ignoreParentGroups) break;
        }
    return true;
}

bool CanvasGroup::InteractableOf(const GameObject* g) {
    for (; g; g = g->parent())
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
            if (!cg->interactable) return false;
            if (cg->ignoreParentGroups) break;
        }
    return true;
}

Color Graphic::DrawColor() const {
    Color c = color * tint;
    c.a *= CanvasGroup::AlphaOf(gameObject());
    return c;
}

void Image::SetNativeSize() {
    if (sprite) transform()->sizeDelta = sprite->NativeSize();
}

}  // namespace engine
