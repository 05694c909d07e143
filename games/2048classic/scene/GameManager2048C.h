// GameManager2048C: the board controller of Classic 2048. It keeps the
// rules' Board and the board's cells (size x size) in step: a move asks the Board what happened
// (slides, merges, the new tile) and shows it, either at once (delay <= 0)
// or animated, the tiles gliding one cell every `delay` seconds, each line
// by its own routine, before the merged values pop and the new tile appears.
// Input is taken only while the state is Playing and the help panel is not
// up, so a move cannot start during an animated move, after the game has
// ended, or unseen beneath the help.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "games/2048classic/rules/Board.h"
#include "games/2048classic/scene/Tile2048C.h"
#include "kit/ConfirmPanel.h"
#include "kit/InputGate.h"
#include "kit/SoundSetting.h"

namespace classic2048 {

enum class GameState2048C { Playing = 0, GameOver = 1, WaitingForMoveToEnd = 2 };

inline constexpr const char* kScene2048Classic = "Quorvel/Scenes/2048Classic";

class GameManager2048C : public engine::Component {
  public:
    static constexpr float kNewGameDelay = 0.5f;

    GameState2048C state = GameState2048C::Playing;
    float delay = 0;  // seconds per cell of an animated slide; 0 = immediate moves
    // Tiles across and down (3 to 6); set by the scene before Start.
    int size = kDefaultSize;
    bool moveMade = false;
    std::array<bool, kMaxSize> lineMoveComplete{true, true, true, true, true, true};
    // The first `size` entries of each are the board's; the rest stay empty.
    using Line = std::array<engine::Ref<Tile2048C>, kMaxSize>;
    std::array<Line, kMaxSize> AllTiles;  // AllTiles[indRow][indCol]
    std::array<Line, kMaxSize> rows;      // row r: cells (r,0) .. (r,size-1)
    std::array<Line, kMaxSize> columns;   // column c: cells (0,c) .. (size-1,c)
    std::vector<engine::Ref<Tile2048C>> EmptyTiles;

    engine::Ref<engine::GameObject> youWinText;
    engine::Ref<engine::GameObject> gameOverText;
    engine::Ref<engine::Text> finalScoreText;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<engine::GameObject> soundOnButton;   // shown while the effects are on
    engine::Ref<engine::GameObject> soundOffButton;  // shown while they are off
    // The help panel lies over the board; while it is up the board takes no moves.
    engine::Ref<engine::GameObject> helpPanel;
    // Asks before the new-game key throws a game away, and offers to
    // continue the game left last time.
    engine::Ref<tovani::kit::ConfirmPanel> confirmPanel;

    GameManager2048C();

    // The side of the board the scene is built at: that of the game in the
    // resume file (4 for a file from before sizes), else the chosen size.
    static int SizeToShow();

    void Move(MoveDirection direction);
    // True when keys and swipes may move: Playing, with no help panel over the board.
    bool TakesInput() const;
    // Places one new tile (2, or 4 one time in ten) on a random empty cell.
    void Generate();
    bool CanMove() const;
    void GameOver();
    void YouWin();
    void NewGameButtonHandler();
    // The new-game key: asks first while a game with moves in it is going on.
    void RequestNewGame();
    // A size button: a new game on a board of that side, asking first like
    // the new-game key; the chosen side is kept for the next games.
    void RequestSize(int side);
    // Take back the last move or make it again; also from the end panel,
    // which an undone move closes.
    void Undo();
    void Redo();
    // True when the history and new-game keys may act: no move gliding, no
    // help or question over the board.
    bool TakesHistoryKeys() const;
    void CheckSoundFxHandler();

    void Start() override;

    const Board& board() const { return board_; }
    // Puts a chosen position on the board and shows it (tests and tools
    // start from it); ignored while a move is gliding.
    void SetBoard(const Grid& values);

  private:
    int LineOf(Cell cell, MoveDirection direction) const;
    Tile2048C* TileAt(Cell cell) const;
    // Shows the final values of one line's cells and runs its merges; the
    // new tile's cell stays empty until FinishMove.
    void ShowLine(int line, const MoveResult& result, MoveDirection direction);
    void FinishMove(const MoveResult& result);
    void ShowFinalScore();
    void ShowSpawn(const Spawn& spawn);
    void ShowSoundButtons(tovani::kit::SoundSetting setting);
    void RebuildEmptyTiles();
    // Shows every cell, the score and the end panel as the Board has them.
    void ShowWholeBoard();
    void StartNewBoard();
    // Keeps the game in progress in its resume file; a finished game has none.
    void SaveResume() const;
    bool LoadResume();
    engine::Routine MoveLineRoutine(int line, MoveResult result, MoveDirection direction);
    engine::Routine WaitForMoveToEnd(MoveResult result);

    // Shows the board's score, less what lines still gliding have not shown.
    void ShowScore();
    Board board_;
    int scoreNotShown_ = 0;
    // Moves in the game so far (undone ones taken off): a game with none
    // loses nothing, so it needs no resume file and no question.
    int movesMade_ = 0;
    // A new game is on its way (the scene reloads after a short delay): the
    // board takes no more moves and writes no resume file.
    bool leaving_ = false;
    tovani::kit::InputGate gate_;  // the help panel and the question cover the board
};

}  // namespace classic2048
