// The random source the sudoku generator draws from: an int in [minInclusive, maxExclusive).
// The scene passes the engine RNG; tests pass a seeded one so every puzzle can be replayed.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace sudoku {

using RandomSource = std::function<int(int minInclusive, int maxExclusive)>;

// A self-contained seeded source with the same contract as engine::Random::Range.
class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    int operator()(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
        return d(engine_);
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace sudoku
