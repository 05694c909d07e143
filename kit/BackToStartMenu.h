// BackToStartMenu: put one in every game scene. Each frame it checks the
// back key (Escape) and, if it went down this frame, loads "CS_StartMenu" in
// place of the game's scene. The time scale is left as it is.
#pragma once

#include "engine/core/Component.h"

namespace tovani {

class BackToStartMenu : public engine::Component {
  public:
    void Update() override;
};

// Loads "CS_StartMenu" (for games' on-screen menu buttons).
void LoadStartMenu();

}  // namespace tovani
