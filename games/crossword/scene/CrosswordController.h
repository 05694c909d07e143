// CrosswordController: the one component of the crossword scene that owns
// the game. It loads the sections and the save file at start, builds the
// section panels and their pages of level buttons, opens crosswords on the
// game screen, forwards every press and key to the rules (CrosswordSession)
// and paints what they report, runs the timer, records completions
// (CrosswordProgress) and writes "/save_data.json" when the app is paused,
// when the scene ends, after each word the player completes, and on
// completion.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/crossword/rules/CrosswordProgress.h"
#include "games/crossword/rules/CrosswordSession.h"
#include "games/crossword/rules/CrosswordUtilities.h"
#include "games/crossword/scene/CrosswordScreens.h"
#include "games/crossword/scene/CrosswordViews.h"
#include "kit/InputGate.h"
#include "uifw/ObjectPool.h"

class ProgressRing;

namespace crossword {

inline constexpr const char* kSaveFileName = "/save_data.json";
inline constexpr const char* kEarlierPuzzlesFile = "Crossword/earlier_puzzles.tsv";
inline constexpr int kButtonsPerPage = 6;

class CrosswordController : public engine::Component {
  public:
    // Design-time references, set by the scene builder.
    Ref<ProgressRing> mainProgressRing;
    Ref<engine::GameObject> continueButton;
    std::vector<SectionInfo> sectionInfos;
    Ref<engine::GameObject> sectionUIPrefab;
    Ref<engine::GameObject> sectionContainer;
    Ref<engine::GameObject> crosswordButtonPrefab;
    Ref<engine::GameObject> buttonContainerPrefab;
    Ref<engine::GameObject> gridCellPrefab;
    Ref<engine::GameObject> gridCellParent;
    float gridCellDesignSize = 100;
    float minNumberTextScale = 0.6f;
    bool forceUseOnScreenKeyboard = false;
    Ref<engine::Text> timerText;
    Ref<engine::Text> gameTitleText;
    Ref<engine::Text> selectedClueText;
    Ref<engine::GameObject> selectedClueContainer;
    Ref<engine::GameObject> clueListItemPrefab;
    Ref<engine::GameObject> acrossClueListParent;
    Ref<engine::GameObject> downClueListParent;
    Ref<engine::GameObject> clueListContainer;
    Ref<engine::ScrollRect> clueListScroll;
    Ref<engine::GameObject> clueListContent;
    Ref<engine::GameObject> acrossHeading;
    Ref<engine::GameObject> downHeading;
    float clueRowHeight = 72;
    float clueHeadingHeight = 70;
    float clueListGap = 24;
    Ref<Keyboard> keyboard;
    Ref<engine::Image> switchDirectionIcon;
    std::string switchDirectionAcrossIcon = "arrow_right";
    std::string switchDirectionDownIcon = "arrow_down";
    Ref<engine::Button> showIncorrectButton;
    Ref<engine::Text> showIncorrectButtonText;
    Ref<engine::GameObject> completedPopup;
    Ref<engine::Text> completedTimeText;
    Ref<engine::Text> completedNoteText;
    CrosswordIconSettings crosswordIconSettings;

    // Handlers.
    void SetSelectedCell(Pos pos);
    void SetSelectedDirection(Direction dir, bool checkForOneCell);
    void OnSwitchDirectionsButtonClicked();
    void OnClueSelected(int clueNumber, bool isAcrossClue);
    void OnSelectedClueArrowClicked(const std::string& arrow);
    void OnSelectedClueLeftClicked() { OnSelectedClueArrowClicked("left"); }
    void OnSelectedClueRightClicked() { OnSelectedClueArrowClicked("right"); }
    void OnKeyPressed(Keyboard::KeyId id, char character);
    void SetCharacters(const std::string& text);
    void DeleteCharacter();
    // Ctrl+Z takes back the last letter entry; Ctrl+Y or Ctrl+Shift+Z makes it again.
    void UndoEntry();
    void RedoEntry();
    void MoveSelectedCellForward();
    void MoveSelectedCellBack();
    void OnClearButtonClicked();
    void OnShowIncorrectButtonClicked();
    void DeselectSelectedCell();
    void OnContinueButtonClicked();
    void OnCompletedNextButtonClicked();
    void OnGameScreenBackButtonClicked();
    void OnSectionArrowClicked(int sectionIndex, const std::string& arrow);
    void OnCrosswordButtonClicked(int sectionIndex, int levelIndex);
    void OnBackToMenuClicked();

    // Developer commands, not on the player's screens: open every level, and
    // fill the open puzzle with its answers (which completes it).
    void OnDebugUnlockAllLevels();
    void OnDebugCompleteActivePuzzle();

    void SetActiveCrossword(std::shared_ptr<Crossword> c);
    void Save();
    bool LoadSave();
    void UpdateMainScreen();
    void UpdateSectionCrosswordButtons(const std::string& sectionId);
    bool UseOnScreenKeyboard() const { return useOnScreenKeyboard_; }

    // Read back by tests and the bench.
    const CrosswordProgress& progress() const { return progress_; }
    const CrosswordSession& session() const { return session_; }
    Crossword* activeCrossword() const { return active_.get(); }
    bool IsSliding() const { return slides_ > 0; }
    std::vector<SectionUI*> SectionPanels() const;

    // Reads puzzle `levelIndex` of a section from its file; logs and returns
    // nothing for a file that is missing or malformed.
    static std::optional<Crossword> ParseCrosswordFile(const SectionInfo& section, int levelIndex);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    // A crossword is open on the game screen and nothing covers it.
    bool TakesGameInput() const;
    void Refresh();
    void RefreshControlButtons();
    void BuildGrid();
    void BuildClueLists();
    void LayOutClueLists();
    void ShowSelectedClue();
    void HideSelectedClue();
    void StepClueBar(float dt);
    void AfterSelectionChange(bool hadSelection);
    void AfterEntry(bool completed, Pos wordStart, Pos wordEnd);
    void OnCompleted();
    engine::GameObject* CreateCrosswordButtons(int sectionIndex);
    engine::Routine FillGridCellPool();
    void ReturnPage(engine::GameObject* page);
    void ShowTimer();
    bool WordFilled(Pos start, Pos end) const;

    tovani::kit::InputGate gate_;  // the completed popup covers the grid
    CrosswordProgress progress_;
    CrosswordSession session_;
    std::shared_ptr<Crossword> active_;
    bool useOnScreenKeyboard_ = true;
    bool loaded_ = false;
    std::vector<Ref<SectionUI>> sectionUIs_;
    std::vector<std::vector<Ref<GridCell>>> gridCells_;
    std::vector<Ref<ClueListItemUI>> clueListItemUIs_;
    std::unique_ptr<tovani::uifw::ObjectPool> gridCellPool_, buttonPool_, pagePool_, cluePool_;
    std::vector<HardwareKey> keys_;
    long long shownSecond_ = -1;
    int slides_ = 0;
    // The selected-clue bar: shown or hidden, and its running animation.
    bool clueBarShown_ = false;
    float clueBarTime_ = -1;  // < 0: no animation running
    bool clueBarShowing_ = false;
};

}  // namespace crossword
