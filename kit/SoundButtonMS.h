// SoundButtonMS: the sound on/off button pair of a scene that plays through
// SoundManagerMS. Every frame it shows the pair from "TovaniSound", so it
// follows a change made anywhere in the scene within one frame. Note the
// inverted names: `MSSoundOffButtonGame` is the one shown while sound is on
// (pressing it calls MSSoundButtonON, which turns sound off), and
// `MSSoundOnButtonGame` the one shown while sound is off.
#pragma once

#include "engine/core/GameObject.h"
#include "kit/SoundManagerMS.h"

namespace tovani {

class SoundButtonMS : public engine::Component {
  public:
    engine::Ref<engine::GameObject> MSSoundOnButtonGame;   // shown while sound is off
    engine::Ref<engine::GameObject> MSSoundOffButtonGame;  // shown while sound is on

    void MSSoundButtonON();   // sound off
    void MSSoundButtonOFF();  // sound on

    void Update() override;
};

// Builds the pair under `parent` at `pos` (anchored at `anchor`), both in
// the same place: "MSSoundOffButtonGame" with the sound-on icon and
// "MSSoundOnButtonGame" with the sound-off icon, on an object
// "SoundButtonMS" that carries the component. The manager's own pair
// (`MSSoundOnButton`, `MSSoundOffButton`) is pointed at the same two
// buttons, so both components agree on what is shown.
SoundButtonMS* PlaceSoundButtonsMS(engine::GameObject* parent, SoundManagerMS* manager,
                                   engine::Vector2 anchor, engine::Vector2 pos, float diameter,
                                   engine::Color face, engine::Color iconColor);

}  // namespace tovani
