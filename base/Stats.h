// The statistics a game keeps in a Store, each clamped on read so that a
// damaged or hand-edited value (a negative count, a win count above the
// play count, a best time of infinity) never reaches the screen or the
// comparison that decides a new best.
#pragma once

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include "base/BestTime.h"
#include "base/Store.h"

namespace tovani::base {

// A count that only grows: plays, wins, solved puzzles. Reads are clamped
// to [0, max]; `max` may be another counter's value (ReadAtMost).
class Counter {
  public:
    Counter(Store& store, std::string key, int max = INT_MAX / 2)
        : store_(&store), key_(std::move(key)), max_(max) {}
    int Read() const { return std::clamp(store_->GetInt(key_, 0), 0, max_); }
    int ReadAtMost(int max) const {
        return std::clamp(store_->GetInt(key_, 0), 0, std::min(max, max_));
    }
    int Add(int n = 1) {
        const int v = std::clamp(Read() + n, 0, max_);
        store_->SetInt(key_, v);
        return v;
    }
    void Write(int v) { store_->SetInt(key_, std::clamp(v, 0, max_)); }
    const std::string& key() const { return key_; }

  private:
    Store* store_;
    std::string key_;
    int max_;
};

// A best score (higher is better) or a fewest-moves best (lower is better)
// as an int; `none` is the value that means no best yet (0 for most games).
// A value below zero is damaged and reads as none.
class Best {
  public:
    enum class Direction { HigherIsBetter, LowerIsBetter };

    Best(Store& store, std::string key, Direction direction, int none = 0)
        : store_(&store), key_(std::move(key)), direction_(direction), none_(none) {}

    bool Has() const {
        const int v = store_->GetInt(key_, none_);
        return v != none_ && v > 0;
    }
    int Read() const {
        const int v = store_->GetInt(key_, none_);
        return v < 0 ? none_ : v;
    }
    // Writes `value` at once when it is a better one, and says so.
    bool Offer(int value) {
        if (value < 0) return false;
        const bool lower = direction_ == Direction::LowerIsBetter;
        const bool better = !Has() || (lower ? value < Read() : value > Read());
        if (better) store_->SetInt(key_, value);
        return better;
    }
    const std::string& key() const { return key_; }

  private:
    Store* store_;
    std::string key_;
    Direction direction_;
    int none_;
};

// A best time in seconds as a float (see BestTime.h for what reads as none).
class BestTimeStat {
  public:
    BestTimeStat(Store& store, std::string key) : store_(&store), key_(std::move(key)) {}

    std::optional<float> Read() const { return CleanBestTime(Stored()); }
    float Shown() const { return ShownBestTime(Stored()); }
    bool Offer(float seconds) {
        if (!IsNewBestTime(Stored(), seconds)) return false;
        store_->SetFloat(key_, seconds);
        return true;
    }
    const std::string& key() const { return key_; }

  private:
    std::optional<float> Stored() const {
        if (!store_->Has(key_)) return std::nullopt;
        return store_->GetFloat(key_, kNoBestTime);
    }
    Store* store_;
    std::string key_;
};

}  // namespace tovani::base
