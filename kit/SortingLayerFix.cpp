/*
 * Writes the stored layer and order to a sprite renderer and a line renderer independently, so the
 * object may carry either, both or neither.
 */
#include "kit/SortingLayerFix.h"

#include "engine/core/GameObject.h"
#include "engine/ui/World.h"

namespace tovani {

void SortingLayerFix::Start() {
    if (auto* r = GetComponent<engine::SpriteRenderer>()) {
        r->sortingLayerName = layer_;
        r->sortingOrder = order_;
    }
    if (auto* r = GetComponent<engine::LineRenderer>()) {
        r->sortingLayerName = layer_;
        r->sortingOrder = order_;
    }
}

}  // namespace tovani
