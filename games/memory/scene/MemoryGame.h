// MemoryGame: the controller of the Memory scene. It reads the difficulty
// from the preference store, deals the cards one by one, pairs the cards the
// player turns (the rules' MemoryRound holds the state, the clock and the
// pairs left), records best times per difficulty and shows the pop-ups.
// Keyboard: the arrow keys move a ring over the cards, Space or Return turns
// the card under it; Escape goes back to the start menu.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "games/memory/rules/MemoryRules.h"
#include "base/RandomRange.h"
#include "kit/FirstLaunchTutorial.h"
#include "kit/InputGate.h"

namespace memory {

class MemoryTile;

// A difficulty as the scene holds it: its grid and its pictures.
struct level {
    int x = 0;
    int y = 0;
    std::vector<engine::SpritePtr> images;
};

class MemoryGame : public engine::Component {
  public:
    std::vector<level> levels;
    bool useLevels = true;
    engine::Ref<engine::Text> EasyBestTime, MediumBestTime, HardBestTime, ExpertBestTime;
    engine::Ref<engine::GameObject> PopUPRestartMemory, PopUPSolvedMemory, PopUpRestartBG;
    engine::Ref<engine::GameObject> startLevelUI;
    engine::Ref<engine::Animator> gameOverAnimator;
    engine::Ref<engine::Text> levelLabel, timerLabel, pairsLeftLabel;
    std::vector<engine::Ref<engine::Text>> bestCaptions;  // "EASY" .. "EXPERT" over the best times
    engine::Ref<engine::Text> solvedTime, solvedBest;     // values on the solved pop-up
    engine::Ref<tovani::FirstLaunchTutorial> tutorial;
    float effectTime = 1.2f;
    bool center = true;

    // The grid: its area on the board and the spacing between cards.
    engine::Ref<engine::GameObject> grid;
    float spacing = 16;
    float innerMargin = 12;

    // Runtime.
    int bestTimeRecorderSwitch = 0;
    int x = 0, y = 0;
    std::vector<engine::SpritePtr> images;
    int pairsLeft() const { return round_.pairsLeft(); }
    bool timer() const { return round_.clockRunning(); }
    float time() const { return round_.time(); }
    const MemoryRound& round() const { return round_; }
    float cardSize() const { return cardSize_; }
    int cursor() const { return cursor_; }

    // Handlers.
    void newGame() { NewGameAt(0); }
    void newGameMedium() { NewGameAt(1); }
    void newGameHard() { NewGameAt(2); }
    void newGameExpert() { NewGameAt(3); }
    void RestartPopMenuMatch();
    void CloseRestartPopMenuMatch();
    void openLevelUI();
    void startLevel();
    void TileFlipSound();
    void BackToMenu();

    // From the cards.
    bool BeginFlip(MemoryTile& tile);
    void tileFlipped(MemoryTile& tile);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void NewGameAt(int difficulty);
    engine::Routine loadGrid();
    engine::Routine checkTiles(int first, int second, bool solved);
    void done();
    void ShowBestTimes();
    void ShowPairsLeft();
    void MoveCursor(int dx, int dy);
    void PlaceCursor();
    void MakeCursor();
    engine::Vector2 GridPosition(int index) const;

    MemoryRound round_;
    std::vector<engine::Ref<MemoryTile>> tiles_;  // by grid position
    tovani::base::RandomRange rng_;
    engine::Ref<engine::GameObject> cursorRing_;
    float cardSize_ = 0;
    float topMargin_ = 0;
    int cursor_ = 0;
    bool pausedByPanel_ = false;
    // The restart and solved pop-ups' veil, the level panel and the help cover the cards.
    tovani::kit::InputGate gate_;
};

// Builds one card under the grid (hidden); the scene's card template.
MemoryTile* MakeCard(engine::GameObject* grid, int gridIndex, int pairIndex,
                     const engine::SpritePtr& picture, float size, engine::Vector2 pos,
                     MemoryGame* game);

}  // namespace memory
