// GameManager2048: the state of one falling 2048 game (Prepare, Playing,
// Paused, PreGameOver, GameOver), announced as GameStateChanged(new, old) on
// every change to a different state. One per scene; the newest replaces an
// older one. When its scene starts it asks for 30 frames per second, resets
// the score and enters Prepare, or, after a restart (isRestart), clears the
// flag and starts the game at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "games/2048falling/rules/Well2048.h"

namespace _2048FALLING {

class GameManager2048 : public engine::Component {
  public:
    static GameManager2048* Instance();

    // Survives scene loads: the next scene skips the start screen.
    static inline bool isRestart = false;
    int targetFrameRate = 30;
    engine::Event<GameState2048, GameState2048> GameStateChanged;

    GameState2048 state() const { return state_; }
    void SetState(GameState2048 next);

    // Game time runs again; at the end of this frame the state becomes
    // Playing and the music starts.
    void StartGame();
    // The board is full: music stops, the game-over effect plays, GameOver.
    void GameOver();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine BeginPlaying();
    GameState2048 state_ = GameState2048::Prepare;
    bool starting_ = false;
};

}  // namespace _2048FALLING
