// TopUIMS: the minesweeper's title screen: a new-game button, and a
// how-to-play panel opened and closed by two more buttons.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Controls.h"

namespace minesweeper {

class TopUIMS : public engine::Component {
  public:
    engine::Ref<engine::Button> newGame;
    engine::Ref<engine::Button> howToPlay;
    engine::Ref<engine::Button> htpClose;
    engine::Ref<engine::GameObject> howToPlayPanel;
    // The scene the new-game button opens.
    std::string gameScene = "Game";

    void StartGame();
    void HowToPlay();
    void HowToPlayClose();

    void Start() override;
};

}  // namespace minesweeper
