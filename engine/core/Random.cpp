/*
 * Draws integers and floats from one process-wide Mersenne Twister, so callers share a sequence
 * and InitState restarts it for all of them.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 gen(0x7061u);
    return gen;
}

tovani::base::RandomSource Random::Source() {
    return [](int minInclusive, int maxExclusive) { return Range(minInclusive, maxExclusive); };
}

void Random::InitState(uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    return tovani::base::IntInRange(Generator(), minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    // An empty or reversed range returns before drawing, so the sequence does not advance.
    if (maxInclusive <= minInclusive) return minInclusive;
    // 24 bits of randomness mapped onto [0, 1] with both ends reachable.
    uint32_t bits = static_cast<uint32_t>(Generator()() >> 40);
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() {
    return Range(0.f, 1.f);
}

float Random::Value01Exclusive() {
    // Dividing by 2^24 rather than 2^24 - 1 keeps the largest result, 16777215 / 16777216, below
    // 1.
    uint32_t bits = static_cast<uint32_t>(Generator()() >> 40);
    return static_cast<float>(bits) / static_cast<float>(1u << 24);
}

}  // namespace engine
