// A best score kept as a float, higher is better (the quiz's points, which
// may carry fractions). 0 or absent is none. A damaged stored value (not a
// number or infinite) reads as none: left as it is, no later score could
// ever beat it and the best would be frozen.
#pragma once

#include <cmath>
#include <string>

#include "base/Store.h"

namespace tovani::base {

class BestScore {
  public:
    BestScore(Store& store, std::string key) : store_(&store), key_(std::move(key)) {}

    float Read() const {
        const float v = store_->GetFloat(key_, 0.f);
        return std::isfinite(v) ? v : 0.f;
    }
    // Writes `score` at once when it exceeds the best, and says so.
    bool Offer(float score) {
        if (!std::isfinite(score) || !(score > Read())) return false;
        store_->SetFloat(key_, score);
        return true;
    }
    const std::string& key() const { return key_; }

  private:
    Store* store_;
    std::string key_;
};

}  // namespace tovani::base
