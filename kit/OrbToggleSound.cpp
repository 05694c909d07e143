/*
 * Keeps a sound button, its icon and one audio player in step with currentState, which is itself
 * the player's volume. ToggleSound flips it, stores the setting and calls SetSound to show it;
 * Start calls SetSound alone, so nothing is stored at start.
 */
#include "kit/OrbToggleSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "kit/PrefKeys.h"
#include "kit/SoundSetting.h"

namespace tovani {

using namespace engine;

void OrbToggleSound::Start() {
    SetSound();
}

void OrbToggleSound::ToggleSound() {
    // Any value but volumeOn counts as off: with volumeOn at 1, a scene set to 0.5 goes to 1 on
    // the first press.
    if (currentState != volumeOn) {
        currentState = volumeOn;
        kit::WriteSoundSetting(true);
    } else {
        currentState = volumeOff;
        kit::WriteSoundSetting(false);
    }
    SetSound();
}

void OrbToggleSound::SetSound() {
    const bool on = currentState == volumeOn;
    if (auto* img = GetComponent<Image>()) img->color.a = on ? 1.0f : 0.5f;
    if (GameObject* icon = gameObject()->FindChild("Icon"))
        if (auto* img = icon->GetComponent<Image>()) {
            const std::string& wanted = on ? iconOn : iconOff;
            if (!img->sprite || img->sprite->icon != wanted) img->sprite = Sprite::MakeIcon(wanted);
        }
    if (soundObject)
        if (auto* player = soundObject->GetComponent<AudioSource>()) player->volume = currentState;
}

void OrbToggleSound::StartSound() {
    if (!soundObject) return;
    if (auto* player = soundObject->GetComponent<AudioSource>()) player->Play();
}

}  // namespace tovani
