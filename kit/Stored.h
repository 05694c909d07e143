// Counters and best scores kept in the preference store: base's statistics
// (base/Stats.h) bound to the app's store. Every read is clamped into the
// range the game can show. Each game keeps its keys in one header of its
// own and names them here (or in its GameInfo's statistics).
#pragma once

#include <algorithm>
#include <climits>
#include <string>

#include "base/Stats.h"
#include "kit/PrefsStore.h"

namespace tovani::kit {

// An int in [lo, hi]; `def` when absent.
inline int ReadClamped(const std::string& key, int lo, int hi, int def = 0) {
    return std::clamp(StatsStore().GetInt(key, def), lo, hi);
}

// A count that only grows: plays, wins, solved puzzles.
class StoredCounter : public base::Counter {
  public:
    explicit StoredCounter(std::string key, int max = INT_MAX / 2)
        : Counter(StatsStore(), std::move(key), max) {}
};

// A best score or best time. `lowerIsBetter` for times; `none` is the value
// stored when there is no best yet (0 for most games). Offer() writes a
// better value at once and says whether it was one.
class StoredBest : public base::Best {
  public:
    StoredBest(std::string key, bool lowerIsBetter, int none = 0)
        : Best(StatsStore(), std::move(key),
               lowerIsBetter ? Direction::LowerIsBetter : Direction::HigherIsBetter, none) {}
};

}  // namespace tovani::kit
