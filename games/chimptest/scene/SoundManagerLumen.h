// SoundManagerLumen: the chimp test's small sound player. It plays its
// click, fail and finish clips once on the scene's audio source while
// "SOUND_ON" is 1 (the default).
//
// SoundButtonLumen: the on/off pair. Every frame it follows the shared
// sound setting (kit/SoundSetting.h) into "SOUND_ON" and shows the matching button;
// its own actions write both keys.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "kit/Singleton.h"

namespace chimp {

class SoundManagerLumen : public tovani::Singleton<SoundManagerLumen> {
  public:
    engine::AudioClipPtr clickSound;
    engine::AudioClipPtr failSound;
    engine::AudioClipPtr finishSound;
    engine::Ref<engine::AudioSource> audioSource;

    static bool SoundIsOn();
    static void SetSoundOn();
    static void SetSoundOff();
    void PlaySoundClick();
    void PlaySoundFail();
    void PlaySoundFinish();

  private:
    void PlayOnce(const engine::AudioClipPtr& clip);
};

class SoundButtonLumen : public engine::Component {
  public:
    engine::Ref<engine::GameObject> soundOnButton;   // shown while sound is on
    engine::Ref<engine::GameObject> soundOffButton;  // shown while sound is off

    void SoundOff();  // the on button's action
    void SoundOn();   // the off button's action

    void Update() override;

  private:
    void Show(bool on);
};

// An object "SoundManagerLumen" with its audio source and clips.
SoundManagerLumen* PlaceSoundManagerLumen();
// The pair under `parent`, both at `pos`: "SoundOff" (shown while sound is on,
// a press turns it off) and "SoundOn", on an object "SoundButtonLumen".
SoundButtonLumen* PlaceSoundButtonLumen(engine::GameObject* parent, engine::Vector2 anchor,
                                        engine::Vector2 pos, float diameter, engine::Color face,
                                        engine::Color iconColor);

}  // namespace chimp
