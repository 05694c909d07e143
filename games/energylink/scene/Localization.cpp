/*
 * Loads one text table per language, switches the active one and answers look-ups, giving back the
 * key when there is no text. The tables are built once, on the first SetLanguage, so languages
 * must be filled before that. A TextLocalizer registers its Refresh in Awake and withdraws it in
 * OnDestroy, which is how a change of language reaches its label.
 */
#include "games/energylink/scene/Localization.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/services/Resources.h"
#include "games/energylink/rules/TextTable.h"

namespace energylink {

void Localization::Build() {
    built_ = true;
    data.clear();
    for (const std::string& name : languages) {
        std::optional<std::string> text = engine::Resources::LoadText(name);
        if (!text) {
            engine::Log::Warning("[Localization] The text table " + name + " is missing.");
            // Creates an empty table, so the language can still be chosen and its look-ups return
            // the keys.
            data[name];
            continue;
        }
        TextTable table = ParseTextTable(*text);
        for (const std::string& w : table.warnings)
            engine::Log::Warning("[Localization] " + name + ": " + w + ".");
        data[name] = std::move(table.entries);
    }
}

void Localization::SetLanguage(int index) {
    if (!built_) Build();
    if (index < 0 || index >= static_cast<int>(languages.size())) return;
    // Points into the map itself. Map entries keep their address as others are added, so the
    // pointer holds until data is cleared or the entry erased.
    CurrentData = &data[languages[index]];
    // Copied: a callback may add or remove callbacks.
    auto callbacks = onLocalize_;
    for (auto& [id, fn] : callbacks)
        if (fn) fn();
}

std::string Localization::GetString(const std::string& key) {
    if (!CurrentData && !languages.empty()) SetLanguage(0);
    if (!CurrentData) return key;
    auto it = CurrentData->find(key);
    if (it == CurrentData->end()) {
        // The table's keys are trimmed ("Total Score: " is stored as "Total Score:").
        std::size_t b = key.find_first_not_of(" \t"), e = key.find_last_not_of(" \t");
        if (b != std::string::npos) it = CurrentData->find(key.substr(b, e - b + 1));
    }
    return it == CurrentData->end() ? key : it->second;
}

std::string Localization::Get(const std::string& key) {
    Localization* l = Instance();
    return l ? l->GetString(key) : key;
}

// Ids start at 1, which lets TextLocalizer use 0 for "not registered".
int Localization::AddLocalize(std::function<void()> fn) {
    onLocalize_.push_back({nextId_, std::move(fn)});
    return nextId_++;
}

void Localization::RemoveLocalize(int id) {
    std::erase_if(onLocalize_, [id](const auto& p) { return p.first == id; });
}

std::vector<std::string> DefaultLanguages() {
    std::vector<std::string> langs = {"datas/lang/English", "datas/lang/French"};
    const char* lang = std::getenv("LANG");
    // Only the first two letters count, so "fr_FR.UTF-8" puts French at index 0, the language the
    // scenes activate.
    if (lang && std::string_view(lang).substr(0, 2) == "fr") std::swap(langs[0], langs[1]);
    return langs;
}

void TextLocalizer::Awake() {
    label_ = GetComponent<engine::Text>();
    if (!label_ || key.empty()) {
        engine::Destroy(this);
        return;
    }
    if (Localization* table = Localization::Instance()) {
        engine::Ref<TextLocalizer> self = this;
        callback_ = table->AddLocalize([self] {
            if (TextLocalizer* t = self.get()) t->Refresh();
        });
    }
}

void TextLocalizer::OnEnable() {
    Refresh();
}

void TextLocalizer::OnDestroy() {
    // Asks for the instance first, since the table may already be gone when the label is
    // destroyed.
    if (callback_ && Localization::IsInstance())
        Localization::Instance()->RemoveLocalize(callback_);
}

void TextLocalizer::Refresh() {
    if (engine::Text* t = label_.get()) t->text = Localization::Get(key);
}

}  // namespace energylink
