/*
 * Looks up the tagged object again for each play, so no reference to it is held between calls.
 */
#include "kit/OrbPlaySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace tovani {

using namespace engine;

void OrbPlaySound::Start() {
    if (playOnStart) PlaySound();
}

void OrbPlaySound::PlaySound() {
    // An empty tag or a missing clip ends the call silently.
    if (soundSourceTag.empty() || !sound) return;
    GameObject* source = GameObject::FindWithTag(soundSourceTag);
    if (!source) return;
    if (auto* player = source->GetComponent<AudioSource>()) player->PlayOneShot(sound, 1.0f);
}

}  // namespace tovani
