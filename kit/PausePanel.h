// The pause panel as the games show it: "pausePanel", the pause icon and
// "PAUSED" over the game's own buttons (the first one resumes), with an
// optional line under the title.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/Chrome.h"

namespace tovani::kit {

inline PanelDesign PauseDesign(std::vector<PanelButton> buttons, std::string note = {}) {
    PanelDesign pause;
    pause.name = "pausePanel";
    pause.icon = "pause";
    pause.title = "PAUSED";
    pause.note = std::move(note);
    pause.buttons = std::move(buttons);
    return pause;
}

}  // namespace tovani::kit
