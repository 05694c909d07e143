/*
 * Drives the mask's alpha with one tween at a time: fadeOut takes it from 1 to 0 and hides the
 * mask, fadeIn takes it up to 1 and then loads the next scene. Both keep their tween in running_,
 * so starting either one stops the other.
 */
#include "games/energylink/scene/ScreenFade.h"

#include <algorithm>

#include "engine/anim/ValueTween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace energylink {

using namespace engine;

bool ScreenFade::Showing() const {
    return mask && mask->gameObject()->activeSelf();
}

bool ScreenFade::FadingIn() const {
    return fadingIn_;
}

void ScreenFade::fadeOut() {
    Image* m = mask.get();
    if (!m) return;
    m->gameObject()->SetActive(true);
    m->raycastTarget = false;
    m->color = Color(0, 0, 0, 1);
    Ref<Image> ref = m;
    TweenOptions o;
    o.unscaled = true;
    o.onComplete = [ref] {
        if (Image* i = ref.get()) i->gameObject()->SetActive(false);
    };
    StopCoroutine(running_);
    running_ = TweenValue(
        *this, 1, 0, kSeconds,
        [ref](float a) {
            if (Image* i = ref.get()) i->color.a = a;
        },
        o);
}

void ScreenFade::fadeIn(const std::string& sceneName) {
    Image* m = mask.get();
    if (!m) {
        SceneManager::LoadScene(sceneName);
        return;
    }
    // Neither fade clears this flag, so the first accepted request holds for as long as this
    // object lives.
    if (fadingIn_) return;
    // A request while the scene is still clearing takes over from the alpha
    // reached, so the first second of a scene does not swallow a press.
    const float from = m->gameObject()->activeSelf() ? m->color.a : 0.f;
    fadingIn_ = true;
    m->gameObject()->SetActive(true);
    m->raycastTarget = true;
    m->color = Color(0, 0, 0, from);
    Ref<Image> ref = m;
    TweenOptions o;
    o.unscaled = true;
    o.onComplete = [sceneName] { SceneManager::LoadScene(sceneName); };
    // A clearing tween must be stopped here, or its end would hide the mask while the screen is
    // going dark.
    StopCoroutine(running_);
    // The time shrinks with the alpha left to cover: from 0.4 it takes 0.6 s. The floor of 0.05 s
    // keeps the duration above zero when the mask is already opaque.
    running_ = TweenValue(
        *this, from, 1, std::max(0.05f, kSeconds * (1 - from)),
        [ref](float a) {
            if (Image* i = ref.get()) i->color.a = a;
        },
        o);
}

ScreenFade* ScreenFade::Find() {
    return FindObjectOfType<ScreenFade>();
}

}  // namespace energylink
