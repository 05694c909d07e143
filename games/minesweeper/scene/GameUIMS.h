// GameUIMS: the minesweeper's game screen. It runs the play clock (time
// spent paused left out), the mine count, the flag-mode switch, the pause
// panel and the result panels, stores the best winning time, and leaves
// for a new game or the start menu.
//
// The clock is base's PlayClock on the engine's real time since
// start-up, which only moves forward, so a change of the system clock cannot
// make a play time negative (or store one as the best time).
#pragma once

#include <any>
#include <cstdint>

#include "base/PlayClock.h"
#include "engine/core/GameObject.h"
#include "engine/services/Json.h"
#include "engine/ui/Canvas.h"
#include "games/minesweeper/scene/BestTimeLabel.h"
#include "games/minesweeper/scene/Board.h"
#include "games/minesweeper/scene/GameManagerMS.h"
#include "kit/ConfirmPanel.h"

namespace minesweeper {

class GameUIMS : public engine::Component, public IListener {
  public:
    // The result panels appear this long after the last tap, so the board
    // (and the explosion) can be seen first.
    static constexpr float kResultDelaySeconds = 1.0f;

    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> gameClearPanel;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<engine::GameObject> flagOn;   // shown while flag mode is on
    engine::Ref<engine::GameObject> flagOff;  // shown while flag mode is off
    engine::Ref<engine::GameObject> soundOnButton;
    engine::Ref<engine::GameObject> soundOffButton;
    engine::Ref<Board> board;
    engine::Ref<engine::Text> time;          // the running clock
    engine::Ref<engine::Text> timeGameOver;  // the final time on the result panel
    engine::Ref<engine::Text> bestTime;
    engine::Ref<engine::Text> mineText;
    engine::Ref<BestTimeLabel> bestTimeLabel;  // told the new best after a win
    // Asks before the new-game key throws a game away, and offers to
    // continue the game left last time.
    engine::Ref<tovani::kit::ConfirmPanel> confirmPanel;
    int playTime = 0;  // milliseconds played, pauses left out (the clock's reading)

    // Button handlers.
    void FlagModeOn();
    void FlagModeOff();
    void Pause();
    void Resume();
    void Restart();
    void GoTop();
    // Take back the last move (after a mine went off too: the game goes on,
    // its clock with it) or make it again.
    void UndoMove();
    void RedoMove();
    // The new-game key: asks first while a game with moves in it is going on.
    void RequestNewGame();
    bool QuestionUp() const;

    // Shows playTime on the clock.
    void UpdateTime();
    // Shows the stored best time.
    void UpdateBestTime();

    void OnEvent(EVENT_TYPE eventType, engine::Component* sender, const std::any& param) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Milliseconds on the clock the screen measures with.
    static std::int64_t Now();

  private:
    tovani::base::PlayClock clock_{&GameUIMS::Now};
    engine::Routine ShowLost();
    engine::Routine ShowWon();
    void SaveResume() const;
    bool LoadResume();
    bool InProgress() const;
    engine::RoutineHandle result_;
    int savedChanges_ = 0;
    mutable engine::Json lastSaved_;  // what the resume file holds; null: no game to keep
};

}  // namespace minesweeper
