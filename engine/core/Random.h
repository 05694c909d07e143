// The engine's seedable random number generator.
#pragma once

#include <cstdint>
#include <random>

#include "base/RandomRange.h"

namespace engine {

class Random {
  public:
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the
    // range is empty (max <= min).
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max] (both inclusive).
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float value();
    // Float in [0, 1).
    static float Value01Exclusive();
    static void InitState(uint64_t seed);
    // Range(int, int) as the source the rules take their randomness from.
    static tovani::base::RandomSource Source();
    static std::mt19937_64& Generator();
};

}  // namespace engine
