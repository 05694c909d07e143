/*
 * Puts a full track ring on the object itself, then hangs two masked half rings under it for
 * ProgressRing to turn. Nothing here sets an angle, so the halves keep their initial rotation
 * until SetProgress is called.
 */
#include "uifw/ProgressRingBuilder.h"

#include "engine/ui/Canvas.h"

namespace tovani::uifw {

namespace {

engine::Image* RingImage(engine::GameObject* g, float thickness, engine::Color color) {
    auto* image = g->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::MakeRing(thickness);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// One half: the mask covers the side from `maskMinX` to `maskMinX` + 0.5 of
// the ring; the full ring inside it is anchored at the ring's centre line.
engine::Image* Half(engine::GameObject* g, const char* maskName, const char* name, float maskMinX,
                    float anchorX, int fillOrigin, float size, float thickness,
                    engine::Color fill) {
    engine::GameObject* mask = engine::GameObject::CreateUI(maskName, g);
    mask->transform()->Stretch();
    // With maskMinX 0.5 the mask spans x 0.5 to 1 of the parent, with 0 it spans 0 to 0.5, so the
    // two meet at the centre without overlapping.
    mask->transform()->anchorMin = {maskMinX, 0};
    mask->transform()->anchorMax = {maskMinX + 0.5f, 1};
    mask->AddComponent<engine::RectMask2D>();
    engine::GameObject* h = engine::GameObject::CreateUI(name, mask);
    h->transform()->Anchor({anchorX, 0.5f}, {0, 0}, {size, size});
    // SetProgress turns the object about this pivot; off centre, the arc would swing away from the
    // track.
    h->transform()->pivot = {0.5f, 0.5f};
    engine::Image* image = RingImage(h, thickness, fill);
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Radial360;
    image->fillOrigin = fillOrigin;
    image->fillClockwise = true;
    image->fillAmount = 0.5f;
    return image;
}

}  // namespace

::ProgressRing* BuildProgressRing(engine::GameObject* g, float size, float thickness,
                                  engine::Color track, engine::Color fill) {
    RingImage(g, thickness, track);
    auto* ring = g->AddComponent<::ProgressRing>();
    ring->firstHalf = Half(g, "RightHalf", "firstHalf", 0.5f, 0, 2, size, thickness, fill);
    ring->secondHalf = Half(g, "LeftHalf", "secondHalf", 0, 1, 0, size, thickness, fill);
    return ring;
}

}  // namespace tovani::uifw
