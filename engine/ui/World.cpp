/*
 * Converts points between the canvas and an orthographic camera's view, and finds the colliders
 * under a world point. Each collider tests the point in its own local space, and the hits are then
 * ranked by the sprite renderer beside them. Layer names share one process-wide list whose
 * positions are the ranks, so Define has to run before lookups by name for its order to hold.
 */
#include "engine/ui/World.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

Camera* Camera::main() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    Camera* first = nullptr;
    // A tagged camera wins wherever it comes in the list; without one the first found serves.
    for (Camera* c : e->FindObjectsOfType<Camera>()) {
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

float Camera::aspect() const {
    return kCanvasWidth / kCanvasHeight;
}
float Camera::UnitsToCanvas() const {
    // At size 5 the view is 10 units high, so a unit is a tenth of the canvas height. The floor
    // prevents division by zero.
    return kCanvasHeight / (2 * std::max(1e-4f, orthographicSize));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    Vector3 cam = transform()->position();
    float k = UnitsToCanvas();
    // The canvas centre maps to the camera's position, and z passes through unchanged.
    return {cam.x + (s.x - kCanvasWidth / 2) / k, cam.y + (s.y - kCanvasHeight / 2) / k, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    Vector3 cam = transform()->position();
    float k = UnitsToCanvas();
    return {(w.x - cam.x) * k + kCanvasWidth / 2, (w.y - cam.y) * k + kCanvasHeight / 2, w.z};
}

namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

int SortingLayers::IndexOf(const std::string& name) {
    auto& n = LayerNames();
    auto it = std::find(n.begin(), n.end(), name);
    if (it != n.end()) return static_cast<int>(it - n.begin());
    // Looking up a new name claims the next rank for good; a later Define does not move it.
    n.push_back(name);
    return static_cast<int>(n.size() - 1);
}

void SortingLayers::Define(const std::vector<std::string>& namesInOrder) {
    auto& n = LayerNames();
    for (const auto& name : namesInOrder)
        if (std::find(n.begin(), n.end(), name) == n.end()) n.push_back(name);
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    // Local space makes the box follow its object's transform; points on the edge count as inside.
    Vector2 local = transform()->InverseTransformPoint(world) - offset;
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
    Vector2 local = transform()->InverseTransformPoint(world) - offset;
    return local.magnitude() <= radius;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world, int layerMask) {
    std::vector<Collider2D*> hits;
    Engine* e = Engine::Current();
    if (!e) return hits;
    for (Collider2D* c : e->FindObjectsOfType<Collider2D>()) {
        if (!c->enabled()) continue;
        // The mask with 31 keeps the shift within an int's bits; layer 3 tests bit value 8.
        if (!(layerMask & (1 << (c->gameObject()->layer & 31)))) continue;
        if (c->OverlapPoint(world)) hits.push_back(c);
    }
    // Topmost first: sorting layer, order, then newer objects above older.
    auto key = [](Collider2D* c) {
        auto* sr = c->GetComponent<SpriteRenderer>();
        // A collider without a renderer ranks as layer 0, order 0.
        int layer = sr ? SortingLayers::IndexOf(sr->sortingLayerName) : 0;
        int order = sr ? sr->sortingOrder : 0;
        return std::tuple<int, int, uint64_t>(layer, order, c->gameObject()->GetInstanceID());
    };
    // Stability keeps colliders on the same object, whose keys are equal, in the order found.
    std::stable_sort(hits.begin(), hits.end(),
                     [&](Collider2D* a, Collider2D* b) { return key(a) > key(b); });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 world, int layerMask) {
    auto all = OverlapPointAll(world, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
