// A key-value store that rules own their statistics through: typed int,
// float and string values under string keys. The app binds the preference
// store to it once (kit/PrefsStore.h); tests fill a MapStore.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tovani::base {

class Store {
  public:
    virtual ~Store() = default;
    virtual bool Has(std::string_view key) const = 0;
    // `fallback` when absent or stored as another type.
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void Delete(std::string_view key) = 0;
};

// A store in memory, for tests and for rules that run without the app.
class MapStore : public Store {
  public:
    using Value = std::variant<int, float, std::string>;

    bool Has(std::string_view key) const override { return values.contains(std::string(key)); }
    int GetInt(std::string_view key, int fallback = 0) const override {
        return Get<int>(key, fallback);
    }
    float GetFloat(std::string_view key, float fallback = 0.f) const override {
        return Get<float>(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
        return Get<std::string>(key, std::string(fallback));
    }
    void SetInt(std::string_view key, int value) override { values[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { values[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = std::string(value);
    }
    void Delete(std::string_view key) override { values.erase(std::string(key)); }

    std::map<std::string, Value, std::less<>> values;

  private:
    template <class T>
    T Get(std::string_view key, T fallback) const {
        auto it = values.find(key);
        if (it == values.end()) return fallback;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : fallback;
    }
};

}  // namespace tovani::base
