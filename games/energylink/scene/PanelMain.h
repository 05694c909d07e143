// PanelMain: the energy-link title scene "MainMenu": the title, the play
// button, and the music and effects toggles. Each toggle shows what is
// really heard and changes it: Music plays the scenes' music loop (stored
// under "sound"); Effects is the app's sound setting "TovaniSound", the same
// one the play scene's sound button switches ("sfx" is kept in step).
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

namespace energylink {

class ScreenFade;

// The music loop of the energy-link scenes: plays while the title's Music
// toggle is on, follows a change at once, and is silent otherwise.
class EnergyMusic : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> source;
    void Update() override;
};

class PanelMain : public engine::Component {
  public:
    engine::Ref<engine::Toggle> toggleMusic;
    engine::Ref<engine::Toggle> toggleSFX;
    engine::Ref<ScreenFade> fade;

    void Start() override;
    void Update() override;
    // By the pressed button's name: "btnStart" fades to the level menu;
    // "btnMore" opens the start menu's other games.
    void OnClick(const std::string& button);
    // By the toggle's name: "ToggleMusic" or "ToggleSfx".
    void OnToggle(const std::string& toggle, bool on);
};

}  // namespace energylink
