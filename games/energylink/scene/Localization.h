// Localization: the energy-link text table, one key=value resource per
// language, and TextLocalizer, which keeps one label in the active language.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "kit/Singleton.h"

namespace energylink {

class Localization : public tovani::Singleton<Localization> {
  public:
    // One resource per language; a language is known by its resource's name.
    std::vector<std::string> languages;
    std::map<std::string, std::map<std::string, std::string>> data;
    const std::map<std::string, std::string>* CurrentData = nullptr;

    // The text of `key` in the active language (language 0 made active if
    // none is yet); a missing key comes back as itself.
    std::string GetString(const std::string& key);
    // The same through the scene's instance; the key itself with none.
    static std::string Get(const std::string& key);
    // Builds the table if needed; an index beyond the languages is ignored.
    void SetLanguage(int index);

    // Callbacks run after every change of language.
    int AddLocalize(std::function<void()> fn);
    void RemoveLocalize(int id);

  private:
    void Build();
    bool built_ = false;
    std::vector<std::pair<int, std::function<void()>>> onLocalize_;
    int nextId_ = 1;
};

// The languages in the order of the scene's list: the device's language
// (from LANG) first when a table for it exists, English otherwise.
std::vector<std::string> DefaultLanguages();

class TextLocalizer : public engine::Component {
  public:
    std::string key;
    TextLocalizer() = default;
    explicit TextLocalizer(std::string k) : key(std::move(k)) {}

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Refresh();

  private:
    engine::Ref<engine::Text> label_;
    int callback_ = 0;
};

}  // namespace energylink
