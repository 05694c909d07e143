/*
 * Gives an object a ProgressRing and two half-circle arcs, each parented to a mask that clips it
 * to one side. ProgressRing later rotates the arcs, and whatever part turns past the centre line
 * is clipped away.
 */
#include "uifw/ProgressRingHalves.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"

namespace tovani::uifw {

using namespace engine;

namespace {
Image* Half(GameObject* ring, const char* maskName, const char* name, float maskMinX, float anchorX,
            int fillOrigin, float size, float thickness, Color fill) {
    GameObject* mask = GameObject::CreateUI(maskName, ring);
    mask->transform()->Stretch();
    mask->transform()->anchorMin = {maskMinX, 0};
    mask->transform()->anchorMax = {maskMinX + 0.5f, 1};
    mask->AddComponent<RectMask2D>();
    GameObject* h = GameObject::CreateUI(name, mask);
    // The size is given outright because the parent mask is only half as wide as the ring.
    h->transform()->Anchor({anchorX, 0.5f}, {0, 0}, {size, size});
    h->transform()->pivot = {0.5f, 0.5f};
    Image* image = h->AddComponent<Image>();
    image->sprite = Sprite::MakeRing(thickness);
    image->color = fill;
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = fillOrigin;
    image->fillClockwise = true;
    // Half a circle per side is enough: at fraction 0.25 SetProgress puts the first half at 90
    // degrees, while the second stays at 180 until 0.5 is passed.
    image->fillAmount = 0.5f;
    image->raycastTarget = false;
    return image;
}
}  // namespace

ProgressRing* AddProgressRingHalves(GameObject* ring, float size, float thickness, Color fill) {
    auto* r = ring->AddComponent<ProgressRing>();
    r->firstHalf = Half(ring, "RightHalf", "firstHalf", 0.5f, 0, 2, size, thickness, fill);
    r->secondHalf = Half(ring, "LeftHalf", "secondHalf", 0, 1, 0, size, thickness, fill);
    return r;
}

}  // namespace tovani::uifw
