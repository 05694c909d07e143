// LightsGame: the controller of the Lights scene. It owns the board (the
// rules' LightsBoard) and shows it: each lamp is a button "Lamp<row>_<col>";
// the move count, the best, and the win and pause panels. The keyboard plays
// too: the arrow keys move a cursor, Space or Return presses the lamp under
// it, R starts a new board.
#pragma once

#include <vector>

#include "base/RandomRange.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "games/template/rules/LightsBoard.h"
#include "kit/FirstLaunchTutorial.h"
#include "kit/InputGate.h"

namespace lights {

class LightsGame : public engine::Component {
  public:
    int size = 3;
    int scramblePresses = 4;

    std::vector<engine::Ref<engine::Image>> lamps;  // row-major
    engine::Ref<engine::GameObject> cursor;
    engine::Ref<engine::Text> movesText;
    engine::Ref<engine::Text> bestText;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::Text> winMoves;
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<tovani::FirstLaunchTutorial> tutorial;  // the board rests while its panel is up

    // Handlers.
    void OnLampPressed(int index);
    void RestartGame();
    void OpenPauseDialog();
    void ClosePauseDialog();
    void BackToMenu();

    const LightsBoard& board() const { return board_; }
    GridCell cursorCell() const { return cursor_; }

    void Start() override;
    void Update() override;

  private:
    void Show();
    void MoveCursor(int dr, int dc);
    tovani::kit::InputGate gate_;  // the board rests while a panel covers it
    LightsBoard board_;
    tovani::base::RandomRange rng_;
    GridCell cursor_{0, 0};
};

}  // namespace lights
