/*
 * Plays the game's three sound effects and keeps its own on/off key in step with the shared sound
 * setting. Each play method goes through PlayOnce, which checks the key first. SoundButtonLumen
 * copies the shared setting into that key every frame, so a change has to be written to both
 * places to last. The two Place functions build the objects and wire up their clips and buttons.
 */
#include "games/chimptest/scene/SoundManagerLumen.h"

#include "engine/audio/ClipLibrary.h"
#include "games/chimptest/scene/ChimpKeys.h"
#include "kit/PrefsStore.h"
#include "kit/SoundSetting.h"
#include "kit/Widgets.h"

namespace chimp {

// A missing key reads as 1, so sound starts on. Any stored value other than 1 counts as off.
bool SoundManagerLumen::SoundIsOn() {
    return tovani::kit::StatsStore().GetInt(keys::kSoundOn, 1) == 1;
}
void SoundManagerLumen::SetSoundOn() {
    tovani::kit::StatsStore().SetInt(keys::kSoundOn, 1);
}
void SoundManagerLumen::SetSoundOff() {
    tovani::kit::StatsStore().SetInt(keys::kSoundOn, 0);
}

void SoundManagerLumen::PlaySoundClick() {
    PlayOnce(clickSound);
}
void SoundManagerLumen::PlaySoundFail() {
    PlayOnce(failSound);
}
void SoundManagerLumen::PlaySoundFinish() {
    PlayOnce(finishSound);
}

// Stays silent without an error when sound is off or when the source or clip is not set.
void SoundManagerLumen::PlayOnce(const engine::AudioClipPtr& clip) {
    if (!SoundIsOn() || !audioSource || !clip) return;
    audioSource->PlayOneShot(clip);
}

// The shared setting wins over the local key. The key is written only when it differs, which
// avoids a store write on every frame.
void SoundButtonLumen::Update() {
    switch (tovani::kit::ReadSoundSetting()) {
        case tovani::kit::SoundSetting::On:
            if (!SoundManagerLumen::SoundIsOn()) SoundManagerLumen::SetSoundOn();
            Show(true);
            break;
        case tovani::kit::SoundSetting::Off:
            if (SoundManagerLumen::SoundIsOn()) SoundManagerLumen::SetSoundOff();
            Show(false);
            break;
        case tovani::kit::SoundSetting::Other:
            break;  // neither: the buttons stay as they are
    }
}

// Both keys are written because Update would otherwise restore the old state from the shared
// setting. Show is called here so that the buttons change at once.
void SoundButtonLumen::SoundOff() {
    SoundManagerLumen::SetSoundOff();
    tovani::kit::WriteSoundSetting(false);
    Show(false);
}

void SoundButtonLumen::SoundOn() {
    SoundManagerLumen::SetSoundOn();
    tovani::kit::WriteSoundSetting(true);
    Show(true);
}

// Exactly one button of the pair is meant to be visible. The second test uses == because the off
// button has to be in the opposite state to `on`.
void SoundButtonLumen::Show(bool on) {
    if (soundOnButton && soundOnButton->activeSelf() != on) soundOnButton->SetActive(on);
    if (soundOffButton && soundOffButton->activeSelf() == on) soundOffButton->SetActive(!on);
}

SoundManagerLumen* PlaceSoundManagerLumen() {
    auto* g = engine::GameObject::Create("SoundManagerLumen");
    auto* sm = g->AddComponent<SoundManagerLumen>();
    sm->audioSource = g->AddComponent<engine::AudioSource>();
    sm->clickSound = engine::ClipLibrary::Get("click");
    sm->failSound = engine::ClipLibrary::Get("wrong");
    sm->finishSound = engine::ClipLibrary::Get("correct");
    return sm;
}

SoundButtonLumen* PlaceSoundButtonLumen(engine::GameObject* parent, engine::Vector2 anchor,
                                        engine::Vector2 pos, float diameter, engine::Color face,
                                        engine::Color iconColor) {
    namespace kit = tovani::kit;
    engine::GameObject* holder =
        kit::Rect("SoundButtonLumen", parent, anchor, pos, {diameter, diameter});
    auto* pair = holder->AddComponent<SoundButtonLumen>();
    // Both buttons sit at the centre of the holder, one over the other. Each is named after what a
    // press does, while its icon shows the present state.
    pair->soundOnButton =
        kit::IconButton("SoundOff", holder, {0.5f, 0.5f}, {0, 0}, diameter, "sound_on", face,
                        iconColor, kit::Bind(pair, &SoundButtonLumen::SoundOff))
            ->gameObject();
    pair->soundOffButton =
        kit::IconButton("SoundOn", holder, {0.5f, 0.5f}, {0, 0}, diameter, "sound_off", face,
                        iconColor, kit::Bind(pair, &SoundButtonLumen::SoundOn))
            ->gameObject();
    // Starts the pair as sound on; the first Update corrects this if the shared setting says off.
    pair->soundOffButton->SetActive(false);
    return pair;
}

}  // namespace chimp
