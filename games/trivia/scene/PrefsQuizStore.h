// The quiz's view of the app's preference store.
#pragma once

#include "engine/services/Prefs.h"
#include "games/trivia/rules/QuizRules.h"

namespace Orbet {

// Passes the quiz rules' reads and writes straight to the app's preferences. Prefs::Current() is
// looked up on each call, so the store holds no state or cache of its own, and the caller's
// fallback is handed on to the lookup unchanged.
class PrefsQuizStore : public QuizStore {
  public:
    int GetInt(const std::string& key, int fallback) override {
        return engine::Prefs::Current().GetInt(key, fallback);
    }
    void SetInt(const std::string& key, int value) override {
        engine::Prefs::Current().SetInt(key, value);
    }
    float GetFloat(const std::string& key, float fallback) override {
        return engine::Prefs::Current().GetFloat(key, fallback);
    }
    void SetFloat(const std::string& key, float value) override {
        engine::Prefs::Current().SetFloat(key, value);
    }
    void DeleteKey(const std::string& key) override { engine::Prefs::Current().DeleteKey(key); }
};

}  // namespace Orbet
