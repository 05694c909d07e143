// The five screens of the word game (main, category list, level list, game,
// complete overlay), their list items and the daily-puzzle button. Each screen
// refreshes itself when shown; the data behind them is the GameManager's.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/wordscramble/rules/Progress.h"
#include "games/wordscramble/scene/LetterBoard.h"
#include "kit/ConfirmPanel.h"
#include "kit/InputGate.h"
#include "uifw/ObjectPool.h"
#include "uifw/ProgressRing.h"
#include "uifw/UIScreenController.h"

namespace Hexloom::WordGame {

class UIScreenMain : public UIScreen {
  public:
    engine::Ref<ProgressRing> progressRing;
    engine::Ref<engine::Text> continueBtnTopText;
    engine::Ref<engine::Text> continueBtnBottomText;
    engine::Ref<engine::Image> continueBtnImage;
    engine::Ref<engine::Text> hintsText;  // "HINTS: 3"

    std::string continueBtnCategory;
    int continueBtnLevelIndex = 0;

    void OnShowing(const std::any& data) override;
    void OnCategoryButtonClicked();
    void OnContinueButtonClicked();
};

class CategoryListItem : public engine::Component {
  public:
    engine::Ref<engine::Text> categoryText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::GameObject> completedImage;
    std::string categoryName;

    void OnClick();
};

class UIScreenCategories : public UIScreen {
  public:
    engine::Ref<engine::GameObject> categoriesListContainer;  // the scrolled content
    engine::Ref<engine::GameObject> categoryListItemPrefab;
    engine::Ref<engine::GameObject> emptyListText;  // shown when no category could be read
    float itemHeight = 150, itemGap = 18;

    void Initialize() override;
    void OnShowing(const std::any& data) override;
    void OnBackClicked();

  private:
    std::unique_ptr<tovani::uifw::ObjectPool> pool_;
};

class LevelListItem : public engine::Component {
  public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::GameObject> completedImage;
    engine::Ref<engine::GameObject> lockedImage;
    engine::Ref<engine::Image> backgroundImage;
    std::string categoryName;
    int levelIndex = 0;
    LevelType type = LevelType::Normal;

    void OnClick();
};

class UIScreenCategoryLevels : public UIScreen {
  public:
    engine::Ref<engine::GameObject> levelListContainer;
    engine::Ref<engine::GameObject> levelListItemPrefab;
    engine::Ref<engine::Text> titleText;
    float itemHeight = 130, itemGap = 16;
    std::string categoryName;  // the category shown

    void Initialize() override;
    void OnShowing(const std::any& data) override;
    void OnBackClicked();

  private:
    std::unique_ptr<tovani::uifw::ObjectPool> pool_;
};

class UIScreenGame : public UIScreen {
  public:
    engine::Ref<engine::Text> categoryText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> hintBtnText;
    engine::Ref<engine::Text> selectedWordText;
    engine::Ref<LetterBoard> letterBoard;
    engine::Ref<engine::Button> hintButton;
    engine::Ref<engine::GameObject> helpPanel;  // keys rest while the help is open
    // Asks before a restart throws found words away.
    engine::Ref<tovani::kit::ConfirmPanel> confirmPanel;

    void Initialize() override;
    void OnShowing(const std::any& data) override;
    void Update() override;
    void OnBackClicked();
    // The restart button and the R key: the board starts again at once when
    // no word is found yet, else after the player says so.
    void AskRestartBoard();

  private:
    int shownHints_ = -1;
    tovani::kit::InputGate gate_;  // closed while the help or the question is up
};

class UIScreenCompleteOverlay : public UIScreen {
  public:
    engine::Ref<engine::Image> categoryIconImage;
    engine::Ref<engine::Text> categoryNameText;
    engine::Ref<engine::Text> categoryLevelText;
    engine::Ref<engine::GameObject> plusOneHintText;

    void Initialize() override;
    // data: bool, a hint was earned (absent when the screen is refreshed without data).
    void OnShowing(const std::any& data) override;

  private:
    float plusOneHintY_ = 0, levelY_ = 0;  // "+1 HINT" moves up when there is no level line
};

// The main screen's daily button: pressable while a new daily puzzle is open,
// otherwise showing the time left until it opens.
class DailyPuzzleButton : public engine::Component {
  public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> countdownText;
    engine::Ref<engine::Text> countdownLabel;
    engine::Ref<engine::Text> captionText;  // "PLAY TODAY'S PUZZLE" / "NEXT PUZZLE IN"

    void Update() override;
    void OnClick();

  private:
    int64_t shownSeconds_ = -2;
};

}  // namespace Hexloom::WordGame
