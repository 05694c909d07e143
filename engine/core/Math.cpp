/*
 * Formats a colour as hexadecimal text and turns floats into whole numbers, leaving half-to-even
 * rounding to the base library.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <cstdio>

#include "base/Rounding.h"

namespace engine {

std::string Color::ToHex() const {
    // Clamping first keeps a channel within two hex digits; 0.5 gives lround(127.5) = 128, printed
    // as 80.
    auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

namespace Mathf {
int RoundToInt(float v) {
    return tovani::base::RoundHalfEvenToInt(v);
}
float Round(float v) {
    return static_cast<float>(tovani::base::RoundHalfEven(v));
}
int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
}  // namespace Mathf

}  // namespace engine
