// Rounding half to even, the rule the games' engine rounds by, and a whole
// percentage rounded by it.
#pragma once

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

namespace tovani::base {

// The nearest whole number, halves to the even neighbour (2.5 → 2, 3.5 → 4).
// nearbyint follows the current rounding mode, so it is set to nearest for
// the call and put back after.
inline double RoundHalfEven(double value) {
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (saved != FE_TONEAREST) std::fesetround(saved);
    return r;
}

inline long long RoundHalfEvenToLong(double value) {
    return static_cast<long long>(RoundHalfEven(value));
}

// The same as an int, held to the int range and 0 for NaN, where a plain
// cast would be undefined (a slider or stored float may carry anything).
inline int RoundHalfEvenToInt(double value) {
    if (std::isnan(value)) return 0;
    const double r = RoundHalfEven(value);
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

// 100 × part / whole as a whole percentage, halves to even, computed on
// integers so that a true half (1 of 8 is 12.5) is never nudged either way by
// binary fractions. 0 when whole <= 0; part is held to [0, whole].
inline int PercentHalfEven(int part, int whole) {
    if (whole <= 0) return 0;
    part = std::clamp(part, 0, whole);
    const long long scaled = 100LL * part;
    long long q = scaled / whole;
    const long long twiceRest = 2 * (scaled % whole);
    if (twiceRest > whole || (twiceRest == whole && q % 2 == 1)) ++q;
    return static_cast<int>(q);
}

}  // namespace tovani::base
