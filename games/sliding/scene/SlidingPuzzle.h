// SlidingPuzzle: the one component of the sliding puzzle scene. It cuts the
// level's picture into pieces, shuffles them solvably (the rules'
// SlidingBoard holds the arrangement), moves pieces on taps and drags,
// times the game, records best times per level, and plays the end routine:
// the gaps close, the missing piece returns, "NICE JOB!".
// Keyboard: the arrow keys slide the piece beside the gap into it; Escape
// goes back to the start menu.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Sprite.h"
#include "games/sliding/rules/SlidingBoard.h"
#include "base/RandomRange.h"
#include "kit/ConfirmPanel.h"
#include "kit/FirstLaunchTutorial.h"
#include "kit/InputGate.h"

namespace sliding {

// A level: its picture and its grid size.
struct puzzle {
    std::shared_ptr<engine::Texture> image;
    int size = 3;
};

// One piece.
struct tile {
    int originalBaseTile = 0;  // its home cell
    engine::Ref<engine::GameObject> mainTile;
    int number = 1;
};

class SlidingPuzzle : public engine::Component {
  public:
    std::vector<puzzle> puzzles;
    engine::Ref<engine::GameObject> board;  // the cells and pieces live here
    float spacing = 10;
    float innerMargin = 14;
    bool displayNumbers = true;
    bool slide = true;
    bool mouseInput = true;
    bool centerVertically = true;
    float dragTileScale = 1.06f;
    float spawnEffectTime = 1.0f;
    engine::Color borderEffectColor{1, 1, 1, 0.35f};

    // Texts and panels.
    engine::Ref<engine::Text> levelText, timerText;
    std::vector<engine::Ref<engine::Text>> bestTimeTexts;  // easy .. expert
    std::vector<engine::Ref<engine::Text>> bestCaptions;   // "EASY" .. "EXPERT" over them
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::Text> popupTitle, popupNote;
    engine::Ref<engine::GameObject> winnerIcon, restartIcon, closeButton;
    engine::Ref<engine::Toggle> numbersToggle;
    engine::Ref<tovani::FirstLaunchTutorial> tutorial;
    // Offers to continue the game left last time.
    engine::Ref<tovani::kit::ConfirmPanel> confirmPanel;

    // Runtime.
    int size = 3, totalLength = 9;
    std::shared_ptr<engine::Texture> sourceImage;
    float cellWidth = 0;
    bool timer = false;
    float time = 0;
    int bestTimeRecorderSwitchPS = 0;
    bool canMove = false;
    int emptyBaseTileIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> baseTiles;
    std::vector<tile> tiles;

    const SlidingBoard& model() const { return board_; }
    bool solved() const { return solved_; }
    // A cell's centre in canvas coordinates (origin bottom left, y up).
    engine::Vector2 CellCentre(int cell) const;

    // Handlers.
    void newGamePS() { NewGameAt(0); }
    void newGameMediumPS() { NewGameAt(1); }
    void newGameHardPS() { NewGameAt(2); }
    void newGameExpertPS() { NewGameAt(3); }
    void reload();
    void OpenLevelMenuPS();
    void ShowLevelPopup();  // the level pop-up, the other levels' pictures decoding
    void CloseLevelMenuPS();
    void Toggle_NumberLabelsOff(bool isOn);
    void BackToMenu();

    // Slides the last moved piece back (or again), as the keys U and R do.
    void UndoMove();
    void RedoMove();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void NewGameAt(int level);
    engine::Routine SetUp();
    void addTiles();
    void clearAll();
    bool done();
    engine::Routine endGame();
    void loadLastTile();
    engine::GameObject* MakePiece(int home, float side, engine::Rect pictureRect);
    engine::Vector2 CellPosition(int cell) const;  // anchored position of a cell's centre
    void ShowBestTimes();
    void Press(engine::Vector2 pointer);
    void Drag(engine::Vector2 pointer);
    void Release();
    void Moved();
    void Glide();
    void SaveResume() const;
    bool LoadResume(int level);
    void ReadHistoryKeys();

    SlidingBoard board_;
    tovani::base::RandomRange rng_;
    int pressedCell_ = -1;
    engine::Vector2 startDragPosition_;
    engine::Vector2 clickedMainTileStartPosition_;
    bool solved_ = false;
    bool ending_ = false;
    // Slides made in this game (undone ones taken off); a game with none
    // needs no resume file.
    int movesMade_ = 0;
    int level_ = 0;
    std::vector<int> resumedCells_;  // the arrangement to continue; empty: shuffle
    // Closed before the pieces are dealt, once solved, during the end
    // routine, and under the level pop-up or the help.
    tovani::kit::InputGate gate_;
};

}  // namespace sliding
