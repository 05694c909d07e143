// The word game's controller: which board is played, the player's progress
// (hints, completed levels, boards in progress, the daily puzzle's clock) and
// the save file that keeps it. The board on screen is the letter board and the
// word grid; the rules behind them live in rules/.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "games/wordscramble/rules/BoardState.h"
#include "games/wordscramble/rules/CategoryList.h"
#include "games/wordscramble/rules/Progress.h"
#include "games/wordscramble/rules/SaveFile.h"
#include "games/wordscramble/scene/LetterBoard.h"
#include "games/wordscramble/scene/WordGrid.h"
#include "uifw/UIScreenController.h"

namespace Hexloom::WordGame {

struct LevelInfo {
    std::vector<std::string> words;
};

struct CategoryInfo {
    std::string name;
    std::string displayName;
    std::string description;
    engine::SpritePtr icon;
    std::vector<LevelInfo> levelInfos;
};

class GameManager : public SingletonComponent<GameManager> {
  public:
    static inline const std::string dailyPuzzleId = kDailyPuzzleId;
    static inline const std::string SaveDataPath = "/save.dat";

    // Design time.
    int startingHints = 3;
    std::vector<CategoryInfo> categoryInfos;
    std::vector<LevelInfo> dailyPuzzles;
    engine::SpritePtr dailyPuzzleIcon;
    std::string dailyPuzzleDisplayName = "Daily Puzzle";
    engine::Ref<LetterBoard> letterBoard;
    engine::Ref<WordGrid> wordGrid;
    engine::Ref<engine::GameObject> letterTilePrefab;
    // Seconds the complete overlay stays up before it slides away.
    float completeScreenSeconds = 1.0f;

    // Runtime.
    std::unique_ptr<tovani::uifw::ObjectPool> LetterTilePool;
    int CurrentHints = 0;
    std::string ActiveCategory;
    int ActiveLevelIndex = 0;
    int ActiveDailyPuzzleIndex = -1;
    int64_t NextDailyPuzzleAt = 0;             // epoch seconds; 0 = open since ever
    std::vector<BoardState> SavedBoardStates;  // in insertion order, one per board id
    std::vector<std::string> CompletedLevels;  // in order of completion
    bool AnimatingWord = false;

    // The board on screen, or null.
    BoardState* ActiveBoardState();

    void Start() override;

    // Levels.
    void StartLevel(const std::string& category, int levelIndex);
    void StartDailyPuzzle();
    void BoardComplete();
    void OnCompleteScreenShown();
    void SetupActiveBoard();

    // Buttons of the game screen.
    void DisplayNextHint();
    void RestartBoard();
    bool CheckBoard();
    void AddHint();

    // Progress.
    bool IsLevelCompleted(const std::string& category, int levelIndex) const;
    int GetCompletedLevelCount(const std::string& category) const;
    const CategoryInfo* GetCategoryInfo(const std::string& name);
    // The regular categories with the daily-puzzle category appended.
    const std::vector<CategoryInfo>& CategoryInfos();
    std::vector<CategoryLevels> RegularLevels() const;
    float OverallProgress() const;
    bool IsDailyPuzzleOpen() const;
    bool IsDailyActive() const { return ActiveCategory == dailyPuzzleId; }

    // Reads the category list, the daily pool and the icons (once).
    void LoadLists();

    // The save file.
    void Save();
    bool LoadSave();
    SaveData ToSaveData() const;

  private:
    void OnWordFound(const std::string& word, const std::vector<LetterTile*>& tiles, bool allFound);
    void FinishWord(bool allFound);
    void ValidateActiveLevel();
    void SetCompleted(const std::string& id);
    void RemoveCompleted(const std::string& id);
    void RemoveSavedState(const std::string& id);
    engine::Routine HideCompleteScreenLater();

    std::string activeBoardId_;        // key of ActiveBoardState in SavedBoardStates; empty = none
    std::set<std::string> completed_;  // CompletedLevels as a set, for the queries
    std::vector<CategoryInfo> allCategories_;
    bool allCategoriesBuilt_ = false;
    bool listsLoaded_ = false;
};

}  // namespace Hexloom::WordGame
