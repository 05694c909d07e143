// The preference store as a base::Store: the one place where game
// statistics meet engine::Prefs. Every call goes to Prefs::Current(), so a
// test harness that swaps the store is seen at once.
#pragma once

#include "base/Store.h"
#include "engine/services/Prefs.h"

namespace tovani::kit {

class PrefsStore final : public base::Store {
  public:
    bool Has(std::string_view key) const override { return P().HasKey(key); }
    int GetInt(std::string_view key, int fallback = 0) const override {
        return P().GetInt(key, fallback);
    }
    float GetFloat(std::string_view key, float fallback = 0.f) const override {
        return P().GetFloat(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
        return P().GetString(key, fallback);
    }
    void SetInt(std::string_view key, int value) override { P().SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { P().SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        P().SetString(key, value);
    }
    void Delete(std::string_view key) override { P().DeleteKey(key); }

  private:
    static engine::Prefs& P() { return engine::Prefs::Current(); }
};

// The app's store; it holds no state of its own.
inline base::Store& StatsStore() {
    static PrefsStore store;
    return store;
}

}  // namespace tovani::kit
