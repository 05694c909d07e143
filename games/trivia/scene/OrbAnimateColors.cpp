#include "games/trivia/scene/OrbAnimateColors.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace Orbet {

using namespace engine;

void OrbAnimateColors::Apply(const Color& c, float t) {
    auto blend = [&](Color& from) {
        from = t >= 1 ? c : Color::Lerp(from, c, std::clamp(t, 0.0f, 1.0f));
    };
    if (auto* text = GetComponent<Text>()) blend(text->color);
    if (auto* image = GetComponent<Image>()) blend(image->color);
}

void OrbAnimateColors::SetColor() {
    // An empty list is a mistake in the scene: nothing to show.
    if (colorList.empty()) return;
    const int n = static_cast<int>(colorList.size());
    const int k =
        randomColor ? std::min(n - 1, static_cast<int>(Random::Value01Exclusive() * n)) : 0;
    Apply(colorList[static_cast<size_t>(k)], 1);
}

void OrbAnimateColors::Update() {
    if (colorList.empty()) return;
    if (isPaused) {
        SetColor();
        return;
    }
    const int n = static_cast<int>(colorList.size());
    if (!isLooping && colorIndex >= n - 1 && changeTimeCount <= 0) {
        // A run that does not loop ends on its last colour and holds it,
        // without the clock, so the screen can rest.
        Apply(colorList[static_cast<size_t>(n - 1)], 1);
        return;
    }
    const float dt = Time::deltaTime();
    if (changeTime > 0) {
        if (changeTimeCount > 0) {
            changeTimeCount -= dt;
        } else {
            changeTimeCount = changeTime;
            if (colorIndex < n - 1) {
                ++colorIndex;
            } else if (isLooping) {
                colorIndex = 0;
            }
        }
    }
    colorIndex = std::clamp(colorIndex, 0, n - 1);
    Apply(colorList[static_cast<size_t>(colorIndex)], changeSpeed * dt);
}

}  // namespace Orbet
