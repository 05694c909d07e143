// The block skins: CharacterBlocks (name, price, free flag) on every skin
// template, and CharacterManagerBlocks, which keeps the templates for the
// whole run of the app and knows the selected one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace colorblocks {

class CharacterBlocks : public engine::Component {
  public:
    int characterSequenceNumber = 0;
    std::string characterName;  // upper-cased on creation; also the skin's key
    int price = 0;
    bool isFree = false;

    // Free, or its key holds 1.
    bool IsUnlocked() const;
    // True when the skin is (now) unlocked: spends `price` coins and stores
    // the key when it was locked and enough coins are owned.
    bool Unlock();

    void Awake() override;
};

class CharacterManagerBlocks : public engine::Component {
  public:
    // The skin templates, in carousel order (inactive square objects).
    std::vector<engine::Ref<engine::GameObject>> characters;

    static CharacterManagerBlocks* Instance() { return instance_.get(); }

    // The stored "KESTREL_CURRENT_CHARACTER" clamped to the templates, when
    // that skin is free or unlocked; otherwise the first skin that is (the
    // key is shared with Falling 2048's characters).
    int CurrentCharacterIndex() const;
    void SetCurrentCharacterIndex(int index);
    // The template new pieces copy, or null when there is none.
    engine::GameObject* CurrentTemplate() const;

    void Awake() override;

  private:
    bool SkinUnlocked(int index) const;

    static engine::Ref<CharacterManagerBlocks> instance_;
};

}  // namespace colorblocks
