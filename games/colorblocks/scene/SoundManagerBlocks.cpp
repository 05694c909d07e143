// The Color Blocks sound set; see SoundManagerBlocks.h.
#include "games/colorblocks/scene/SoundManagerBlocks.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"

namespace colorblocks {

using namespace engine;

Ref<SoundManagerBlocks> SoundManagerBlocks::instance_;

void SoundManagerBlocks::Awake() {
    ClaimRunWide(instance_);
}

SoundManagerBlocks* PlaceSoundManagerBlocks() {
    GameObject* g = GameObject::Create("SoundManagerBlocks");
    auto* audio = g->AddComponent<AudioSource>();
    // The fields are set before Awake runs for the components added after.
    auto* sm = g->AddComponent<SoundManagerBlocks>();
    sm->player = audio;
    sm->background.clip = ClipLibrary::Get("music");
    sm->button.clip = ClipLibrary::Get("click");
    sm->coin.clip = ClipLibrary::Get("coin");
    sm->gameOver.clip = ClipLibrary::Get("game_over");
    sm->tick.clip = ClipLibrary::Get("tick");
    sm->rewarded.clip = ClipLibrary::Get("reward");
    sm->unlock.clip = ClipLibrary::Get("unlock");
    sm->getPoint.clip = ClipLibrary::Get("point");
    return sm;
}

}  // namespace colorblocks
