#include "uifw/Popup.h"

#include "uifw/Tween.h"

using tovani::uifw::Tween;

namespace {
constexpr auto kEaseOut = Tween::TweenStyle::EaseOut;

void SetScaleXY(engine::GameObject* g, float s) {
    engine::Vector3 scale = g->transform()->localScale();
    g->transform()->SetLocalScale({s, s, scale.z});
}
}  // namespace

void Popup::Show() {
    if (isShowing) return;
    isShowing = true;
    gameObject()->SetActive(true);
    engine::Image* bg = background.get();
    engine::GameObject* content = uiContainer.get();
    if (bg) {
        bg->color.a = 0;
        Tween::Colour(bg, kEaseOut, bg->color.WithAlpha(0), bg->color.WithAlpha(backgroundAlpha),
                      animationDuration);
    }
    if (content) {
        SetScaleXY(content, 0);
        Tween::ScaleX(content, kEaseOut, 0, 1, animationDuration);
        // A hide that is still running must not close the pop-up when this run ends.
        Tween::ScaleY(content, kEaseOut, 0, 1, animationDuration)->SetFinishCallback(nullptr);
    }
}

void Popup::Hide() {
    if (!isShowing) return;
    isShowing = false;
    engine::Image* bg = background.get();
    engine::GameObject* content = uiContainer.get();
    if (bg) {
        bg->color.a = backgroundAlpha;
        Tween::Colour(bg, kEaseOut, bg->color.WithAlpha(backgroundAlpha), bg->color.WithAlpha(0),
                      animationDuration);
    }
    if (!content) {
        FinishHiding();
        return;
    }
    SetScaleXY(content, 1);
    Tween::ScaleX(content, kEaseOut, 1, 0, animationDuration);
    engine::Ref<Popup> self(this);
    Tween::ScaleY(content, kEaseOut, 1, 0, animationDuration)
        ->SetFinishCallback([self](engine::GameObject*, const Tween::Objects&) {
            if (Popup* p = self.get()) p->FinishHiding();
        });
}

void Popup::FinishHiding() {
    // The background and x-scale runs end within the same frame or so; settle them now so
    // that none is left half-way once the object is hidden (a hidden object's tweens stop).
    if (engine::Image* bg = background.get()) {
        Tween::RemoveTween(bg->gameObject(), Tween::TweenType::ColourImage);
        bg->color.a = 0;
    }
    if (engine::GameObject* content = uiContainer.get()) {
        Tween::RemoveTween(content, Tween::TweenType::ScaleX);
        SetScaleXY(content, 0);
    }
    gameObject()->SetActive(false);
}
