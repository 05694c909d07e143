// Two small helpers of the start menu: MenuTabs colours the tab of the panel
// on screen in the bottom bar, and MenuClick plays the menu's click when a
// button is pressed (silent while "TovaniSound" says sound off).
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace tovani {

class MenuTabs : public engine::Component {
  public:
    struct Tab {
        std::vector<engine::Ref<engine::GameObject>> panels;  // the tab is lit while one is active
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::GameObject> marker;
    };
    std::vector<Tab> tabs;
    engine::Color on;
    engine::Color off;

    void LateUpdate() override;
};

class MenuClick : public engine::Component {
  public:
    engine::AudioClipPtr click;
    engine::Ref<engine::AudioSource> source;

    // Plays the click of the menu of the loaded scene, if it has one.
    static void Play();
};

}  // namespace tovani
