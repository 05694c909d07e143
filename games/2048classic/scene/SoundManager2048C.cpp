// Effects of Classic 2048; see SoundManager2048C.h.
#include "games/2048classic/scene/SoundManager2048C.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "kit/SoundSetting.h"

namespace classic2048 {

using namespace engine;

void SoundManager2048C::Start() {
    // The sound setting is read once, here, and replaces any fxEnable value set before Start.
    fxEnable = tovani::kit::IsSoundOn();
    if (!source) source = GetComponent<AudioSource>();
}

void SoundManager2048C::PlayClip(const AudioClipPtr& clip) {
    if (!clip || !fxEnable) return;
    if (source) source->PlayOneShot(clip, fxVolume);
    // The early return above guarantees a clip here, so its name can be read without another
    // check. Listeners are told whether or not a source was set.
    played.Invoke(clip->name());
}

SoundManager2048C* PlaceSoundManager2048C(GameObject* parent) {
    GameObject* g = GameObject::Create("SoundManager2048C", parent);
    auto* audio = g->AddComponent<AudioSource>();
    auto* sm = g->AddComponent<SoundManager2048C>();
    // Wired directly, so the search in Start matters only for a manager that was not placed
    // through this function.
    sm->source = audio;
    sm->moveTile = ClipLibrary::Get("move");
    sm->mergeTile = ClipLibrary::Get("merge");
    sm->clickButton = ClipLibrary::Get("click");
    sm->gameWin = ClipLibrary::Get("win");
    sm->gameOver = ClipLibrary::Get("game_over");
    return sm;
}

}  // namespace classic2048
