#include "games/trivia/scene/OrbAnimateColors.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace Orbet {

using namespace engine;

void OrbAnimateColors::Apply(const Color& c, float t) {
    auto blend = [&](Color& from) {
        // Blends from the colour shown now, so repeated calls ease out: at t = 0.5 half the
        // distance is left, then a quarter. From t = 1 the target is set exactly.
        from = t >= 1 ? c : Color::Lerp(from, c, std::clamp(t, 0.0f, 1.0f));
    };
    if (auto* text = GetComponent<Text>()) blend(text->color);
    if (auto* image = GetComponent<Image>()) blend(image->color);
}

namespace {
// Game seconds until `from`, easing towards `to` at `rate` a second, next
// shows another 8-bit value in any channel; infinity when it never will.
float UntilDrawnChange(const Color& from, const Color& to, float rate) {
    float soonest = std::numeric_limits<float>::infinity();
    if (!(rate > 0)) return soonest;
    const float f[4] = {from.r, from.g, from.b, from.a};
    const float t[4] = {to.r, to.g, to.b, to.a};
    for (int i = 0; i < 4; ++i) {
        const float v = std::clamp(f[i], 0.0f, 1.0f) * 255,
                    target = std::clamp(t[i], 0.0f, 1.0f) * 255;
        const float shown = std::round(v);
        if (shown == std::round(target)) continue;
        // The edge between the value shown and the next one towards the target.
        const float edge = shown + (target > v ? 0.5f : -0.5f);
        const float left = std::fabs(target - v), atEdge = std::fabs(target - edge);
        if (atEdge >= left) return 0;
        soonest = std::min(soonest, std::log(left / atEdge) / rate);
    }
    return soonest;
}
}  // namespace

void OrbAnimateColors::SetColor() {
    // An empty list is a mistake in the scene: nothing to show.
    if (colorList.empty()) return;
    const int n = static_cast<int>(colorList.size());
    // The product can round up to n in float, hence the limit to the last index.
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
    const Color& target = colorList[static_cast<size_t>(colorIndex)];
    Apply(target, changeSpeed * dt);

    // Between the frames that show a new colour value or step to the next
    // colour the picture stands still, so the loop may rest.
    float until =
        changeTime > 0 ? std::max(0.0f, changeTimeCount) : std::numeric_limits<float>::infinity();
    if (auto* text = GetComponent<Text>())
        until = std::min(until, UntilDrawnChange(text->color, target, changeSpeed));
    if (auto* image = GetComponent<Image>())
        until = std::min(until, UntilDrawnChange(image->color, target, changeSpeed));
    Time::NextChangeAfter(std::isfinite(until) ? until : std::numeric_limits<float>::max());
}

}  // namespace Orbet
