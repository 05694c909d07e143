// Block skins; see CharacterManagerBlocks.h.
#include "games/colorblocks/scene/CharacterManagerBlocks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Prefs.h"
#include "games/colorblocks/rules/Progress.h"
#include "games/colorblocks/scene/CoinManager.h"
#include "kit/PrefKeys.h"

namespace colorblocks {

using engine::Prefs;

engine::Ref<CharacterManagerBlocks> CharacterManagerBlocks::instance_;

void CharacterBlocks::Awake() {
    characterName = UpperCase(characterName);
}

bool CharacterBlocks::IsUnlocked() const {
    return isFree || Prefs::Current().GetInt(characterName, 0) == 1;
}

bool CharacterBlocks::Unlock() {
    Kestrel::CoinManager* coins = Kestrel::CoinManager::Instance();
    const UnlockDecision d =
        DecideUnlock({characterName, price, isFree}, Prefs::Current().GetInt(characterName, 0),
                     coins ? coins->Coins() : 0);
    if (!d.unlocked) return false;
    if (d.storeKey) {
        Prefs::Current().SetInt(characterName, 1);
        if (coins) coins->RemoveCoins(d.coinsToRemove);
    }
    return true;
}

void CharacterManagerBlocks::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
}

int CharacterManagerBlocks::CurrentCharacterIndex() const {
    const int count = static_cast<int>(characters.size());
    const int stored =
        ClampSkinIndex(Prefs::Current().GetInt(tovani::keys::kCurrentCharacter, 0), count);
    // Falling 2048 writes the same key for its own characters, so the
    // stored index may name a skin never bought here: that one is not worn.
    if (SkinUnlocked(stored)) return stored;
    for (int i = 0; i < count; ++i)
        if (SkinUnlocked(i)) return i;
    return 0;
}

bool CharacterManagerBlocks::SkinUnlocked(int index) const {
    if (index < 0 || index >= static_cast<int>(characters.size())) return false;
    engine::GameObject* skin = characters[static_cast<size_t>(index)].get();
    CharacterBlocks* info = skin ? skin->GetComponent<CharacterBlocks>() : nullptr;
    return info && info->IsUnlocked();
}

void CharacterManagerBlocks::SetCurrentCharacterIndex(int index) {
    Prefs::Current().SetInt(tovani::keys::kCurrentCharacter,
                            ClampSkinIndex(index, static_cast<int>(characters.size())));
}

engine::GameObject* CharacterManagerBlocks::CurrentTemplate() const {
    if (characters.empty()) return nullptr;
    const int i = CurrentCharacterIndex();
    engine::GameObject* chosen = characters[static_cast<size_t>(i)].get();
    if (chosen) return chosen;
    engine::Log::Warning("[CharacterManagerBlocks] skin " + std::to_string(i) +
                         " is missing; using the first");
    return characters.front().get();
}

}  // namespace colorblocks
