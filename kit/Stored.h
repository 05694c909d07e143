// Counters and best scores kept in the preference store. Every read is
// clamped into the range the game can show, so a damaged or hand-edited
// value (a negative count, a win count above the play count) never reaches
// the screen. Each game keeps its keys in one header of its own and names
// them here.
#pragma once

#include <algorithm>
#include <climits>
#include <string>

#include "engine/services/Prefs.h"

namespace tovani::kit {

// An int in [lo, hi]; `def` when absent.
inline int ReadClamped(const std::string& key, int lo, int hi, int def = 0) {
    return std::clamp(engine::Prefs::Current().GetInt(key, def), lo, hi);
}

// A count that only grows: plays, wins, solved puzzles.
class StoredCounter {
  public:
    explicit StoredCounter(std::string key, int max = INT_MAX / 2)
        : key_(std::move(key)), max_(max) {}
    // The stored count, clamped to [0, max]; `max` may be another counter.
    int Read() const { return ReadClamped(key_, 0, max_); }
    int ReadAtMost(int max) const { return ReadClamped(key_, 0, std::min(max, max_)); }
    int Add(int n = 1) {
        const int v = std::min(Read() + n, max_);
        engine::Prefs::Current().SetInt(key_, v);
        return v;
    }
    void Write(int v) { engine::Prefs::Current().SetInt(key_, std::clamp(v, 0, max_)); }
    const std::string& key() const { return key_; }

  private:
    std::string key_;
    int max_;
};

// A best score or best time. `lowerIsBetter` for times; `none` is the value
// stored when there is no best yet (0 for most games). Offer() writes a
// better value at once and says whether it was one.
class StoredBest {
  public:
    StoredBest(std::string key, bool lowerIsBetter, int none = 0)
        : key_(std::move(key)), lowerIsBetter_(lowerIsBetter), none_(none) {}

    bool Has() const {
        const int v = engine::Prefs::Current().GetInt(key_, none_);
        return v != none_ && v > 0;
    }
    // The best so far, or `none` when there is none (or it is damaged: < 0).
    int Read() const {
        const int v = engine::Prefs::Current().GetInt(key_, none_);
        return v < 0 ? none_ : v;
    }
    bool Offer(int value) {
        if (value < 0) return false;
        const bool better = !Has() || (lowerIsBetter_ ? value < Read() : value > Read());
        if (better) engine::Prefs::Current().SetInt(key_, value);
        return better;
    }
    const std::string& key() const { return key_; }

  private:
    std::string key_;
    bool lowerIsBetter_;
    int none_;
};

}  // namespace tovani::kit
