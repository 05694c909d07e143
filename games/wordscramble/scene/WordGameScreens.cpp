/*
 * Fills the word game's screens from GameManager and turns their buttons and keys into calls on
 * it. Each screen reads the manager afresh when it is shown, so levels and hints gained elsewhere
 * appear without notifications. Navigation runs through Go, whose data argument carries the
 * category name to the level list. A board is started on the manager first, and the game screen
 * opens only when the manager reports that board as active. The game screen and the daily button
 * also poll the manager in Update and rewrite their texts only on a change.
 */
#include "games/wordscramble/scene/WordGameScreens.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/wordscramble/rules/DailyClock.h"
#include "games/wordscramble/scene/GameManager.h"
#include "games/wordscramble/scene/WordScramblePalette.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"

namespace Hexloom::WordGame {

using engine::GameObject;
using Style = tovani::uifw::Tween::TweenStyle;

namespace {

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which a plain char can hold.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Null when no manager exists, so callers test the result before they use it.
GameManager* Manager() {
    return GameManager::Exists() ? GameManager::Instance() : nullptr;
}
UIScreenController* Screens() {
    return UIScreenController::Exists() ? UIScreenController::Instance() : nullptr;
}

// Plays the click even when there is no screen controller to switch screens. The data must hold
// the exact type the target casts to: a std::string for the level list, not a string literal.
void Go(const std::string& id, bool back, const std::any& data = {}) {
    tovani::kit::Play(&tovani::SoundManagerMS::MakeClickSound);
    if (UIScreenController* c = Screens()) c->Show(id, back, true, false, Style::EaseOut, {}, data);
}

// Accepts a null text, so optional labels need no test at the call, and leaves an equal text
// unassigned.
void SetText(engine::Text* t, const std::string& s) {
    if (t && t->text != s) t->text = s;
}

// Lays pooled list items out top to bottom and sizes the scrolled content to hold them.
void PlaceItem(GameObject* item, int index, float height, float gap) {
    // Anchor and pivot are both top centre, so offsets run downwards from the content's top edge.
    // With a height of 100 and a gap of 10, item 2 starts at -10 - 2 * 110 = -230.
    engine::Transform* t = item->transform();
    t->anchorMin = {0.5f, 1};
    t->anchorMax = {0.5f, 1};
    t->pivot = {0.5f, 1};
    t->anchoredPosition = {0, -gap - static_cast<float>(index) * (height + gap)};
}

void SizeContent(GameObject* content, int count, float height, float gap) {
    // Uses the same step as PlaceItem: three items of 100 with gaps of 10 give 10 + 330 + 10 =
    // 350. The last item ends at 330, which leaves two gaps below it.
    content->transform()->sizeDelta.y = gap + static_cast<float>(count) * (height + gap) + gap;
    content->transform()->anchoredPosition.y = 0;  // back to the top
}

}  // namespace

// ------------------------------------------------------------------ main

void UIScreenMain::OnShowing(const std::any&) {
    GameManager* gm = Manager();
    if (!gm) return;
    if (ProgressRing* ring = progressRing.get()) ring->SetProgress(gm->OverallProgress());
    std::set<std::string> done(gm->CompletedLevels.begin(), gm->CompletedLevels.end());
    ContinueTarget target =
        GetContinueTarget(done, gm->RegularLevels(), gm->ActiveCategory, gm->ActiveLevelIndex);
    // Kept for the button, so a click starts the very level that the label names.
    continueBtnCategory = target.category;
    continueBtnLevelIndex = target.levelIndex;
    const CategoryInfo* info = gm->GetCategoryInfo(target.category);
    SetText(continueBtnTopText.get(), target.resume ? "CONTINUE" : "PLAY");
    // Level indices count from 0 and the label from 1. A target whose category is not found reads
    // NO LEVELS and has its icon switched off.
    SetText(continueBtnBottomText.get(),
            info ? engine::fmt::Substitute("{0} LEVEL {1}", {Upper(info->displayName),
                                                             std::to_string(target.levelIndex + 1)})
                 : std::string("NO LEVELS"));
    if (engine::Image* image = continueBtnImage.get()) {
        image->sprite = info ? info->icon : nullptr;
        image->SetEnabled(info != nullptr);
    }
    SetText(hintsText.get(), "HINTS: " + std::to_string(gm->CurrentHints));
}

void UIScreenMain::OnCategoryButtonClicked() {
    Go("categories", false);
}

void UIScreenMain::OnContinueButtonClicked() {
    GameManager* gm = Manager();
    // An empty category means that no level was on offer when the screen was shown.
    if (!gm || continueBtnCategory.empty()) return;
    gm->StartLevel(continueBtnCategory, continueBtnLevelIndex);
    // A board that could not be read leaves the previous level active: stay here then.
    if (gm->ActiveBoardState() && gm->ActiveCategory == continueBtnCategory &&
        gm->ActiveLevelIndex == continueBtnLevelIndex)
        Go("game", false);
}

// ------------------------------------------------------------------ categories

void CategoryListItem::OnClick() {
    // Wraps a std::string, the type that UIScreenCategoryLevels::OnShowing looks for.
    Go("category_levels", false, std::any(categoryName));
}

void UIScreenCategories::Initialize() {
    if (GameObject* prefab = categoryListItemPrefab.get())
        pool_ =
            std::make_unique<tovani::uifw::ObjectPool>(prefab, 10, categoriesListContainer.get());
}

void UIScreenCategories::OnShowing(const std::any&) {
    GameManager* gm = Manager();
    GameObject* content = categoriesListContainer.get();
    if (!gm || !pool_ || !content) return;
    // The list is rebuilt on every showing; items go back to the pool first so that the loop can
    // reuse them.
    pool_->ReturnAllObjectsToPool();
    int index = 0;
    for (const CategoryInfo& c : gm->CategoryInfos()) {
        // CategoryInfos also contains the daily puzzle, which is started from its own button and
        // has no row here.
        if (c.name == GameManager::dailyPuzzleId) continue;
        GameObject* g = pool_->GetObject();
        auto* item = g->GetComponent<CategoryListItem>();
        if (!item) continue;
        int done = gm->GetCompletedLevelCount(c.name);
        int levels = static_cast<int>(c.levelInfos.size());
        item->categoryName = c.name;
        SetText(item->categoryText.get(), Upper(c.displayName));
        SetText(item->infoText.get(), engine::fmt::Substitute("SIZE: {0} - LEVELS: {1}/{2}",
                                                              {c.description, std::to_string(done),
                                                               std::to_string(levels)}));
        if (engine::Image* icon = item->iconImage.get()) icon->sprite = c.icon;
        // The test for levels > 0 keeps an empty category from counting as complete, since 0 of 0
        // would match.
        if (GameObject* mark = item->completedImage.get())
            mark->SetActive(levels > 0 && done == levels);
        g->name = "Category" + c.name;
        // The index advances only for rows that are placed, so a skipped category leaves no hole
        // in the list.
        PlaceItem(g, index++, itemHeight, itemGap);
        g->SetActive(true);
    }
    SizeContent(content, index, itemHeight, itemGap);
    if (GameObject* empty = emptyListText.get()) empty->SetActive(index == 0);
}

void UIScreenCategories::OnBackClicked() {
    Go("main", true);
}

// ------------------------------------------------------------------ levels

void LevelListItem::OnClick() {
    // Locked rows stay visible in the list but do nothing when clicked.
    if (type == LevelType::Locked) return;
    GameManager* gm = Manager();
    if (!gm) return;
    gm->StartLevel(categoryName, levelIndex);
    // The manager is asked what is active now, because StartLevel returns nothing to tell whether
    // the board opened.
    if (gm->ActiveBoardState() && gm->ActiveCategory == categoryName &&
        gm->ActiveLevelIndex == levelIndex)
        Go("game", false);
}

void UIScreenCategoryLevels::Initialize() {
    if (GameObject* prefab = levelListItemPrefab.get())
        pool_ = std::make_unique<tovani::uifw::ObjectPool>(prefab, 10, levelListContainer.get());
}

void UIScreenCategoryLevels::OnShowing(const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing. Without a name in the data the
    // screen keeps the category it showed last.
    if (const std::string* name = std::any_cast<std::string>(&data)) categoryName = *name;
    GameManager* gm = Manager();
    GameObject* content = levelListContainer.get();
    if (!gm || !pool_ || !content) return;
    pool_->ReturnAllObjectsToPool();
    const CategoryInfo* c = gm->GetCategoryInfo(categoryName);
    // The old rows are already back in the pool here, so an unknown category shows an empty list
    // with no title.
    if (!c) {
        SetText(titleText.get(), "");
        SizeContent(content, 0, itemHeight, itemGap);
        return;
    }
    SetText(titleText.get(), Upper(c->displayName));
    std::set<std::string> done(gm->CompletedLevels.begin(), gm->CompletedLevels.end());
    // types[i] belongs to level index i, which is why the same i sets the row's level, its number
    // and its place.
    std::vector<LevelType> types =
        LevelTypes(done, {c->name, static_cast<int>(c->levelInfos.size())});
    for (size_t i = 0; i < types.size(); ++i) {
        GameObject* g = pool_->GetObject();
        auto* item = g->GetComponent<LevelListItem>();
        if (!item) continue;
        item->categoryName = c->name;
        item->levelIndex = static_cast<int>(i);
        item->type = types[i];
        SetText(item->levelText.get(),
                engine::fmt::Substitute("{0} - LEVEL {1}",
                                        {Upper(c->displayName), std::to_string(i + 1)}));
        // Rows are reused, so icon, marks and colours are written for both outcomes; setting only
        // the locked look would let it stick to a row that later shows an open level.
        if (engine::Image* icon = item->iconImage.get()) icon->sprite = c->icon;
        if (GameObject* m = item->completedImage.get())
            m->SetActive(types[i] == LevelType::Completed);
        if (GameObject* m = item->lockedImage.get()) m->SetActive(types[i] == LevelType::Locked);
        if (engine::Image* bg = item->backgroundImage.get())
            bg->color = types[i] == LevelType::Locked ? palette::kSurface : palette::kSurfaceHigh;
        if (engine::Text* t = item->levelText.get())
            t->color = types[i] == LevelType::Locked ? palette::kLocked : palette::kText;
        g->name = "Level" + std::to_string(i + 1);
        PlaceItem(g, static_cast<int>(i), itemHeight, itemGap);
        g->SetActive(true);
    }
    SizeContent(content, static_cast<int>(types.size()), itemHeight, itemGap);
}

void UIScreenCategoryLevels::OnBackClicked() {
    Go("categories", true);
}

// ------------------------------------------------------------------ game

void UIScreenGame::Initialize() {
    // Both panels are registered with the gate that Update asks before it accepts a key.
    gate_.Cover(helpPanel);
    gate_.Cover(confirmPanel);
    SetText(selectedWordText.get(), "");
    if (LetterBoard* board = letterBoard.get()) {
        // The listener holds a Ref and not a bare this, so a word change after the screen is gone
        // finds null and does nothing.
        engine::Ref<UIScreenGame> self(this);
        board->OnSelectedWordChanged.AddListener([self](const std::string& word) {
            UIScreenGame* g = self.get();
            if (!g) return;
            SetText(g->selectedWordText.get(), word);
            // The end of a trace sends an empty word, which clears the label without a click
            // sound.
            if (!word.empty()) tovani::kit::Play(&tovani::SoundManagerMS::MakeClickSound);
        });
    }
}

void UIScreenGame::OnShowing(const std::any&) {
    GameManager* gm = Manager();
    if (!gm) return;
    const CategoryInfo* c = gm->GetCategoryInfo(gm->ActiveCategory);
    if (!c) return;
    SetText(categoryText.get(), Upper(c->displayName));
    if (engine::Image* icon = iconImage.get()) icon->sprite = c->icon;
    // The daily puzzle has no level number to show, so this line names its reward instead.
    SetText(levelText.get(), gm->IsDailyActive()
                                 ? std::string("COMPLETE TO GAIN 1 HINT")
                                 : "LEVEL " + std::to_string(gm->ActiveLevelIndex + 1));
}

void UIScreenGame::Update() {
    GameManager* gm = Manager();
    if (!gm) return;
    UIScreenController* screens = Screens();
    // Set before Open is asked, so the gate answers for the current frame's screen animation.
    gate_.animating = screens && screens->isAnimating;
    // Keys count only while this is the current screen. They are handled before the early return
    // below, which would otherwise swallow them whenever the hint count has not changed.
    if (screens && screens->currentUIScreen.get() == this && gate_.Open()) {
        if (engine::Input::GetKeyDown(engine::KeyCode::H)) gm->DisplayNextHint();
        if (engine::Input::GetKeyDown(engine::KeyCode::R)) AskRestartBoard();
    }
    if (gm->CurrentHints == shownHints_) return;
    // The count is read after the keys, so a hint spent with H shows on the button in the same
    // call.
    shownHints_ = gm->CurrentHints;
    SetText(hintBtnText.get(),
            engine::fmt::Substitute("HINT ({0})", {std::to_string(shownHints_)}));
    if (engine::Button* b = hintButton.get()) b->SetInteractable(shownHints_ > 0);
}

// Asks for confirmation only when there are found words to lose. Nothing happens while a word is
// animating or when no board is active.
void UIScreenGame::AskRestartBoard() {
    GameManager* gm = Manager();
    if (!gm || gm->AnimatingWord) return;
    const BoardState* state = gm->ActiveBoardState();
    if (!state) return;
    int found = 0;
    for (bool f : state->foundWords) found += f ? 1 : 0;
    tovani::kit::ConfirmPanel* ask = confirmPanel.get();
    // With no word found, or with no panel to ask through, the board restarts at once.
    if (found == 0 || !ask) {
        gm->RestartBoard();
        return;
    }
    // The answer comes later, so the callback keeps a Ref and checks that the manager still
    // exists.
    engine::Ref<GameManager> manager(gm);
    ask->Ask("Start again?",
             found == 1 ? std::string("The word you found will be lost.")
                        : "The " + std::to_string(found) + " words you found will be lost.",
             "START AGAIN", "KEEP PLAYING", [manager] {
                 if (GameManager* m = manager.get()) m->RestartBoard();
             });
}

// A regular level returns to the list of its own category. The daily puzzle is in no such list, so
// it returns to the main screen, and so does a game with no active category.
void UIScreenGame::OnBackClicked() {
    GameManager* gm = Manager();
    if (!gm || gm->AnimatingWord) return;
    if (gm->IsDailyActive() || gm->ActiveCategory.empty())
        Go("main", true);
    else
        Go("category_levels", true, std::any(gm->ActiveCategory));
}

// ------------------------------------------------------------------ complete

void UIScreenCompleteOverlay::Initialize() {
    // Remembers the designed heights of both texts before OnShowing moves the first one. OnShowing
    // relies on them, so this must run earlier.
    if (GameObject* plus = plusOneHintText.get())
        plusOneHintY_ = plus->transform()->anchoredPosition.y;
    if (engine::Text* level = categoryLevelText.get())
        levelY_ = level->transform()->anchoredPosition.y;
}

void UIScreenCompleteOverlay::OnShowing(const std::any& data) {
    GameManager* gm = Manager();
    if (!gm) return;
    // Refreshed without data (an overlay above it went away): keep what it shows.
    const bool* earned = std::any_cast<bool>(&data);
    if (!earned) return;
    if (GameObject* plus = plusOneHintText.get()) plus->SetActive(*earned);
    const CategoryInfo* c = gm->GetCategoryInfo(gm->ActiveCategory);
    if (!c) return;
    if (engine::Image* icon = categoryIconImage.get()) icon->sprite = c->icon;
    SetText(categoryNameText.get(), c->displayName);
    bool daily = gm->IsDailyActive();
    if (engine::Text* t = categoryLevelText.get()) {
        t->gameObject()->SetActive(!daily);
        SetText(t, "Level " + std::to_string(gm->ActiveLevelIndex + 1));
    }
    // A daily puzzle hides the level text and puts the hint text in its place. The other case
    // restores the designed height, since the same overlay serves both.
    if (GameObject* plus = plusOneHintText.get())
        plus->transform()->anchoredPosition.y = daily ? levelY_ : plusOneHintY_;
}

// ------------------------------------------------------------------ daily button

void DailyPuzzleButton::Update() {
    GameManager* gm = Manager();
    if (!gm) return;
    // Zero or less means open. A NextDailyPuzzleAt of 0 gives a large negative value, so the
    // puzzle is open from the start.
    int64_t left = gm->NextDailyPuzzleAt - engine::Clock::NowSeconds();
    bool open = left <= 0;
    // The countdown shows whole seconds of the wall clock; once open, it
    // changes with nothing but the date.
    engine::Time::NextChangeAfter(
        open ? 60.f
             : engine::Time::UntilNextStep(
                   static_cast<double>(engine::Application::UtcMilliseconds()) / 1000.0, 1.0));
    // Every open moment maps to -1, so an open button is not refreshed each second. While closed,
    // going from 90 to 89 counts as a change.
    int64_t shown = open ? -1 : left;
    if (shown == shownSeconds_) return;  // the text changes once a second at most
    shownSeconds_ = shown;
    // An open puzzle still needs something to play: with an empty daily pool the button stays off.
    if (engine::Button* b = button.get()) b->SetInteractable(open && !gm->dailyPuzzles.empty());
    if (GameObject* g = countdownText.get()) g->SetActive(!open);
    SetText(captionText.get(), open ? "PLAY TODAY'S PUZZLE" : "NEXT PUZZLE IN");
    if (!open) SetText(countdownLabel.get(), DailyCountdownText(left));
}

void DailyPuzzleButton::OnClick() {
    GameManager* gm = Manager();
    // Asks the manager again instead of relying on the button's look, which dates from the last
    // Update.
    if (!gm || !gm->IsDailyPuzzleOpen()) return;
    gm->StartDailyPuzzle();
    if (gm->ActiveBoardState() && gm->IsDailyActive()) Go("game", false);
}

}  // namespace Hexloom::WordGame
