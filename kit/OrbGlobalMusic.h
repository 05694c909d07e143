// OrbGlobalMusic: music that carries on across scene switches. The object
// survives loads; when a newly loaded scene brings its own music object,
// the same clip hands over without a break (the newcomer is destroyed) and a
// different clip cross-fades over about one second of real time, after which
// the old object is destroyed. Real time, so a scene left with the time
// scale at 0 does not leave both tracks playing for ever.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace tovani {

class OrbGlobalMusic : public engine::Component {
  public:
    std::string musicTag = "Music";
    float instanceTime = 0;  // real seconds since this object was created
    std::vector<engine::Ref<engine::GameObject>> musicObjects;
    engine::Ref<engine::AudioSource> firstMusicObject;   // the older music
    engine::Ref<engine::AudioSource> secondMusicObject;  // the newer music

    void Awake() override;
    void Start() override;
    void Update() override;

    bool isFading() const { return fading_; }

  private:
    engine::Routine CrossFade(engine::Ref<engine::GameObject> oldObject);
    bool fading_ = false;
};

}  // namespace tovani
