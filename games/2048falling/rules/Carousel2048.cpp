// The falling 2048 character carousel; see Carousel2048.h.
#include "games/2048falling/rules/Carousel2048.h"

#include <cmath>
#include <numbers>

namespace _2048FALLING {

CarouselPlace PlaceOf(int index, int current, int count, const CarouselSettings& settings) {
    CarouselPlace place;
    if (count <= 0) return place;
    const bool isCurrent = index == current;
    place.scale = isCurrent ? settings.maxScale : 1.f;
    if (settings.style == 1) {
        const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(count);
        // Signed distance from the current character, so the current one gets angle 0.
        const float angle = step * static_cast<float>(index - current);
        place.x = settings.characterScrollerRadius * std::sin(angle);
        // The -1 puts the current character at z = 0 and the rest behind it. With four characters
        // and radius 100, the next one stands at x = 100, z = -100.
        place.z = settings.characterScrollerRadius * (std::cos(angle) - 1);
        return place;
    }
    place.x = settings.characterSpace * static_cast<float>(index - current);
    place.z = isCurrent ? settings.moveForwardAmount : 0.f;
    return place;
}

int SwipeStep(float dx, float seconds, const CarouselSettings& settings) {
    const float travel = std::fabs(dx);
    // Tested before speed, so a tiny jitter in a very short time is no flick.
    if (travel < 1) return 0;
    bool swiped = travel >= settings.swipeThreshold;
    // With the defaults, 30 units in 0.1 s is 300 per second and counts; in 0.5 s it is 60 and
    // does not.
    if (!swiped && seconds > 0) swiped = travel / seconds >= settings.minSwipeSpeed;
    if (!swiped) return 0;
    return dx < 0 ? 1 : -1;
}

}  // namespace _2048FALLING
