/*
 * Makes a stretched child image that shows only part of itself, so a caller can move a bar or ring
 * later by changing fillAmount on the returned image.
 */
#include "kit/GameScreen.h"


namespace tovani::kit {

engine::Image* FilledImage(const std::string& name, engine::GameObject* parent,
                           engine::SpritePtr sprite, Color color, engine::Image::FillMethod method,
                           float fill) {
    auto* g = engine::GameObject::CreateUI(name, parent);
    g->transform()->Stretch();
    auto* img = g->AddComponent<engine::Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    img->type = engine::Image::Type::Filled;
    img->fillMethod = method;
    // Other methods keep the component's own origin and direction.
    if (method == engine::Image::FillMethod::Radial360) {
        img->fillOrigin = 2;  // the top
        img->fillClockwise = true;
    }
    img->fillAmount = fill;
    img->raycastTarget = false;
    return img;
}

}  // namespace tovani::kit
