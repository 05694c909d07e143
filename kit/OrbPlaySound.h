// OrbPlaySound: plays one clip once, over whatever is playing, through the
// audio player of the object tagged `soundSourceTag`; at scene start too
// when `playOnStart` is set.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace tovani {

class OrbPlaySound : public engine::Component {
  public:
    engine::AudioClipPtr sound;
    std::string soundSourceTag = "Sound";
    bool playOnStart = true;

    void PlaySound();
    void Start() override;
};

}  // namespace tovani
