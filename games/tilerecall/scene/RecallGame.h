// The tile recall scene's components: `GameManager` (tunables, the game
// state and restarts), `ChangePic` (one tile: target mark, flash, found) and
// `CheckHit` (the grid, its growth, the choice and flash of the targets, the
// taps, the end of a level and the slide between levels).
//
// Tiles are named "Tile" + their index in the grid, row by row. The arrow
// keys move a cursor over the grid and Space or Return taps the tile under it.
#pragma once

#include <vector>

#include "base/GameState.h"
#include "base/RandomRange.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "games/tilerecall/rules/RecallRules.h"
#include "kit/FirstLaunchTutorial.h"
#include "kit/InputGate.h"

namespace tilerecall {

inline constexpr const char* kTileRecallScene = "TileRecall";
inline constexpr const char* kFocusTag = "FocusGameObject";

using tovani::base::GameState;

class CheckHit;

class GameManager : public engine::Component {
  public:
    static GameManager* Instance() { return instance_.get(); }

    int targetFrameRate = 30;
    float gridEdgeSize = 420;
    float space = 10;
    float unitScale = 2.2f;  // canvas units per interface unit
    Timings timings;
    int maxScore = 100;
    engine::Color wrongSelectionColor{1, 0, 0, 1};
    bool showRemainedTilesCount = true;
    engine::SpritePtr defaultSprite;
    engine::Color defaultSpriteColor = engine::Color::white();
    engine::SpritePtr openedSprite;
    engine::Color openedSpriteColor = engine::Color::white();
    // A target the player missed, revealed after a wrong tap: open, but in a
    // colour of its own so it reads apart from the tiles that were found.
    engine::Color missedSpriteColor{1, 0.69f, 0, 1};
    engine::Ref<CheckHit> checkHit;
    engine::Ref<tovani::FirstLaunchTutorial> tutorial;

    // Class-wide: (new state, old state).
    static inline engine::Event<GameState, GameState> GameStateChanged;
    static inline bool isRestart = false;

    GameState gameState() const { return state_; }
    void SetGameState(GameState s);
    void StartGame();
    void GameOver();
    void RestartGame(float delay);
    void PrepareGame();
    // Whether the board takes taps and keys now (not while the help is open).
    const tovani::kit::InputGate& gate() const { return gate_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine Restart(float delay);
    static inline engine::Ref<GameManager> instance_;
    GameState state_ = GameState::Prepare;
    int previousFrameRate_ = 60;
    tovani::kit::InputGate gate_;
};

class ChangePic : public engine::Component {
  public:
    bool isTarget = false;   // one of this level's targets
    bool canChange = false;  // flash open on the next frame
    bool isHit = false;      // found, or revealed at the end
    engine::Ref<engine::Image> image;

    void Update() override;
    void SetDefaultSprite(bool scaleEffect, float delay);
    void ShowOpen();
    void ShowMissed();
    void ShowClosed();
    void ShowWrong(engine::Color color);
    engine::Routine CRScaleAnim();
    bool animating() const { return static_cast<bool>(pulse_); }

  private:
    engine::Routine CloseLater(float delay);
    engine::RoutineHandle pulse_;
    engine::RoutineHandle close_;
};

class CheckHit : public engine::Component {
  public:
    // SetUp.
    int i = 1;
    int numberOfPics = 9;
    int numberOfPreviousPics = 9;
    int tempNumberOfWinning = 0;
    bool canInstantiate = false;
    // CheckHit.
    int numberOfWinning = 0;
    int numberOfHit = 3;
    int count = 0;
    bool isFail = false;
    // PickRandom.
    bool canClick = false;
    std::vector<int> z;  // the chosen tile indices
    std::vector<engine::Ref<ChangePic>> pics;

    engine::Ref<engine::GameObject> gridGroup;  // slides between levels
    engine::Ref<engine::GameObject> grid;       // holds the tiles ("GameTiles")
    engine::Ref<engine::GameObject> cursor;
    bool countVisible = false;

    static inline engine::Event<> LevelCompleted;
    static inline engine::Event<> LevelFailed;

    void Start() override;
    void Update() override;

    void OnGameStarted();
    void OnTileTapped(int index);
    void RandomAppear();
    void SetCanClickTrue() { canClick = true; }
    void ResetBack();
    void InstantiaObject();
    const RecallLevel& level() const { return level_; }
    // Tiles still to find: in the level being played, or, until its tiles
    // flash, in the level about to start.
    int TilesToFind() const;
    int cursorIndex() const { return cursor_; }

  private:
    void CheckHowManyHit();
    void CheckGrowth();
    void CheckLevelEnd();
    void Layout(int columns);
    void AddTile();
    void MoveCursor(int dr, int dc);
    void PlaceCursor();
    int Columns() const;
    engine::Routine AppearAfter(float delay);
    engine::Routine TapsOpenAfter(float delay);
    engine::Routine InstantiateAfter(float delay);
    engine::Routine ResetLevel(float delay);
    engine::Routine CRMoveGridRight(float moveTime);
    engine::Routine ScaleChangeOnClick(ChangePic* tile, bool isTrue);
    engine::Routine Shake();
    engine::Routine Die(float delay);

    GameManager* manager() const;
    RecallLevel level_;
    bool levelActive_ = false;
    tovani::base::RandomRange rng_;
    engine::Vector2 rest_{0, 0};
    int cursor_ = 0;
};

}  // namespace tilerecall
