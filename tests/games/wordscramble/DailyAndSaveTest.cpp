// The daily puzzle on a pinned clock, and what the game does with damaged or
// missing files: saves, board files, the category list, a word the grid lacks.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"
#include "games/wordscramble/rules/DailyClock.h"
#include "games/wordscramble/rules/SaveFile.h"
#include "tests/games/wordscramble/WordScrambleFixture.h"

namespace Hexloom::WordGame::test {

namespace fs = std::filesystem;

class DailyPuzzleTest : public WordScrambleFixture {
  protected:
    // 10:00 local time on 15 June 2026.
    const int64_t morning = engine::Clock::LocalMidnight({2026, 6, 15}) + 10 * 3600;
    // The moment the next puzzle opens. Both times go through LocalMidnight, so the tests hold in
    // whatever time zone they run. With no clock change that day, this is 14 hours after morning.
    const int64_t midnight = engine::Clock::LocalMidnight({2026, 6, 16});

    // Pins the clock before a test calls Load, so the scene starts at a known time and stored
    // times can be compared exactly.
    void SetUp() override {
        WordScrambleFixture::SetUp();
        engine::Clock::SetNowForTests(morning);
    }

    bool DailyPressable() {
        auto* b = Obj("DailyPuzzleButton")->GetComponent<engine::Button>();
        return b->interactable();
    }
};

TEST_F(DailyPuzzleTest, OpenPlayedCountdownThenOpenAgain) {
    Load();
    EXPECT_TRUE(DailyPressable());
    EXPECT_FALSE(Shown("countdownText"));
    EXPECT_EQ(Text("DailyPuzzleButton/captionText"), "PLAY TODAY'S PUZZLE");

    Press("DailyPuzzleButton");
    ASSERT_EQ(Current(), "game");
    EXPECT_EQ(gm().ActiveCategory, "DailyPuzzle");
    EXPECT_EQ(Text("game/levelText"), "COMPLETE TO GAIN 1 HINT");
    SolveBoard();
    EXPECT_TRUE(Shown("plusOneHintText"));
    EXPECT_FALSE(Shown("categoryLevelText")) << "no level number for the daily puzzle";
    EXPECT_EQ(Text("categoryNameText"), "Daily Puzzle");
    // The hint promised in levelText is already counted while the overlay is still up, before the
    // wait below.
    EXPECT_EQ(gm().CurrentHints, 4);
    h.StepSeconds(1.5);
    EXPECT_EQ(Current(), "main");
    EXPECT_NE(Obj("complete")->transform()->anchoredPosition.x, 0) << "the overlay slid away";

    // Closed until local midnight, with the time left on the button.
    EXPECT_FALSE(DailyPressable());
    EXPECT_TRUE(Shown("countdownText"));
    EXPECT_EQ(Text("countdownText"), "14:00:00");
    EXPECT_EQ(Text("DailyPuzzleButton/captionText"), "NEXT PUZZLE IN");
    // Leaves 3 * 3600 + 61 = 10,861 seconds, which is 3 hours, 1 minute and 1 second. The step
    // after it lets the screen pick up the new time.
    engine::Clock::SetNowForTests(midnight - 3 * 3600 - 61);
    h.Step();
    EXPECT_EQ(Text("countdownText"), "03:01:01");
    Press("DailyPuzzleButton");
    EXPECT_EQ(Current(), "main") << "a closed daily button does nothing";

    // Still closed after a restart of the game on the same day.
    ASSERT_TRUE(h.Load(kWordScrambleScene));
    h.Step(2);
    EXPECT_FALSE(DailyPressable());
    // The opening time survives the reload through the save, so restarting does not win a second
    // puzzle on the same day.
    EXPECT_EQ(gm().NextDailyPuzzleAt, midnight);

    // Exactly midnight, not a second later: the opening moment itself already counts as open.
    engine::Clock::SetNowForTests(midnight);
    h.Step();
    EXPECT_TRUE(DailyPressable());
    EXPECT_FALSE(Shown("countdownText"));
}

TEST_F(DailyPuzzleTest, TheDayPicksThePuzzleALeftOneResumesAndTheNextDayBringsANewOne) {
    Load();
    const int pool = static_cast<int>(gm().dailyPuzzles.size());
    Press("DailyPuzzleButton");
    const int first = gm().ActiveDailyPuzzleIndex;
    // The choice depends only on the date and the pool size, so it can be computed here without
    // asking the game.
    EXPECT_EQ(first, DailyPuzzleIndex(DailyDayNumber(2026, 6, 15), pool))
        << "the day's puzzle from the shared schedule";
    Trace(Solution()[0]);  // the first word
    // Gives the found word's animation time to end before the back button is pressed.
    h.StepSeconds(0.5);
    Press("game/OnBackClicked");
    EXPECT_EQ(Current(), "main");
    EXPECT_EQ(Text("continueBtnTopText"), "PLAY") << "the daily puzzle is not continued";

    // The same day: the same puzzle, as it was left.
    Press("DailyPuzzleButton");
    ASSERT_EQ(Current(), "game");
    EXPECT_EQ(gm().ActiveDailyPuzzleIndex, first);
    const BoardState* s = gm().ActiveBoardState();
    // Stops here if there is no active board, as the next line reads through the pointer.
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->foundWords[0]) << "the word found before is still found";
    Press("game/OnBackClicked");

    // The next day: the next puzzle of the schedule, and the unfinished one is dropped.
    engine::Clock::SetNowForTests(midnight + 3600);
    Press("DailyPuzzleButton");
    ASSERT_EQ(Current(), "game");
    EXPECT_EQ(gm().ActiveDailyPuzzleIndex, DailyPuzzleIndex(DailyDayNumber(2026, 6, 16), pool));
    // Needs a schedule that gives different puzzles on consecutive days. Otherwise a resumed old
    // board could pass for a new one.
    EXPECT_NE(gm().ActiveDailyPuzzleIndex, first);
    for (bool f : gm().ActiveBoardState()->foundWords) EXPECT_FALSE(f) << "a fresh board";
    // The old daily board must also leave the save, not just the screen.
    for (const BoardState& saved : gm().SavedBoardStates)
        EXPECT_NE(saved.wordBoardId, FormatBoardId("DailyPuzzle", first));
}

TEST_F(DailyPuzzleTest, StoredDatesThatWouldLockThePlayerOut) {
    struct Case {
        const char* stored;
        int64_t expected;
        const char* why;
    } cases[] = {
        {"20991231", midnight, "far future: brought back to the next midnight"},
        {"2026061", morning, "seven digits: open now"},
        {"20261399", morning, "no such date: open now"},
        {"", morning, "empty: open now"},
        {"20260616", midnight, "tomorrow: kept"},
        {"20260101", engine::Clock::LocalMidnight({2026, 1, 1}), "the past: kept, open"},
    };
    // Each round writes a save first and then loads, since loading is what reads and corrects the
    // stored date. A text that is not a valid date becomes the current time, which equals morning
    // only because the clock is pinned.
    for (const Case& c : cases) {
        SaveData d;
        d.currentHints = 2;
        d.activeDailyPuzzleIndex = 3;
        d.nextDailyPuzzleAt = c.stored;
        ASSERT_TRUE(engine::DataDir::WriteText(GameManager::SaveDataPath, WriteSaveText(d)));
        Load();
        EXPECT_EQ(gm().NextDailyPuzzleAt, c.expected) << c.why;
        // The button is open exactly when the corrected time is not after now, so the past date
        // and the unreadable ones open it and both midnight cases keep it closed.
        EXPECT_EQ(DailyPressable(), c.expected <= morning) << c.why;
    }
}

TEST_F(WordScrambleFixture, UnreadableSaveIsMovedAsideAndAFreshGameStarts) {
    // Cut off in the middle of a string. The hint count of 9 comes before the cut, so the check
    // against startingHints also shows that no value from a half-read save is used.
    const std::string damaged = "{\"currentHints\":9,\"activeCategory\":\"Fru";
    ASSERT_TRUE(engine::DataDir::WriteText(GameManager::SaveDataPath, damaged));
    Load();
    EXPECT_EQ(gm().CurrentHints, gm().startingHints);
    EXPECT_TRUE(h.log().Contains("The save file could not be read"));
    // The fresh game's first save does not touch the old file.
    Press("main/OnContinueButtonClicked");
    int kept = 0;
    for (const auto& e : fs::directory_iterator(h.dataDir())) {
        std::string name = e.path().filename().string();
        // rfind with position 0 is a test for the prefix. The rest of the name varies, so the
        // folder is searched rather than one path opened.
        if (name.rfind("save.dat.unreadable-", 0) != 0) continue;
        ++kept;
        std::ifstream in(e.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text, damaged);
    }
    // Exactly one: the damaged save is set aside once, and the fresh game's own save is not set
    // aside as well.
    EXPECT_EQ(kept, 1);
    ASSERT_TRUE(SaveText());
    EXPECT_NE(*SaveText(), damaged);
}

TEST_F(WordScrambleFixture, ASaveThatCannotBeReadIsMovedAsideToo) {
    // A folder where the file should be: there, but not readable as a file.
    fs::create_directories(h.dataDir() / "save.dat");
    // The temporary stream closes at the end of the statement, so the text is on disk before Load.
    // The file inside shows later that the folder was moved with its contents, not emptied or
    // replaced.
    std::ofstream(h.dataDir() / "save.dat" / "keep.txt") << "player's data";
    Load();
    EXPECT_TRUE(h.log().Contains("cannot be read"));
    Press("main/OnContinueButtonClicked");
    ASSERT_TRUE(SaveText()) << "the fresh game saves where the old file was";
    bool kept = false;
    for (const auto& e : fs::directory_iterator(h.dataDir()))
        if (e.path().filename().string().rfind("save.dat.unreadable-", 0) == 0)
            kept = fs::exists(e.path() / "keep.txt");
    EXPECT_TRUE(kept);
}

TEST_F(WordScrambleFixture, DamagedSavedBoardsAreDroppedAndTheRestKept) {
    // A save with the active level resumed, one good board, one short one, a daily index
    // past the pool, negative hints and a category that no longer exists.
    Load();
    Press("main/OnContinueButtonClicked");
    Trace(Solution()[0]);
    h.StepSeconds(0.5);
    // Starts from the running game's own data, so the first saved board is truly valid and only
    // the parts changed below are bad.
    SaveData d = gm().ToSaveData();
    BoardState broken = d.savedBoardStates[0];
    broken.wordBoardId = "Fruit_5";
    // Three tile states are too few for the board, which is what gets Fruit_5 dropped on load.
    broken.tileStates.resize(3);
    d.savedBoardStates.push_back(broken);
    d.activeDailyPuzzleIndex = 4000;
    d.completedLevels = {"Gone_0", "Fruit_3"};
    ASSERT_TRUE(engine::DataDir::WriteText(GameManager::SaveDataPath, WriteSaveText(d)));

    ASSERT_TRUE(h.Load(kWordScrambleScene));
    h.Step(2);
    ASSERT_EQ(gm().SavedBoardStates.size(), 1u);
    EXPECT_EQ(gm().SavedBoardStates[0].wordBoardId, "Fruit_0");
    EXPECT_TRUE(gm().SavedBoardStates[0].foundWords[0]) << "the good board resumes as it was";
    EXPECT_TRUE(h.log().Contains("dropped the saved board \"Fruit_5\""));
    // An index past the pool is reset to -1, meaning no daily puzzle is active, rather than moved
    // to the nearest valid one.
    EXPECT_EQ(gm().ActiveDailyPuzzleIndex, -1);
    EXPECT_TRUE(gm().IsLevelCompleted("Fruit", 3));
    EXPECT_EQ(Text("continueBtnTopText"), "CONTINUE");
    Press("main/OnContinueButtonClicked");
    const BoardState& resumed = *gm().ActiveBoardState();
    EXPECT_TRUE(resumed.foundWords[0]);
    for (size_t i = 0; i < resumed.tileStates.size(); ++i) {
        // Only tiles still waiting to be found may be visible. Those of the word traced before the
        // save must stay hidden after the reload.
        bool onBoard = resumed.tileStates[i] == TileState::UsedButNotFound;
        EXPECT_EQ(Shown("letterTileContainer/grid_object/LetterTile" + std::to_string(i)), onBoard)
            << i;
    }

    // A category that no longer exists: accepted, and the active level is reset.
    d.activeCategory = "Gone";
    // The same save data is used again, so the bad board and index are still in it and only the
    // active level differs.
    d.activeLevelIndex = 2;
    ASSERT_TRUE(engine::DataDir::WriteText(GameManager::SaveDataPath, WriteSaveText(d)));
    ASSERT_TRUE(h.Load(kWordScrambleScene));
    h.Step(2);
    EXPECT_EQ(gm().ActiveCategory, "");
    EXPECT_EQ(Text("continueBtnTopText"), "PLAY");
}

TEST_F(WordScrambleFixture, MissingBoardKeepsThePlayerWhereTheyWere) {
    Load();
    Press("main/OnContinueButtonClicked");
    // Copied as a string, so the comparison below does not depend on the board state the game
    // holds.
    const std::string before = gm().ActiveBoardState()->wordBoardId;
    // The failed load must leave category, level and board untouched. If the level index changed
    // first, solving the visible board would mark level 999 as completed.
    gm().StartLevel("Fruit", 999);
    EXPECT_TRUE(h.log().Has(engine::LogLevel::Error,
                            "Could not load WordBoard with the boardId: Fruit_999"));
    EXPECT_EQ(gm().ActiveCategory, "Fruit");
    EXPECT_EQ(gm().ActiveLevelIndex, 0);
    ASSERT_TRUE(gm().ActiveBoardState());
    EXPECT_EQ(gm().ActiveBoardState()->wordBoardId, before);
    // Completing the board on screen marks that level, not the missing one.
    SolveBoard();
    EXPECT_TRUE(gm().IsLevelCompleted("Fruit", 0));
    EXPECT_FALSE(gm().IsLevelCompleted("Fruit", 999));
}

TEST_F(WordScrambleFixture, AFoundWordMissingFromTheGridStillFinishes) {
    Load();
    Press("main/OnContinueButtonClicked");
    // The paths are collected while the grid is intact; only then is the word's entry erased.
    auto paths = Solution();
    const std::string word = gm().ActiveBoardState()->words[0];
    gm().wordGrid->allGridTiles.erase(word);
    Trace(paths[0]);
    h.Step();
    EXPECT_TRUE(h.log().Contains("There is no word \"" + word + "\" on the WordGrid"));
    EXPECT_FALSE(gm().AnimatingWord) << "the back button must not stay dead";
    // The letters leave the board even though there is no place on the grid for them to go.
    EXPECT_FALSE(Shown("LetterTile" + std::to_string(paths[0][0])));
    Press("game/OnBackClicked");
    EXPECT_EQ(Current(), "category_levels");
}

class BrokenContentTest : public WordScrambleFixture {
  protected:
    // The process id keeps test runs at the same time from sharing, and deleting, one folder.
    fs::path dir =
        fs::temp_directory_path() / ("wordscramble-content-" + std::to_string(::getpid()));
    void SetUp() override {
        WordScrambleFixture::SetUp();
        fs::create_directories(dir / "WordScramble");
        fs::create_directories(dir / "WordGameBoardFiles");
        // Has to come before Load, so that the test's own files are read in place of the shipped
        // ones.
        engine::Resources::SetContentDir(dir);
    }
    void TearDown() override {
        // The fixture is torn down first, while its content folder still exists. The content path
        // is then reset before the folder is deleted, so later tests are not pointed at a folder
        // that is gone.
        WordScrambleFixture::TearDown();
        engine::Resources::SetContentDir({});
        fs::remove_all(dir);
    }
    // Does not create folders: a name has to lie in one of the two made in SetUp, or nothing is
    // written and no error is raised.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
};

TEST_F(BrokenContentTest, MalformedListShowsAnEmptyCategoryScreen) {
    // The first entry is nearly whole, yet no item may appear: a list that fails to parse is
    // dropped entirely, not used up to the break.
    Write("WordScramble/categories.json", "[{\"name\":\"Fruit\",");
    Load();
    EXPECT_TRUE(h.log().Contains("The category list is unreadable"));
    EXPECT_TRUE(h.log().Contains("Missing daily pool"));
    EXPECT_EQ(Text("continueBtnBottomText"), "NO LEVELS");
    Press("main/OnContinueButtonClicked");
    EXPECT_EQ(Current(), "main");
    Press("main/OnCategoryButtonClicked");
    EXPECT_EQ(Current(), "categories");
    EXPECT_TRUE(Shown("emptyListText"));
    EXPECT_FALSE(Shown("CategoryListItem"));
}

TEST_F(BrokenContentTest, ABadBoardFileCountsAsMissing) {
    Write(
        "WordScramble/categories.json",
        R"([{"name":"Test","displayName":"Test","description":"2x2","icon":"x","levelCount":3}])");
    // The one good board: a 2 x 2 grid with four cells, and an id that matches its file name. It
    // gives the game something to stay on when the others fail.
    Write("WordGameBoardFiles/Test_0.txt", "Test_0,2,AB_CD,11A11B11C11D");
    Write("WordGameBoardFiles/Test_1.txt", "Test_1,2,AB_CD,11A11B11C");     // 3 cells for 2 x 2
    Write("WordGameBoardFiles/Test_2.txt", "Test_9,2,AB_CD,11A11B11C11D");  // another board's id
    Load();
    // A missing icon is only logged; the category can still be played.
    EXPECT_TRUE(h.log().Contains("No icon \"x\""));
    Press("main/OnContinueButtonClicked");
    ASSERT_EQ(Current(), "game");
    for (int level : {1, 2}) {
        gm().StartLevel("Test", level);
        EXPECT_TRUE(h.log().Has(
            engine::LogLevel::Error,
            "Could not load WordBoard with the boardId: Test_" + std::to_string(level)));
        // Both bad files behave like the missing board above: an error is logged and the board in
        // play remains.
        EXPECT_EQ(gm().ActiveBoardState()->wordBoardId, "Test_0");
    }
    // Completing level 1 moves on to level 2, which cannot be read: back to the list.
    SolveBoard();
    h.StepSeconds(1.5);
    // Levels count from 0 in the code, so the completed board is Test_0 and the one that fails to
    // follow is Test_1. The completion must be kept even though the next level cannot start.
    EXPECT_TRUE(gm().IsLevelCompleted("Test", 0));
    EXPECT_EQ(Current(), "categories");
}

}  // namespace Hexloom::WordGame::test
