// A seeded source of random numbers for rules code, which must not reach the
// engine's RNG. The ranges mean what the engine's Random::Range means: an
// int range excludes its top, a float range includes both ends, and an empty
// or reversed range gives its lower end instead of failing.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace tovani::base {

// What rules that take their randomness from outside ask for: an int in
// [minInclusive, maxExclusive). The scene passes the engine's Random::Range,
// a test a seeded source, so every deal can be replayed.
using RandomSource = std::function<int(int minInclusive, int maxExclusive)>;

// An int in [lo, hi) drawn from `gen`; lo when the range is empty. The
// engine's Random::Range draws this way.
template <class Generator>
int IntInRange(Generator& gen, int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(gen);
}

// A self-contained seeded RandomSource over the engine's kind of generator,
// so a seed gives the same numbers the engine's RNG would.
class SeededSource {
  public:
    explicit SeededSource(std::uint64_t seed) : gen_(seed) {}
    int operator()(int minInclusive, int maxExclusive) {
        return IntInRange(gen_, minInclusive, maxExclusive);
    }

  private:
    std::mt19937_64 gen_;
};

class RandomRange {
  public:
    explicit RandomRange(std::uint32_t seed = 5489u) : rng_(seed) {}
    void Seed(std::uint32_t seed) { rng_.seed(seed); }

    // An int in [lo, hi); lo when the range is empty.
    int Range(int lo, int hi) {
        if (hi <= lo + 1) return lo;  // one value: nothing drawn
        return IntInRange(rng_, lo, hi);
    }
    // A float in [lo, hi]; lo when hi <= lo.
    float Range(float lo, float hi) {
        if (!(hi > lo)) return lo;
        return std::uniform_real_distribution<float>(lo, hi)(rng_);
    }
    // A float in [0, 1].
    float Value() { return Range(0.f, 1.f); }
    // True with the given chance (0..1).
    bool Chance(float p) { return Value() < p; }

    std::mt19937& engine() { return rng_; }

  private:
    std::mt19937 rng_;
};

}  // namespace tovani::base
