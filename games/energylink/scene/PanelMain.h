// PanelMain: the energy-link title scene "MainMenu": the title, the play
// button, and the music and effects toggles (their look is stored under
// "sound" and "sfx"; what is heard follows the app's sound setting).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

namespace energylink {

class ScreenFade;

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
