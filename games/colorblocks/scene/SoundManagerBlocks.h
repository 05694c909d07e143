// SoundManagerBlocks: the run-wide sound player of Color Blocks, with its
// music loop and effects. The general behaviour (overlap limit, volume
// scaling, mute and music switches and their keys) is the run-wide manager's.
#pragma once

#include "kit/RunWideSoundManager.h"

namespace colorblocks {

class SoundManagerBlocks : public Kestrel::RunWideSoundManager {
  public:
    Kestrel::Sound background;  // the music
    Kestrel::Sound button;
    Kestrel::Sound coin;
    Kestrel::Sound gameOver;
    Kestrel::Sound tick;
    Kestrel::Sound rewarded;
    Kestrel::Sound unlock;
    Kestrel::Sound getPoint;

    // The one instance of the run, or null.
    static SoundManagerBlocks* Instance() { return instance_.get(); }

    void Awake() override;

  private:
    static engine::Ref<SoundManagerBlocks> instance_;
};

// An object "SoundManagerBlocks" with its player and the synthesized
// clips: music "music", button "click", coin "coin", game over "game_over",
// tick "tick", rewarded "reward", unlock "unlock", points "point".
SoundManagerBlocks* PlaceSoundManagerBlocks();

}  // namespace colorblocks
