/*
 * Switches sound from two buttons stacked in one spot and keeps the right one visible. A press
 * goes to the scene's SoundManagerMS, which changes the volume and writes the setting, and then
 * swaps the two objects at once. Update reads the stored setting again every frame, so that value,
 * not the press, finally decides what is shown.
 */
#include "kit/SoundButtonMS.h"

#include "engine/services/Prefs.h"
#include "kit/PrefKeys.h"
#include "kit/SoundSetting.h"
#include "kit/Widgets.h"

namespace tovani {

using engine::Prefs;

void SoundButtonMS::MSSoundButtonON() {
    // With no manager in the scene nothing writes the setting, so while it still says on, the next
    // Update undoes the swap below.
    if (auto* sm = SoundManagerMS::Instance()) sm->DisableSound();
    if (MSSoundOnButtonGame) MSSoundOnButtonGame->SetActive(true);
    if (MSSoundOffButtonGame) MSSoundOffButtonGame->SetActive(false);
}

void SoundButtonMS::MSSoundButtonOFF() {
    if (auto* sm = SoundManagerMS::Instance()) sm->EnableSound();
    if (MSSoundOnButtonGame) MSSoundOnButtonGame->SetActive(false);
    if (MSSoundOffButtonGame) MSSoundOffButtonGame->SetActive(true);
}

void SoundButtonMS::Update() {
    // Two reads: a value other than 0 or 1 changes neither object.
    if (kit::ReadSoundSetting() == kit::SoundSetting::On) {
        if (MSSoundOnButtonGame) MSSoundOnButtonGame->SetActive(false);
        if (MSSoundOffButtonGame) MSSoundOffButtonGame->SetActive(true);
    }
    if (kit::ReadSoundSetting() == kit::SoundSetting::Off) {
        if (MSSoundOnButtonGame) MSSoundOnButtonGame->SetActive(true);
        if (MSSoundOffButtonGame) MSSoundOffButtonGame->SetActive(false);
    }
}

SoundButtonMS* PlaceSoundButtonsMS(engine::GameObject* parent, SoundManagerMS* manager,
                                   engine::Vector2 anchor, engine::Vector2 pos, float diameter,
                                   engine::Color face, engine::Color iconColor) {
    auto* holder = kit::Rect("SoundButtonMS", parent, anchor, pos, {diameter, diameter});
    auto* sb = holder->AddComponent<SoundButtonMS>();
    // The press handlers capture this Ref, which reads empty once the component is destroyed, so a
    // late press does nothing.
    engine::Ref<SoundButtonMS> ref = sb;
    auto* whileOn = kit::IconButton("MSSoundOffButtonGame", holder, {0.5f, 0.5f}, {0, 0}, diameter,
                                    "sound_on", face, iconColor, [ref] {
                                        if (ref) ref->MSSoundButtonON();
                                    });
    auto* whileOff = kit::IconButton("MSSoundOnButtonGame", holder, {0.5f, 0.5f}, {0, 0}, diameter,
                                     "sound_off", face, iconColor, [ref] {
                                         if (ref) ref->MSSoundButtonOFF();
                                     });
    whileOff->gameObject()->SetActive(false);  // as designed: sound on
    sb->MSSoundOffButtonGame = whileOn->gameObject();
    sb->MSSoundOnButtonGame = whileOff->gameObject();
    if (manager) {
        // The names cross here: the manager's "On" button is the component's "Off" one, both
        // meaning the button shown while sound is on. Pairing them by name would make ShowPair and
        // Update show opposite buttons.
        manager->MSSoundOnButton = whileOn->gameObject();
        manager->MSSoundOffButton = whileOff->gameObject();
    }
    return sb;
}

}  // namespace tovani
