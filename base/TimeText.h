// Clock texts shared by the timed games: "mm:ss" from seconds, with minutes
// going past 59 rather than wrapping, and nothing negative.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace tovani::base {

inline std::string ClockText(double seconds) {
    if (!(seconds > 0)) seconds = 0;  // also NaN
    const long long whole = static_cast<long long>(std::floor(seconds));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", whole / 60, whole % 60);
    return buf;
}

}  // namespace tovani::base
