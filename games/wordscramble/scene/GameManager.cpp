/*
 * Runs a play session: the active level, the boards in progress, the completed levels, the hint
 * count and the daily clock, all kept in one save file. Start loads the content lists, then the
 * save that is checked against them, and hooks up the letter board. StartLevel picks or creates a
 * board state and hands it to the board and the grid. Each found word passes through OnWordFound,
 * the tile flight and FinishWord; the last one goes on through BoardComplete and
 * OnCompleteScreenShown to the next level or a menu.
 */
#include "games/wordscramble/scene/GameManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/DataDir.h"
#include "engine/services/Json.h"
#include "engine/services/Resources.h"
#include "games/wordscramble/rules/DailyClock.h"
#include "games/wordscramble/rules/Hints.h"
#include "games/wordscramble/scene/WordScrambleContent.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"

namespace Hexloom::WordGame {

using engine::Log;
using tovani::uifw::Tween;

namespace {
constexpr int kLetterTilesUpFront = 16;

// Gives null when no screen controller exists, so callers test the pointer before they use it.
UIScreenController* Screens() {
    return UIScreenController::Exists() ? UIScreenController::Instance() : nullptr;
}

// Moves an unreadable save file aside under a name of its own, so that the fresh game
// written next never replaces it.
void MoveAside(const std::string& name) {
    auto path = engine::DataDir::Resolve(name);
    if (!path) return;
    std::string stamp = engine::Clock::FormatYyyyMmDd(engine::Clock::LocalToday());
    // Takes the first free name: the suffix ".unreadable-20270101" first, then the same with "-1",
    // "-2" and so on up to "-999". A second unreadable file on one day therefore leaves the first
    // in place. If every name is taken, the file stays where it is.
    for (int i = 0; i < 1000; ++i) {
        std::filesystem::path target = *path;
        target += ".unreadable-" + stamp + (i ? "-" + std::to_string(i) : "");
        std::error_code ec;
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(*path, target, ec);
        if (ec)
            Log::Error("[GameManager] Could not move the unreadable save file aside: " +
                       ec.message());
        else
            Log::Warning("[GameManager] The unreadable save file was kept as " +
                         target.filename().string());
        return;
    }
}

}  // namespace

// Searches by id on each call instead of keeping a pointer, because adding or removing a state
// moves the vector's elements. The returned pointer holds only until SavedBoardStates next
// changes; null means that no board is being played.
BoardState* GameManager::ActiveBoardState() {
    if (activeBoardId_.empty()) return nullptr;
    for (BoardState& s : SavedBoardStates)
        if (s.wordBoardId == activeBoardId_) return &s;
    return nullptr;
}

void GameManager::Start() {
    if (engine::GameObject* prefab = letterTilePrefab.get()) {
        engine::GameObject* home = letterBoard ? letterBoard->gameObject() : gameObject();
        LetterTilePool =
            std::make_unique<tovani::uifw::ObjectPool>(prefab, kLetterTilesUpFront, home);
    }
    // The lists must come before the save: LoadSave tests the daily index against dailyPuzzles,
    // and ValidateActiveLevel looks the category up among the loaded ones.
    LoadLists();
    if (!LoadSave()) {
        // A fresh game: -1 stands for no daily puzzle started, and an opening moment of 0 lies in
        // the past, so the daily puzzle is open at once.
        ActiveDailyPuzzleIndex = -1;
        CurrentHints = startingHints;
        NextDailyPuzzleAt = 0;
    }
    ValidateActiveLevel();
    if (LetterBoard* board = letterBoard.get()) {
        board->letterTilePool = LetterTilePool.get();
        board->Initialize();
        // The listener reaches the manager through a Ref and drops the event when get() gives
        // null, instead of holding a bare this.
        engine::Ref<GameManager> self(this);
        board->OnWordFound.AddListener(
            [self](const std::string& word, const std::vector<LetterTile*>& tiles, bool all) {
                if (GameManager* g = self.get()) g->OnWordFound(word, tiles, all);
            });
    }
    if (WordGrid* grid = wordGrid.get()) {
        grid->letterTilePool = LetterTilePool.get();
        grid->Initialize();
    }
}

void GameManager::LoadLists() {
    if (listsLoaded_) return;
    listsLoaded_ = true;
    ShippedLists lists = LoadShippedLists();
    categoryInfos = std::move(lists.categories);
    dailyPuzzles = std::move(lists.dailyPuzzles);
    // A missing icon or display name leaves the value the member already has.
    if (lists.dailyIcon) dailyPuzzleIcon = lists.dailyIcon;
    if (!lists.dailyDisplayName.empty()) dailyPuzzleDisplayName = lists.dailyDisplayName;
    // Makes the next CategoryInfos call rebuild its merged copy, which may date from before the
    // lists were loaded.
    allCategoriesBuilt_ = false;
}

// Returns the regular categories with the daily pool appended as one more category, built on first
// use and cached. It is a copy, so a change to categoryInfos or dailyPuzzles shows only after
// allCategoriesBuilt_ is cleared. Pointers from GetCategoryInfo point into this cache and do not
// survive a rebuild.
const std::vector<CategoryInfo>& GameManager::CategoryInfos() {
    if (!allCategoriesBuilt_) {
        allCategories_ = categoryInfos;
        CategoryInfo daily;
        daily.name = dailyPuzzleId;
        daily.displayName = dailyPuzzleDisplayName;
        daily.icon = dailyPuzzleIcon;
        daily.levelInfos = dailyPuzzles;
        allCategories_.push_back(std::move(daily));
        allCategoriesBuilt_ = true;
    }
    return allCategories_;
}

const CategoryInfo* GameManager::GetCategoryInfo(const std::string& name) {
    for (const CategoryInfo& c : CategoryInfos())
        if (c.name == name) return &c;
    return nullptr;
}

// Reads categoryInfos and not the merged list, which keeps the daily pool out of the overall
// progress.
std::vector<CategoryLevels> GameManager::RegularLevels() const {
    std::vector<CategoryLevels> out;
    for (const CategoryInfo& c : categoryInfos)
        out.push_back({c.name, static_cast<int>(c.levelInfos.size())});
    return out;
}

bool GameManager::IsLevelCompleted(const std::string& category, int levelIndex) const {
    // The qualified name is needed: inside the class, the plain name would find this member and
    // not the free function of the rules.
    return Hexloom::WordGame::IsLevelCompleted(completed_, category, levelIndex);
}

// Goes to the two source lists directly because CategoryInfos may fill its cache and so cannot be
// called from a const method. An unknown category counts as 0.
int GameManager::GetCompletedLevelCount(const std::string& category) const {
    for (const CategoryInfo& c : categoryInfos)
        if (c.name == category)
            return Hexloom::WordGame::GetCompletedLevelCount(
                completed_, {c.name, static_cast<int>(c.levelInfos.size())});
    if (category == dailyPuzzleId)
        return Hexloom::WordGame::GetCompletedLevelCount(
            completed_, {category, static_cast<int>(dailyPuzzles.size())});
    return 0;
}

float GameManager::OverallProgress() const {
    return Hexloom::WordGame::OverallProgress(completed_, RegularLevels());
}

bool GameManager::IsDailyPuzzleOpen() const {
    return DailyPuzzleOpen(engine::Clock::NowSeconds(), NextDailyPuzzleAt);
}

// Forgets an active level that the content does not have, such as index 5 in a category of 5
// levels. The empty category with index -1 that OnCompleteScreenShown saves also ends up here as
// index 0.
void GameManager::ValidateActiveLevel() {
    const CategoryInfo* c = GetCategoryInfo(ActiveCategory);
    if (!c || ActiveLevelIndex >= static_cast<int>(c->levelInfos.size()) ||
        (!ActiveCategory.empty() && ActiveLevelIndex < 0)) {
        ActiveCategory.clear();
        ActiveLevelIndex = 0;
    }
}

// completed_ answers lookups and CompletedLevels keeps the order for the save file; both must hold
// the same ids. The result of insert keeps a repeated id out of the list, and RemoveCompleted
// takes an id out of both.
void GameManager::SetCompleted(const std::string& id) {
    if (completed_.insert(id).second) CompletedLevels.push_back(id);
}

void GameManager::RemoveCompleted(const std::string& id) {
    completed_.erase(id);
    CompletedLevels.erase(std::remove(CompletedLevels.begin(), CompletedLevels.end(), id),
                          CompletedLevels.end());
}

void GameManager::RemoveSavedState(const std::string& id) {
    SavedBoardStates.erase(std::remove_if(SavedBoardStates.begin(), SavedBoardStates.end(),
                                          [&](const BoardState& s) { return s.wordBoardId == id; }),
                           SavedBoardStates.end());
    // With the id cleared, ActiveBoardState gives null, so hints and restarts do nothing until
    // another level starts.
    if (activeBoardId_ == id) activeBoardId_.clear();
}

// ------------------------------------------------------------------ levels

void GameManager::StartLevel(const std::string& category, int levelIndex) {
    std::string id = FormatBoardId(category, levelIndex);
    // The board file is read even when a saved state exists, so a level whose file cannot be
    // loaded does not start. No member has changed up to this point.
    std::optional<WordBoard> board = LoadWordBoard(id);
    if (!board) {
        // The level shown and the one that completion marks stay the previous ones.
        Log::Error("Could not load WordBoard with the boardId: " + id);
        return;
    }
    ActiveCategory = category;
    ActiveLevelIndex = levelIndex;
    auto it = std::find_if(SavedBoardStates.begin(), SavedBoardStates.end(),
                           [&](const BoardState& s) { return s.wordBoardId == id; });
    // An existing state is kept, which is how a half-finished level resumes. The append may move
    // the other states, so the active board is remembered by its id.
    if (it == SavedBoardStates.end()) SavedBoardStates.push_back(CreateNewBoardState(*board));
    activeBoardId_ = id;
    Save();
    SetupActiveBoard();
}

void GameManager::StartDailyPuzzle() {
    if (dailyPuzzles.empty()) return;
    // Before the opening moment a started puzzle is kept without asking the schedule. From that
    // moment on the index is worked out from today's date, and if it equals the active one the
    // saved board is still kept.
    bool resume = ActiveDailyPuzzleIndex != -1 && !IsDailyPuzzleOpen();
    if (!resume) {
        // Today's puzzle comes from the shared schedule, so every player gets the same one
        // and it does not come back before the whole pool has been played. Pressing again
        // on the same day resumes it; a puzzle of an earlier day is discarded.
        const engine::LocalDate today = engine::Clock::LocalToday();
        const int index = DailyPuzzleIndex(DailyDayNumber(today.year, today.month, today.day),
                                           static_cast<int>(dailyPuzzles.size()));
        // The earlier puzzle loses both its board and its completion mark, so it begins afresh
        // when the schedule comes round to it again.
        if (ActiveDailyPuzzleIndex != -1 && ActiveDailyPuzzleIndex != index) {
            std::string previous = FormatBoardId(dailyPuzzleId, ActiveDailyPuzzleIndex);
            RemoveSavedState(previous);
            RemoveCompleted(previous);
        }
        ActiveDailyPuzzleIndex = index;
    }
    StartLevel(dailyPuzzleId, ActiveDailyPuzzleIndex);
}

// Expects activeBoardId_ to name a state in the list, as StartLevel and RestartBoard ensure. The
// board and the grid are set up from the same state so that they agree.
void GameManager::SetupActiveBoard() {
    BoardState* state = ActiveBoardState();
    if (!state) {
        Log::Error("[GameManager] No activeBoardState when SetupActiveBoard was called.");
        return;
    }
    if (LetterBoard* board = letterBoard.get()) board->Setup(*state);
    if (WordGrid* grid = wordGrid.get()) grid->Setup(*state);
}

void GameManager::OnWordFound(const std::string& word, const std::vector<LetterTile*>& tiles,
                              bool allFound) {
    BoardState* state = ActiveBoardState();
    if (!state) return;
    std::vector<int> cells;
    for (LetterTile* t : tiles) cells.push_back(t->TileIndex);
    // The word is recorded and saved before its tiles start to fly, so leaving the game during the
    // animation does not lose it.
    MarkWordFound(*state, word, cells);
    Save();
    // Stays set until FinishWord runs, and RestartBoard refuses to act meanwhile. Each path out of
    // here therefore has to lead to finish.
    AnimatingWord = true;
    tovani::kit::Play(&tovani::SoundManagerMS::MakeBingoSound);

    engine::Ref<GameManager> self(this);
    auto finish = [self, allFound] {
        if (GameManager* g = self.get()) g->FinishWord(allFound);
    };
    WordGrid* grid = wordGrid.get();
    std::vector<GridTile>* slots = grid ? grid->TilesOf(word) : nullptr;
    // Tiles and slots are paired by position below, so a differing count is treated like a missing
    // word: there is nowhere to fly to.
    if (!slots || slots->size() != tiles.size()) {
        Log::Error(engine::fmt::Substitute(
            "There is no word \"{0}\" on the WordGrid. Hidding the GameTiles.", {word}));
        for (LetterTile* t : tiles) t->gameObject()->SetActive(false);
        // Without this the word would stay "flying" for good and the back button dead.
        finish();
        return;
    }
    for (size_t k = 0; k < tiles.size(); ++k) {
        GridTile& slot = (*slots)[k];
        slot.displayed = true;
        engine::GameObject* target =
            slot.letterTileObject ? slot.letterTileObject->gameObject() : slot.gridTileObject.get();
        // Only the first tile carries the callback: a five-letter word starts five flights but
        // calls FinishWord once. With a callback on each tile, the last word would run
        // BoardComplete five times and add up hints.
        grid->TransitionAnimateOver(
            tiles[k], target, k == 0 ? std::function<void()>(finish) : std::function<void()>());
    }
}

void GameManager::FinishWord(bool allFound) {
    // The flag is still set during BoardComplete, which may already set up the next board when the
    // overlay cannot be shown.
    if (allFound) BoardComplete();
    AnimatingWord = false;
}

void GameManager::BoardComplete() {
    // Built first, because the steps that follow may move ActiveCategory and ActiveLevelIndex on
    // to another level.
    std::string id = FormatBoardId(ActiveCategory, ActiveLevelIndex);
    bool hintEarned = false;
    if (IsDailyActive()) {
        // The next puzzle opens at the coming local midnight: finished at 21:00 on an ordinary
        // day, that is 10800 seconds from now. Each finished daily puzzle earns one hint.
        NextDailyPuzzleAt = engine::Clock::NowSeconds() + engine::Clock::SecondsUntilNextMidnight();
        CurrentHints += 1;
        Save();
        hintEarned = true;
    } else if (const CategoryInfo* c = GetCategoryInfo(ActiveCategory)) {
        int before = GetCompletedLevelCount(ActiveCategory);
        int levels = static_cast<int>(c->levelInfos.size());
        // Must run before SetCompleted, as it counts the other levels: in a category of 10, the
        // hint comes when 9 were done and this one is new. Without the first test, replaying a
        // finished level while one other is still open would earn a hint each time.
        if (!completed_.count(id) && before == levels - 1) {
            CurrentHints += 1;
            Save();
            hintEarned = true;
        }
    }
    // The id moves from the boards in progress to the completed levels, and one Save writes both
    // changes. A later replay finds no saved state and starts from a new one.
    SetCompleted(id);
    activeBoardId_.clear();
    RemoveSavedState(id);
    Save();
    tovani::kit::Play(&tovani::SoundManagerMS::MakeGameClearSound);

    UIScreenController* screens = Screens();
    if (!screens || screens->isAnimating) {
        // A slide still running would swallow the overlay and with it the next level.
        OnCompleteScreenShown();
        return;
    }
    engine::Ref<GameManager> self(this);
    screens->Show(
        "complete", false, true, true, Tween::TweenStyle::EaseOut,
        [self] {
            if (GameManager* g = self.get()) g->OnCompleteScreenShown();
        },
        std::any(hintEarned));
}

void GameManager::OnCompleteScreenShown() {
    const CategoryInfo* c = GetCategoryInfo(ActiveCategory);
    bool regular = c && !IsDailyActive();
    // Indexes start at 0, so in a category of 10 levels index 8 leads on to 9, and 9 leads to the
    // category list.
    bool next = regular && ActiveLevelIndex + 1 < static_cast<int>(c->levelInfos.size());
    if (next) {
        // BoardComplete has cleared activeBoardId_ and a failed StartLevel leaves it empty, so the
        // lookup that follows tells whether the level started.
        StartLevel(ActiveCategory, ActiveLevelIndex + 1);
        // A next board that cannot be read leaves nothing to play here: go to the list.
        if (!ActiveBoardState()) next = false;
    }
    if (!next) {
        // Read before the active level is cleared, since the screen chosen below depends on the
        // level just finished.
        bool daily = IsDailyActive();
        ActiveLevelIndex = -1;
        ActiveCategory.clear();
        Save();
        if (UIScreenController* screens = Screens())
            screens->Show(daily ? "main" : "categories", true, false);
    }
    StartCoroutine(HideCompleteScreenLater());
}

engine::Routine GameManager::HideCompleteScreenLater() {
    co_await engine::WaitForSecondsRealtime{completeScreenSeconds};
    // The controller is looked up again after the wait, because it may have gone in the meantime.
    if (UIScreenController* screens = Screens())
        screens->HideOverlay("complete", false, Tween::TweenStyle::EaseIn);
}

// ------------------------------------------------------------------ buttons

void GameManager::DisplayNextHint() {
    BoardState* state = ActiveBoardState();
    WordGrid* grid = wordGrid.get();
    if (!state || !grid || CurrentHints <= 0) return;
    int w = 0, l = 0;
    // The hint is paid for only once the grid reports a letter, so a full grid costs nothing. The
    // word and letter go into the state, which keeps the hint in the save file along with the
    // reduced count.
    if (!grid->DisplayNextHint(state->nextHintIndex, w, l)) return;
    CurrentHints -= 1;
    state->hintLettersShown.emplace_back(w, l);
    Save();
}

void GameManager::RestartBoard() {
    BoardState* state = ActiveBoardState();
    // Tiles in flight belong to the board being torn down: let them land first.
    if (!state || AnimatingWord) return;
    // The state is reset and saved first, then the board and the grid are set up again from it.
    RestartBoardState(*state);
    Save();
    SetupActiveBoard();
}

bool GameManager::CheckBoard() {
    return Hexloom::WordGame::CheckBoard(ActiveBoardState());
}

void GameManager::AddHint() {
    CurrentHints += 1;
    Save();
}

// ------------------------------------------------------------------ save file

SaveData GameManager::ToSaveData() const {
    SaveData d;
    d.currentHints = CurrentHints;
    d.activeCategory = ActiveCategory;
    d.activeLevelIndex = ActiveLevelIndex;
    d.activeDailyPuzzleIndex = ActiveDailyPuzzleIndex;
    // Only the date is stored, so the time of day is lost. A midnight set by BoardComplete comes
    // back unchanged through LoadSave; a moment within a day comes back as that day's earlier
    // midnight, so a puzzle already open stays open.
    d.nextDailyPuzzleAt =
        engine::Clock::FormatYyyyMmDd(engine::Clock::LocalDateOf(NextDailyPuzzleAt));
    d.savedBoardStates = SavedBoardStates;
    d.completedLevels = CompletedLevels;
    return d;
}

void GameManager::Save() {
    engine::DataDir::WriteText(SaveDataPath, WriteSaveText(ToSaveData()));
}

// On false no member has been changed, and Start fills in a fresh game. What is loaded is checked
// value by value, so one bad entry is replaced or dropped while the rest is kept.
bool GameManager::LoadSave() {
    std::optional<std::string> text = engine::DataDir::ReadText(SaveDataPath);
    if (!text) {
        // A file that is there but cannot be read would be replaced by the next save.
        auto path = engine::DataDir::Resolve(SaveDataPath);
        std::error_code ec;
        if (path && std::filesystem::exists(*path, ec)) {
            Log::Error(
                "[GameManager] The save file exists but cannot be read; starting a fresh "
                "game.");
            MoveAside(SaveDataPath);
        }
        return false;
    }
    auto parsed = engine::ParseJsonLenient(*text);
    if (!parsed || !parsed->is_object()) {
        Log::Error("[GameManager] The save file could not be read (" +
                   (parsed ? std::string("not an object") : parsed.Error()) +
                   "); starting a fresh game.");
        MoveAside(SaveDataPath);
        return false;
    }
    std::vector<std::string> problems;
    SaveData d = ReadSaveData(*parsed, &problems);
    for (const std::string& p : problems) Log::Warning("[GameManager] Save file: " + p);

    CurrentHints = d.currentHints;
    if (CurrentHints < 0) {
        Log::Warning("[GameManager] Save file: negative hint count " +
                     std::to_string(CurrentHints) + " read as 0");
        CurrentHints = 0;
    }
    ActiveCategory = d.activeCategory;
    ActiveLevelIndex = d.activeLevelIndex;
    ActiveDailyPuzzleIndex = d.activeDailyPuzzleIndex;
    // Allowed are -1 and the positions in the pool: with 30 puzzles, -1 to 29. StartDailyPuzzle
    // builds a board id from this index, so it must name a puzzle that exists.
    if (ActiveDailyPuzzleIndex < -1 ||
        ActiveDailyPuzzleIndex >= static_cast<int>(dailyPuzzles.size())) {
        Log::Warning("[GameManager] Save file: daily puzzle " +
                     std::to_string(ActiveDailyPuzzleIndex) + " is not in the pool");
        ActiveDailyPuzzleIndex = -1;
    }

    int64_t now = engine::Clock::NowSeconds();
    std::optional<int64_t> stored;
    // An empty text leaves stored empty without a warning, and an unreadable one does so with a
    // warning; both then open the puzzle now.
    if (auto date = engine::Clock::ParseYyyyMmDd(d.nextDailyPuzzleAt))
        stored = engine::Clock::LocalMidnight(*date);
    else if (!d.nextDailyPuzzleAt.empty())
        Log::Warning("[GameManager] Save file: unreadable NextDailyPuzzleAt \"" +
                     d.nextDailyPuzzleAt + "\"");
    int64_t nextMidnight = now + engine::Clock::SecondsUntilNextMidnight();
    // Tomorrow's date gives exactly the next midnight and passes; the day after tomorrow is cut
    // back to it and logged below.
    NextDailyPuzzleAt = SanitizeNextDailyPuzzleAt(stored, now, nextMidnight);
    if (stored && *stored > nextMidnight)
        Log::Warning("[GameManager] Save file: NextDailyPuzzleAt lies past the next midnight");

    SavedBoardStates = std::move(d.savedBoardStates);
    completed_.clear();
    CompletedLevels.clear();
    // Adding the ids through SetCompleted fills the set and the list together and drops any id the
    // file lists twice.
    for (const std::string& id : d.completedLevels) SetCompleted(id);
    return true;
}

}  // namespace Hexloom::WordGame
