// Block skins; see CharacterManagerBlocks.h.
#include "games/colorblocks/scene/CharacterManagerBlocks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "games/colorblocks/rules/Progress.h"
#include "games/colorblocks/scene/CoinManager.h"
#include "kit/StoredSkins.h"

namespace colorblocks {

using tovani::kit::StoredSkins;

// Keeps the unlock state and the selection of the skins in StoredSkins, while the manager holds
// only the templates. Buying asks DecideUnlock first and then writes the key and takes the coins
// here, so the rule itself never touches storage. One manager serves the whole run: the first to
// wake survives scene loads, and later copies destroy themselves.
engine::Ref<CharacterManagerBlocks> CharacterManagerBlocks::instance_;

void CharacterBlocks::Awake() {
    // The name doubles as the storage key, so it must be in key form before IsUnlocked or Unlock
    // reads it.
    characterName = tovani::base::SkinKey(characterName);
}

bool CharacterBlocks::IsUnlocked() const {
    return StoredSkins().Unlocked(characterName, isFree);
}

bool CharacterBlocks::Unlock() {
    Kestrel::CoinManager* coins = Kestrel::CoinManager::Instance();
    // Without a coin store the balance counts as 0, so free, already unlocked and zero-price skins
    // still pass.
    const UnlockDecision d =
        DecideUnlock({characterName, price, isFree}, StoredSkins().Flag(characterName),
                     coins ? coins->Coins() : 0);
    if (!d.unlocked) return false;
    if (d.storeKey) {
        StoredSkins().Unlock(characterName);
        if (coins) coins->RemoveCoins(d.coinsToRemove);
    }
    return true;
}

void CharacterManagerBlocks::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::Destroy(gameObject());
        // Leaves before instance_ is assigned, so the surviving manager stays the registered one.
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
}

int CharacterManagerBlocks::CurrentCharacterIndex() const {
    const int count = static_cast<int>(characters.size());
    const int stored = StoredSkins().CurrentIndex(count);
    // Falling 2048 writes the same key for its own characters, so the
    // stored index may name a skin never bought here: that one is not worn.
    if (SkinUnlocked(stored)) return stored;
    for (int i = 0; i < count; ++i)
        if (SkinUnlocked(i)) return i;
    // Also the answer for an empty list, so callers must rule that out before indexing, as
    // CurrentTemplate does.
    return 0;
}

bool CharacterManagerBlocks::SkinUnlocked(int index) const {
    if (index < 0 || index >= static_cast<int>(characters.size())) return false;
    engine::GameObject* skin = characters[static_cast<size_t>(index)].get();
    CharacterBlocks* info = skin ? skin->GetComponent<CharacterBlocks>() : nullptr;
    return info && info->IsUnlocked();
}

void CharacterManagerBlocks::SetCurrentCharacterIndex(int index) {
    StoredSkins().SetCurrentIndex(
        tovani::base::ClampSkinIndex(index, static_cast<int>(characters.size())));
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
