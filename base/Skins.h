// The unlockable looks of the run-wide games (Color Blocks' block skins,
// falling 2048's characters), kept in a Store: a look is unlocked when it
// is free or when its own key, its name in upper case, holds 1 (any other
// value is no purchase); the one worn is an index under a key both games
// share, clamped into the list on read.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "base/Store.h"

namespace tovani::base {

// The store key of a look: its name in upper case.
inline std::string SkinKey(std::string_view name) {
    std::string key(name);
    for (char& ch : key) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return key;
}

// An index brought into 0 .. count - 1 (0 for an empty list).
inline int ClampSkinIndex(int stored, int count) {
    return count <= 0 ? 0 : std::clamp(stored, 0, count - 1);
}

class SkinStore {
  public:
    SkinStore(Store& store, std::string currentKey)
        : store_(&store), currentKey_(std::move(currentKey)) {}

    // The raw value stored under the look's key (1 = bought).
    int Flag(std::string_view name) const { return store_->GetInt(SkinKey(name), 0); }
    bool Unlocked(std::string_view name, bool isFree) const { return isFree || Flag(name) == 1; }
    void Unlock(std::string_view name) { store_->SetInt(SkinKey(name), 1); }

    // The index as stored (possibly outside the list), and clamped into it.
    int StoredIndex() const { return store_->GetInt(currentKey_, 0); }
    int CurrentIndex(int count) const { return ClampSkinIndex(StoredIndex(), count); }
    void SetCurrentIndex(int index) { store_->SetInt(currentKey_, index); }

  private:
    Store* store_;
    std::string currentKey_;
};

}  // namespace tovani::base
