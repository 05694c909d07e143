// WordSearch: the word-search controller, one per scene. It shows the category list or starts
// a category's next puzzle, draws the puzzle's words, runs the grid generator a slice per frame
// while the start overlay shows, builds the grid and the word list, checks the lines the
// drawers report, plays the found-word effect and ends the level.
//
// The rules live in games/wordsearch/rules: WordGrid makes the grid, WordList knows which
// words are found, and the level helpers read and advance the stored progress.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/RandomRange.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/wordsearch/rules/WordGrid.h"
#include "games/wordsearch/rules/WordSearchContent.h"
#include "games/wordsearch/rules/WordSearchRules.h"
#include "kit/FirstLaunchTutorial.h"
#include "kit/InputGate.h"

namespace wordsearch {

// One cell of the grid on screen.
struct characterCell {
    engine::Ref<engine::Text> label;
    std::string character;
    int x = 0;
    int y = 0;
};

// Generation work per frame while the start overlay shows; the rest of the frame is drawing.
inline constexpr auto kGenerationSlice = kFrameSlice;

class WordSearch : public engine::Component {
  public:
    // Content and design-time settings.
    std::vector<wordsearch::category> categories;
    engine::Ref<engine::GameObject> characterCell;   // template: first child is the letter
    engine::Ref<engine::GameObject> categoryButton;  // template: first child is the name
    engine::Ref<engine::GameObject> wordLabel;  // template: word text, then the checkmark holder
    engine::Ref<engine::GameObject> categoryList;
    engine::Ref<engine::GameObject> categoryPanel;  // the screen holding the list
    engine::Ref<engine::GameObject> wordLabelList;
    engine::Ref<engine::GameObject> grid;        // the cells' parent, with a grid layout
    engine::Ref<engine::GameObject> boardPanel;  // the board under the grid and its lines
    engine::Ref<engine::GameObject> LowerPanelCntrl;
    engine::Ref<engine::GameObject> startLevelUI;  // fades out once the grid is made
    engine::Ref<engine::Text> levelLabel;
    engine::Ref<engine::Text> progressLabel;  // "PUZZLE 3 OF 14"
    engine::Ref<engine::Text> wordEffectLabel;
    engine::Ref<engine::GameObject> endPanelForDone;
    engine::Ref<engine::Text> endPanelNote;
    engine::Ref<engine::Text> endPanelNextLabel;
    // The panel's second button: the same as the first after a category's
    // last puzzle, so it is left out then.
    engine::Ref<engine::GameObject> endPanelCategories;
    engine::Ref<tovani::FirstLaunchTutorial> tutorial;
    // The names on the category buttons take these colours in turn (none: the template's).
    std::vector<engine::Color> categoryColors;
    float effectTime = 1.0f;
    bool center = false;
    float fadespeed = 2.5f;
    int triesBeforeResetting = kDefaultTriesBeforeResetting;
    bool wordEffects = true;
    float newWordEffectTime = 1.2f;
    bool textFileWords = true;
    bool includeWordsWithSameLength = false;
    Directions enabledDirections{};
    // The done panel waits this long, so the last line and its effect are seen.
    float endPanelDelay = 0.8f;

    // Run-time state.
    std::vector<wordsearch::characterCell> characters;
    float width = 0;
    engine::Color lastColor = engine::Color(0, 0, 0, 0);
    int size = 0;
    int category = -1;
    int level = -1;
    std::vector<std::string> words;
    bool fade = false;
    bool levelDone = false;
    bool backToMenu = false;
    int checkUserWord = 0;

    // Handlers and operations.
    void startLevel(int categoryIndex);
    void newGame(bool useCategories);
    void NextPuzzle() { newGame(false); }
    void ShowSecondEndButton(bool shown);
    void ShowCategories() { newGame(true); }
    void drewNewLine(int startPosition, int endPosition, bool removeLine, engine::Vector2 position);
    bool done();
    void endLevel();
    void quit();
    void loadGrid();

    // True while lines may be drawn: a grid is shown, the level is on, and nothing covers it.
    bool AcceptsLines() const;
    // The centre of a cell in world (canvas, y up) units.
    engine::Vector2 CellCentre(int index) const;
    // The cell whose centre is nearest `point`, if within `reach` of it; -1 otherwise.
    int ClosestCell(engine::Vector2 point, float reach) const;
    // The cell a line from `start` ends on for a pointer at `point`, snapped to the eight
    // directions.
    int SnappedEnd(int start, engine::Vector2 point) const;
    const WordList& wordList() const { return wordList_; }
    const WordGrid* generator() const { return generator_.get(); }
    bool Generating() const { return generator_ && !generator_->Finished(); }
    engine::GameObject* CellObject(int index) const;

    void Start() override;
    void Update() override;

  private:
    engine::Routine CategoryEntrance();
    engine::Routine LevelEntrance();
    engine::Routine WordEffect();
    void ShowCategoryList();
    void FailLevel(const std::string& why);
    void SizeGrid();
    void RefreshCheckmarks();

    WordList wordList_;
    tovani::base::RandomRange rng_;
    tovani::kit::InputGate gate_;  // closed while the help panel is up
    std::unique_ptr<WordGrid> generator_;
    std::vector<engine::Ref<engine::GameObject>> wordLabels_;
    engine::RoutineHandle wordEffect_;
    engine::RoutineHandle categoryRoutine_;
    engine::RoutineHandle levelRoutine_;
    float gridLeft_ = 0, gridTop_ = 0, pitch_ = 0;  // cell geometry in the grid's local space
};

}  // namespace wordsearch
