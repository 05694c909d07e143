/*
 * Keeps the on/off state as a volume in currentState: a toggle changes it, stores the matching
 * preference and then calls SetSound, which copies the state to the image and the player.
 */
#include "kit/OrbToggleSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Canvas.h"
#include "kit/PrefKeys.h"

namespace tovani {

using namespace engine;

void OrbToggleSound::Start() {
    SetSound();
}

void OrbToggleSound::ToggleSound() {
    // Any value but volumeOn counts as off: with volumeOn at 1, a start value of 0.5 toggles to 1.
    if (currentState != volumeOn) {
        currentState = volumeOn;
        Prefs::Current().SetInt(keys::kTovaniSound, keys::kSoundOn);
    } else {
        currentState = volumeOff;
        Prefs::Current().SetInt(keys::kTovaniSound, keys::kSoundOff);
    }
    SetSound();
}

void OrbToggleSound::SetSound() {
    if (auto* img = GetComponent<Image>()) img->color.a = currentState == volumeOn ? 1.0f : 0.5f;
    if (soundObject)
        if (auto* player = soundObject->GetComponent<AudioSource>()) player->volume = currentState;
}

void OrbToggleSound::StartSound() {
    if (!soundObject) return;
    if (auto* player = soundObject->GetComponent<AudioSource>()) player->Play();
}

}  // namespace tovani
