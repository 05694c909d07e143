// GameManagerBlocks: the controller of Color Blocks. It owns the board and
// the game state, tracks the pointer on fixed steps and tells the pieces,
// lands pieces, clears same-colour groups, scores them and runs the end test
// and the game-over sequence.
//
// The board's colours live in `board` (the rules' BlocksBoard); the cells
// in `gridUnitList` draw it and hold the square objects that rest on them.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "games/colorblocks/rules/BlocksBoard.h"
#include "games/colorblocks/rules/GameStateBlocks.h"
#include "games/colorblocks/rules/PieceDealer.h"
#include "games/colorblocks/rules/Placement.h"
#include "games/colorblocks/scene/GridUnitBlocks.h"

namespace colorblocks {

class GridUnitBlocks;
class PentominoHolder;
class PentominoUnit;

class GameManagerBlocks : public engine::Component {
  public:
    // Settings (defaults as designed; the scene may change them).
    int numberOfRows = 10;
    int numberOfColumns = 10;
    float spacing = 2.0f;
    int numberOfpolyominoUnitStandNextToEachOthers = 3;
    int numberOfpolyominoType = 5;
    bool increaseNumberOfColorBaseOnPlayerScore = false;
    int numberOfStartColor = 2;
    int colorIncreasementStep = 20;
    engine::Color colorList[5] = {engine::Color::black(), engine::Color::white(),
                                  engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1),
                                  engine::Color(0, 0, 1, 1)};
    engine::Color gridDefaultColor = engine::Color::white();
    engine::Color gridShadowColor = engine::Color::black();
    engine::Vector3 polyominoHolderDefaultScale{0.7f, 0.7f, 0.7f};
    float dragSpeed = 12;
    float snapSpeed = 8;
    float rotateSpeed = 6;
    float touchOrDragThresHold = 1.0f;
    engine::Vector3 movingOffset{0, 3, 0};
    float refillDelayTime = 0.3f;
    int targetFrameRate = 30;

    // Scene objects.
    engine::Ref<engine::GameObject> gridAnchor;    // the board's centre
    engine::Ref<engine::GameObject> gridRoot;      // parent of cells and landed squares
    engine::Ref<engine::GameObject> pieceRoot;     // parent of the pieces
    engine::Ref<engine::GameObject> boardSurface;  // where pointer points are found
    engine::Ref<engine::GameObject> barObject;     // the pentominoBar object
    engine::Ref<engine::GameObject> gridUnitTemplate;

    // Run-time state.
    BlocksBoard board;
    std::vector<engine::Ref<GridUnitBlocks>> gridUnitList;  // row-major
    int numberOfMinoHaveToSetInPlace = 0;
    int numberOfPentominiUnitHasSetInPlace = 0;
    std::vector<CellIndex> gridUnitHasChanged;
    std::vector<CellIndex> listToClear;
    bool NoMoreMovesGO = false;
    bool touching = false;
    // The last pointer point on the board surface, and whether there was
    // one: a real point at the origin is a hit like any other.
    engine::Vector3 lastRayPos{0, 0, 0};
    bool lastRayHit = false;
    engine::Vector3 deltaMousePosition{0, 0, 0};
    // Survives a reload of the scene: the new game starts at once.
    static bool isRestart;

    static GameManagerBlocks* Instance() { return instance_.get(); }
    // (new state, old state)
    engine::Event<GameStateBlocks, GameStateBlocks> GameStateChanged;
    engine::Event<TouchState> TouchStateChange;

    GameStateBlocks gameState() const { return state_; }
    void SetGameState(GameStateBlocks state);

    void StartGame();
    // Stops the music, plays the game-over sound and enters GameOver; the
    // board is cleared 1 s later. Does nothing once the game is over.
    void GameOver();
    void PauseGame();
    void UnPauseGame();
    void RestartGame(float delay);
    void PrepareGame();
    // The no-more-moves notice for 1.5 s, then GameOver. Runs at most once
    // per game, however many end tests ask for it.
    void Wait2GameOver();
    bool gameOverSequenceStarted() const { return gameOverSequenceStarted_; }

    void GenerateGrid();
    void SetGridAtCenter();
    void ClearAll();

    void CheckTouchState();
    // The point where the current touch began (for picking up a piece).
    engine::Vector2 TouchStartWorld() const { return pressFresh_ ? pressPoint_ : PointerWorld(); }
    void OnPentominoHolderSnapToGrid(PentominoHolder* piece);
    void OnAPentominoHasSetInPlace(GridUnitBlocks* cell);
    void OnBarHasBeenRefilled();

    // The end test 0.5 s after a placement that leaves the bar neither empty
    // nor full, and 0.5 s after a refill; a test that comes due during a
    // pause waits for the game to go on.
    void Wait2CheckEndGame() { StartEndTest(kEndTestDelay); }
    void Wait4AllPentominoUnit() { StartEndTest(kEndTestDelay); }
    static constexpr float kEndTestDelay = 0.5f;

    void CheckGetPoint();
    void ClearPentomino();
    void DestroyPentomino(const std::vector<CellIndex>& squares);
    bool CheckEndGame() const;

    // Lookups for the pieces.
    GridUnitBlocks* CellAt(CellIndex cell) const;
    BoardGeometry Geometry() const;
    DealSettings Dealing() const;
    engine::Color DisplayColor(pentominoColor color) const;
    // The pointer in world space (board plane).
    static engine::Vector2 PointerWorld();
    // The pointer's point on the board surface, or none off the surface.
    std::optional<engine::Vector3> PointerOnSurface() const;
    bool PointerHeld() const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // The keyboard's piece: Left and Right choose a piece of the bar, Return
    // lifts it over the board, the arrows move it a cell at a time, R turns
    // it, Return drops it where every square has a free cell and Backspace
    // puts it back (ReadPieceKeys).
    void OnDestroy() override;

  private:
    void ReadPieceKeys();
    void MarkKeyPiece(PentominoHolder* piece, bool on);
    engine::Ref<PentominoHolder> keyPiece_;
    bool keyLifted_ = false;
    void StartEndTest(float delay);
    void NotePress();
    // Where the pointer went down: the piece to take is looked for there,
    // even when the first physics step comes a frame after the press.
    engine::Vector2 pressPoint_{0, 0};
    bool pressFresh_ = false;
    // A touch that began on a button or panel of the screens belongs to
    // them: the pieces do not hear it.
    bool pressOverScreens_ = false;
    bool ignoringTouch_ = false;
    GameStateBlocks state_ = GameStateBlocks::Prepare;
    bool gameOverSequenceStarted_ = false;
    int previousFrameRate_ = 0;
    static engine::Ref<GameManagerBlocks> instance_;
};

}  // namespace colorblocks
