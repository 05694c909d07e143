// The sudoku controller: one per scene. It counts the attempt, runs the generator (a full grid,
// then clue selection) as a routine while the board builds and the "loading" text shows,
// fades the cell covers, brings in the number palette, and runs the check and reveal passes.
//
// The rules live in games/sudoku/rules: SudokuGenerator makes the puzzle and PuzzleSession
// holds the player's entries and decides wins, so a puzzle counts at most one win and none
// after its solution was shown, whatever the colour pass on screen got to.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "games/sudoku/rules/PuzzleSession.h"
#include "games/sudoku/rules/SudokuGenerator.h"
#include "kit/ConfirmPanel.h"
#include "kit/InputGate.h"
#include "kit/KeyCursor.h"

namespace sudoku {

// Preference keys of the game.
namespace keys {
inline constexpr const char* kAttemptScore = "SudokuAttemptScore";  // int, +1 per scene start
inline constexpr const char* kWinScore = "SudokuWinScore";          // int, puzzles solved
inline constexpr const char* kPercentScore = "SudokuPercentScore";  // float, wins / attempts %
inline constexpr const char* kMaxClues = "max clues";               // int, 0 or absent = 50
// int: 1 = right cells lose their highlight after the check flash, 0 = they keep it.
inline constexpr const char* kCheckLabelOn = "isSudokuCheckLabelOn";
}  // namespace keys

// The object tag of the 81 cells; a dropped number finds its cell among them.
inline constexpr const char* kCellTag = "cell";

// One cell of the board: its digit label, the full grid's digit, whether it is given.
struct cell {
    engine::Ref<engine::Text> label;
    int solution = 0;
    bool clue = false;
    int gridIndex = 0;  // the box
};

class Sudoku : public engine::Component {
  public:
    // Generation.
    clueGenerator clueGeneratorType = clueGenerator::automatic;
    int simpleClueGeneratorMinClues = kDefaultSimpleClueGeneratorMinClues;
    int maxClues = kDefaultMaxClues;
    int clueAttempts = 0;

    // Pacing: the board builds in about `effectTime` seconds, the covers lose `fadeSpeed` of
    // alpha a second. A check's colour pass spends 0.05 s + effectTime / 81 on a right cell, so
    // on an all-right board it is done well inside the 6 seconds before the verdict (wrong
    // cells flash 0.25 s each and may take the pass past it; the verdict does not wait).
    float effectTime = 1.2f;
    float fadeSpeed = 1.6f;

    engine::Color emptyColor = engine::Color::white();
    engine::Color labelColor = engine::Color(0.15f, 0.39f, 0.92f);
    engine::Color clueColor = engine::Color(0.9f, 0.92f, 0.95f);
    engine::Color clueLabelColor = engine::Color(0.08f, 0.1f, 0.19f);
    engine::Color correctColor = engine::Color(0.6f, 0.91f, 0.75f);
    engine::Color wrongColor = engine::Color(1, 0.48f, 0.48f);

    // Templates: one cell (label, cover, outline) and one 3 x 3 box; the picture of an empty
    // cell. The boxes are built under `board`.
    engine::Ref<engine::GameObject> cell;
    engine::Ref<engine::GameObject> cellGrid;
    engine::SpritePtr cellBackground;
    engine::Ref<engine::GameObject> board;

    engine::Ref<engine::GameObject> numbers;  // the palette of number tiles
    engine::Ref<engine::Button> newButton;    // dimmed while a puzzle is being generated
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Text> maxCluesText;
    engine::Ref<engine::Slider> maxCluesSlider;
    engine::Ref<engine::Image> maxCluesHandle;

    engine::Ref<engine::GameObject> NewGamePanel;
    engine::Ref<engine::GameObject> SolutionGamePanel;
    engine::Ref<engine::GameObject> newGameWinPanel;
    engine::Ref<engine::GameObject> SudokuScores;
    engine::Ref<engine::Text> SudokuAttemptScore;
    engine::Ref<engine::Text> SudokuWinScore;
    engine::Ref<engine::Text> SudokuPercentScore;

    engine::Ref<engine::Toggle> IsCheckCorrectLabelsONToggle;
    bool IsCorrectLabelon = true;  // the toggle's state: right cells stay highlighted

    bool GameisOver = true;  // during a check: true until a wrong cell is found
    bool fade = false;
    int solutionCount = 0;  // solutions of the finished puzzle (1)
    std::vector<sudoku::cell> cells;
    std::vector<int> notClues;

    // Handlers bound to buttons and controls.
    void showSolution();         // check
    void showSolutionAnswers();  // reveal
    void showNewGamePanel();
    void CloseNewGamePanel();
    void restart();
    void updateMaxClues();
    void Toggle_CheckCorrectLabelsON(bool on);

    // Starts making a puzzle: the full grid at once, then the board and the clues as a
    // routine. Scene start calls it.
    void generate();

    // True while the puzzle is being made (the new-game button is dimmed).
    bool Generating() const;
    // True once the board is built and the clues are shown.
    bool BoardReady() const { return boardReady_; }
    // True from the end of generation until the solution is revealed.
    bool Playing() const { return boardReady_ && !session_.revealed(); }

    // The cell object named `index`, or null before the board is built.
    engine::GameObject* CellObject(int index) const;
    // True when a number may be dropped on the cell: the board is in play and it is no clue.
    bool AcceptsDrop(int index) const;
    // Writes a digit 1..9 into a cell (0 clears it); false when the drop is refused.
    bool WriteDigit(int index, int digit);

    const PuzzleSession& session() const { return session_; }
    const SudokuGenerator* generator() const { return generator_.get(); }

    // Shows the outline of one cell (-1: none).
    void Outline(int index);

    // Desktop play: a click selects a square (clues too, so the arrows can
    // move through them), the arrow keys move the selection, 1-9 writes the
    // digit into it as a drop would, Backspace or Delete clears it.
    // `selection` is the frame drawn on the selected square.
    engine::Ref<engine::GameObject> selection;
    // Return presses it while the board is in play.
    engine::Ref<engine::Button> checkButton;
    // The help panel's object; keys wait while it shows.
    engine::Ref<engine::GameObject> helpPanel;
    // Selects a cell by index (-1: none); refused while the board is not in play.
    void Select(int index);
    int selected() const { return selected_; }
    // Writes into the selected square as a drop would, with its click; false when refused.
    bool WriteSelected(int digit);
    // Takes back the last entry (or puts it again) and selects its square.
    void UndoEntry();
    void RedoEntry();
    // Offers to continue the puzzle left last time.
    engine::Ref<tovani::kit::ConfirmPanel> confirmPanel;

    void Start() override;
    void Update() override;

  private:
    engine::Routine Generation();
    engine::Routine PaletteEntrance();
    engine::Routine ColourPass();
    engine::Routine Verdict(bool rightAtCheck);
    engine::Routine RevealPass();

    void SizeGrid(engine::GameObject* grid) const;
    void GenerationSlice();
    void ShowPuzzle();
    void ShowSession();
    void ShowEntry(int index);
    void SaveResume() const;
    bool LoadResume();
    void StepHistory(bool redo);
    std::optional<PuzzleSession> resumed_;
    void ShowCounters(int attempts, int wins);
    void StorePercent(int attempts, int wins);
    void SetHandleColour(float value);
    void SetNewButtonAlpha(float alpha);
    float NewButtonAlpha() const;
    void SetBackground(int index, engine::Color color);
    engine::Image* Background(int index) const;
    engine::Image* Cover(int index) const;

    std::unique_ptr<SudokuGenerator> generator_;
    PuzzleSession session_;
    bool boardReady_ = false;
    bool paletteShown_ = false;
    int outlined_ = -1;
    int selected_ = -1;
    tovani::kit::KeyCursor cursor_{9, 9};
    tovani::kit::InputGate gate_;  // the panels, the help and the question over the board
    bool TakesKeys() const;
    void ReadKeys();
    void ShowSelection();
    engine::RoutineHandle generation_;
    engine::RoutineHandle colourPass_;
};

}  // namespace sudoku
