// Hints, the lock rule, the continue target, the daily clock, the save text and the lists.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/wordscramble/rules/CategoryList.h"
#include "games/wordscramble/rules/DailyClock.h"
#include "games/wordscramble/rules/Hints.h"
#include "games/wordscramble/rules/Progress.h"
#include "games/wordscramble/rules/SaveFile.h"

using namespace Hexloom::WordGame;

namespace {

// Pins down the word game's rules by calling them on small values built in memory and comparing
// exact results, so a change in rotation, text or order shows up as a failed expectation. Hint
// tests start from a fresh three-word board and let each call change it, so their steps depend on
// the order they run in. Progress tests feed tables of completed level ids to functions that
// return their answer. The save tests share one sample save: the writer must turn it into fixed
// text, and the reader must rebuild it from a parsed document. The parser tests feed good and
// damaged text and look at the reported errors.
BoardState ThreeWords() {
    BoardState s;
    s.wordBoardId = "Test_0";
    s.wordBoardSize = 3;
    s.words = {"AB", "CDE", "F"};
    s.foundWords = {false, false, false};
    // The six letters fill tiles 0 to 5 in word order, and '\0' marks the three tiles of the 3x3
    // board that hold no letter. The tile states below must agree with this split.
    s.tileLetters = {'A', 'B', 'C', 'D', 'E', 'F', '\0', '\0', '\0'};
    s.tileStates.assign(9, TileState::NotUsed);
    for (int i = 0; i < 6; ++i) s.tileStates[i] = TileState::UsedButNotFound;
    return s;
}

}  // namespace

TEST(Hints, RotateOverWordsOneLetterPerTurn) {
    BoardState s = ThreeWords();
    std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 2}};
    // Each hint moves the index on by one and wraps after the last word. The sixth turn starts at
    // word 2, where "F" is already shown in full, passes over word 0 for the same reason and lands
    // on word 1, which leaves the index at 2.
    std::vector<int> nextIndex = {1, 2, 0, 1, 2, 2};
    for (size_t k = 0; k < expected.size(); ++k) {
        auto hint = RevealNextHint(s);
        ASSERT_TRUE(hint) << k;
        EXPECT_EQ(*hint, expected[k]) << k;
        EXPECT_EQ(s.nextHintIndex, nextIndex[k]) << k;
    }
    // Everything shown: no hint, nothing changes.
    BoardState before = s;
    // With every letter shown the search must end without a result, and the index must stay at 2
    // as well, which the comparison of the whole state covers.
    EXPECT_FALSE(RevealNextHint(s));
    EXPECT_EQ(s, before);
}

TEST(Hints, SkipFoundWordsAndSurviveRestart) {
    BoardState s = ThreeWords();
    MarkWordFound(s, "AB", {0, 1});
    auto hint = RevealNextHint(s);
    ASSERT_TRUE(hint);
    EXPECT_EQ(*hint, (std::pair{1, 0})) << "the found word is full and is skipped";
    EXPECT_EQ(s.nextHintIndex, 2);

    // A restart forgets found words but keeps hints already given and the place in the rotation,
    // so the next hint goes to word 2 and does not repeat one the player has had.
    RestartBoardState(s);
    auto shown = DisplayedLetters(s);
    EXPECT_EQ(shown[0], (std::vector<bool>{false, false})) << "found letters are hidden again";
    EXPECT_EQ(shown[1], (std::vector<bool>{true, false, false})) << "the hinted letter stays";
    EXPECT_EQ(s.nextHintIndex, 2);
    EXPECT_EQ(*RevealNextHint(s), (std::pair{2, 0}));
}

TEST(Progress, LockRuleTable) {
    CategoryLevels fruit{"Fruit", 5};
    struct Case {
        std::vector<int> completed;
        std::vector<LevelType> types;
    } cases[] = {
        {{},
         {LevelType::Normal, LevelType::Locked, LevelType::Locked, LevelType::Locked,
          LevelType::Locked}},
        {{0, 1},
         {LevelType::Completed, LevelType::Completed, LevelType::Normal, LevelType::Locked,
          LevelType::Locked}},
        // Level 3 was completed, but it comes after the first uncompleted one: locked.
        {{0, 3},
         {LevelType::Completed, LevelType::Normal, LevelType::Locked, LevelType::Locked,
          LevelType::Locked}},
        {{0, 1, 2, 3, 4}, std::vector<LevelType>(5, LevelType::Completed)},
    };
    // The type of a level depends on the first gap, not just on its own entry in the set. With 0
    // and 3 done, level 1 is the open one and level 3 shows as locked.
    for (const Case& c : cases) {
        CompletedSet done;
        for (int i : c.completed) done.insert(FormatBoardId("Fruit", i));
        EXPECT_EQ(LevelTypes(done, fruit), c.types);
        // The count ignores the lock rule: for {0, 3} it is 2, although just one level shows as
        // completed.
        EXPECT_EQ(GetCompletedLevelCount(done, fruit), static_cast<int>(c.completed.size()));
    }
}

TEST(Progress, ContinueTargetTable) {
    std::vector<CategoryLevels> cats = {{"Fruit", 2}, {"Sea Life", 3}};
    CompletedSet none;
    CompletedSet fruitDone = {"Fruit_0", "Fruit_1"};
    // The ids are written out by hand, so they also fix the id format: the space in "Sea Life"
    // becomes an underscore.
    CompletedSet all = {"Fruit_0", "Fruit_1", "Sea_Life_0", "Sea_Life_1", "Sea_Life_2"};
    CompletedSet gap = {"Fruit_0", "Sea_Life_0"};
    struct Case {
        // A reference, so the sets above must outlive the table.
        const CompletedSet& done;
        std::string active;
        int index;
        ContinueTarget want;
        const char* why;
    } cases[] = {
        {none, "", 0, {"Fruit", 0, false}, "fresh install: PLAY level 1"},
        {none, "Sea Life", 2, {"Sea Life", 2, true}, "the active level: CONTINUE"},
        {none, "DailyPuzzle", 3, {"Fruit", 0, false}, "the daily puzzle is never continued"},
        {fruitDone, "", -1, {"Sea Life", 0, false}, "first category done: next one"},
        {gap, "", 0, {"Fruit", 1, false}, "first uncompleted level of the first category"},
        {all, "", 0, {"Fruit", 0, false}, "everything done: level 0 of the first category"},
    };
    for (const Case& c : cases) {
        // An active level wins over the search for an uncompleted one, and resume is true just for
        // that case. An empty active name means no active level, whatever the index says.
        ContinueTarget t = GetContinueTarget(c.done, cats, c.active, c.index);
        EXPECT_EQ(t.category, c.want.category) << c.why;
        EXPECT_EQ(t.levelIndex, c.want.levelIndex) << c.why;
        EXPECT_EQ(t.resume, c.want.resume) << c.why;
    }
    // Without categories there is nothing to point at, and the empty name tells the caller so.
    EXPECT_EQ(GetContinueTarget(none, {}, "", 0).category, "");
    // Progress is counted over levels, not averaged over categories: two done out of 2 + 3.
    EXPECT_FLOAT_EQ(OverallProgress(gap, cats), 2.f / 5.f);
    // No levels at all must give 0, not the NaN of 0 / 0.
    EXPECT_FLOAT_EQ(OverallProgress(none, {}), 0.f);
}

TEST(DailyClock, CountdownText) {
    // Each field is padded to two digits, and a moment already past (-5) shows as zero instead of
    // a negative time.
    struct Case {
        int64_t seconds;
        const char* text;
    } cases[] = {{7 * 3600 + 5 * 60 + 9, "07:05:09"},    {0, "00:00:00"},  {59, "00:00:59"},
                 {23 * 3600 + 59 * 60 + 59, "23:59:59"}, {-5, "00:00:00"}, {10 * 3600, "10:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(DailyCountdownText(c.seconds), c.text) << c.seconds;
}

TEST(DailyClock, StoredMomentIsMadeSafe) {
    const int64_t now = 1'000'000, nextMidnight = 1'050'000;
    // Falling back to now opens the puzzle at once, since a moment equal to now counts as open, as
    // checked below.
    EXPECT_EQ(SanitizeNextDailyPuzzleAt(std::nullopt, now, nextMidnight), now) << "unreadable";
    EXPECT_EQ(SanitizeNextDailyPuzzleAt(nextMidnight, now, nextMidnight), nextMidnight);
    EXPECT_EQ(SanitizeNextDailyPuzzleAt(5, now, nextMidnight), 5) << "the past stays open";
    // Without this cap a stored moment 300 days ahead would keep the daily puzzle shut for that
    // long.
    EXPECT_EQ(SanitizeNextDailyPuzzleAt(nextMidnight + 86400 * 300, now, nextMidnight),
              nextMidnight)
        << "far future: no longer than the next midnight";
    EXPECT_TRUE(DailyPuzzleOpen(now, now));
    EXPECT_FALSE(DailyPuzzleOpen(now, now + 1));
}

// Day 0 is 1 January 2027 and earlier dates are negative. 1 March 2027 is 31 + 28 = 59, while 29
// February 2028 is 365 + 31 + 28 = 424. The 2100 row holds only if that year has no leap day.
TEST(DailySchedule, DayNumbersCountCalendarDaysFromTheStart) {
    struct Case {
        int y, m, d;
        int64_t day;
    } cases[] = {{2027, 1, 1, 0},     {2026, 12, 31, -1}, {2027, 3, 1, 59},
                 {2028, 3, 1, 425},   {2028, 2, 29, 424}, {2100, 3, 1, 26722},
                 {1970, 1, 1, -20819}};
    for (const Case& c : cases)
        EXPECT_EQ(DailyDayNumber(c.y, c.m, c.d), c.day) << c.y << "-" << c.m << "-" << c.d;
}

TEST(DailySchedule, EveryRunOfPoolSizeDaysPlaysEachPuzzleOnce) {
    for (int pool : {1, 2, 7, 40, 120, 121}) {
        SCOPED_TRACE(pool);
        std::vector<int> order = DailyOrder(pool);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // Sorted, the order must read 0, 1, 2 and so on, which makes it a permutation of the pool.
        for (int i = 0; i < pool; ++i) ASSERT_EQ(sorted[static_cast<size_t>(i)], i);
        // Any window of `pool` consecutive days, before and after the start, holds every
        // puzzle exactly once; so a puzzle comes back after exactly `pool` days.
        for (int64_t first = -3 * pool - 5; first < 3 * pool; first += 7) {
            std::vector<int> seen(static_cast<size_t>(pool), 0);
            // For a pool of 7 the first window runs from day -26 to day -20, so it crosses a
            // multiple of the pool size on the negative side, where a plain % in C++ would give
            // negative results.
            for (int64_t d = first; d < first + pool; ++d) {
                const int index = DailyPuzzleIndex(d, pool);
                // The range is asserted first because the index is used to write into the vector
                // below.
                ASSERT_GE(index, 0);
                ASSERT_LT(index, pool);
                ++seen[static_cast<size_t>(index)];
            }
            for (int s : seen) ASSERT_EQ(s, 1) << "window from day " << first;
        }
    }
    // An empty pool has no puzzle to give, so the answer is -1 and not a division by zero.
    EXPECT_EQ(DailyPuzzleIndex(5, 0), -1);
    // Shuffled, not the pool in file order; and fixed, since players on different
    // devices and versions built with other compilers must agree.
    std::vector<int> order = DailyOrder(120);
    // Counts puzzles that kept their file position. An unshuffled pool would give 120, while a
    // random order leaves about one in place on average.
    int inPlace = 0;
    for (int i = 0; i < 120; ++i) inPlace += order[static_cast<size_t>(i)] == i;
    EXPECT_LT(inPlace, 6);
    // Pins the actual order. The standard library's shuffle may differ between implementations, so
    // replacing the algorithm would change which puzzle a given day plays.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 3), (std::vector<int>{49, 67, 10}));
}

namespace {

// The parts must agree with each other: size 2 means four tiles, "AB" is found on tiles 0 and 1,
// "C" waits on tile 2, and tile 3 is empty. The hint {1, 0} is the first letter of word 1.
SaveData SmallSave() {
    SaveData d;
    d.currentHints = 3;
    d.activeCategory = "Fruit";
    d.activeLevelIndex = 1;
    d.activeDailyPuzzleIndex = -1;
    d.nextDailyPuzzleAt = "20261225";
    BoardState s;
    s.wordBoardId = "Fruit_1";
    s.wordBoardSize = 2;
    s.nextHintIndex = 1;
    s.words = {"AB", "C"};
    s.foundWords = {true, false};
    s.tileStates = {TileState::Found, TileState::Found, TileState::UsedButNotFound,
                    TileState::NotUsed};
    s.tileLetters = {'A', 'B', 'C', '\0'};
    s.hintLettersShown = {{1, 0}};
    d.savedBoardStates = {s};
    d.completedLevels = {"Fruit_0", "DailyPuzzle_4"};
    return d;
}

}  // namespace

TEST(SaveFile, TextByteForByte) {
    // The odd spellings are part of the format: two keys start with a capital, booleans are True
    // and False, and tile states are numbers, with 0 for not used, 1 for found and 2 for used but
    // not found.
    std::string expected =
        "{\"currentHints\":3,\"activeCategory\":\"Fruit\",\"activeLevelIndex\":1,"
        "\"ActiveDailyPuzzleIndex\":-1,\"NextDailyPuzzleAt\":\"20261225\","
        "\"savedBoardStates\":[{\"wordBoardId\":\"Fruit_1\",\"wordBoardSize\":2,"
        "\"nextHintIndex\":1,\"words\":[\"AB\",\"C\"],\"foundWords\":[True,False],"
        "\"tileStates\":[1,1,2,0],\"tileLetters\":[\"A\",\"B\",\"C\",\"";
    // The empty tile is written as a raw zero byte. It is added on its own because appending a C
    // string stops at the first zero.
    expected += '\0';
    expected +=
        "\"],\"hintLetters\":[\"1,0\"]}],\"completedLevels\":[\"Fruit_0\",\"DailyPuzzle_4\"]}";
    EXPECT_EQ(WriteSaveText(SmallSave()), expected);
}

TEST(SaveFile, WriterDoesNotEscape) {
    // A quote inside a string goes out as it is and breaks the text for a strict JSON parser, so
    // text that reaches the save has to be kept free of quotes beforehand.
    EXPECT_EQ(ConvertToJsonString(SaveValue::List{"a\"b", "c\\d", true, 0}),
              "[\"a\"b\",\"c\\d\",True,0]");
    EXPECT_EQ(ConvertToJsonString(SaveValue::Map{}), "{}");
}

TEST(SaveFile, ReadsParsedDocumentAndDropsBadBoards) {
    // Built as the lenient reader gives it (the round trip through the real reader is a
    // scene test, which links the services).
    nlohmann::json good = nlohmann::json::parse(R"({"wordBoardId":"Fruit_1","wordBoardSize":2,
        "nextHintIndex":1,"words":["AB","C"],"foundWords":[true,false],"tileStates":[1,1,2,0],
        "tileLetters":["A","B","C","\u0000"],"hintLetters":["1,0"]})");
    nlohmann::json root = {{"currentHints", 3},
                           {"activeCategory", "Fruit"},
                           {"activeLevelIndex", 1},
                           {"ActiveDailyPuzzleIndex", -1},
                           {"NextDailyPuzzleAt", "20261225"},
                           {"savedBoardStates", nlohmann::json::array()},
                           {"completedLevels", {"Fruit_0", "DailyPuzzle_4"}}};
    root["savedBoardStates"].push_back(good);
    // Each entry starts as a copy of the good board and gets one change below, so each rejection
    // can be tied to one cause.
    std::vector<std::pair<const char*, nlohmann::json>> damaged = {
        {"short tile states", good}, {"hint out of range", good}, {"size 0", good},
        {"unreadable hint", good},   {"tile state 5", good},
    };
    // Two states where a board of size 2 needs four.
    damaged[0].second["tileStates"] = {1, 1};
    // Word 7 does not exist, as the board has two words.
    damaged[1].second["hintLetters"] = {"7,0"};
    damaged[2].second["wordBoardSize"] = 0;
    damaged[3].second["hintLetters"] = {"x"};
    damaged[4].second["tileStates"] = {1, 1, 5, 0};
    for (auto& [why, node] : damaged) {
        // Gives each damaged board its own id, so none of them repeats the good board's "Fruit_1".
        node["wordBoardId"] = why;
        root["savedBoardStates"].push_back(node);
    }
    std::vector<std::string> problems;
    SaveData d = ReadSaveData(root, &problems);
    // One bad board costs just itself: the good board, the hints and the completed levels still
    // come through, with one problem reported for each board dropped.
    EXPECT_EQ(d, SmallSave());
    EXPECT_EQ(problems.size(), damaged.size());

    // Missing keys read as defaults; a document that is no object is a fresh save.
    SaveData empty = ReadSaveData(nlohmann::json::object());
    EXPECT_EQ(empty.currentHints, 0);
    // A missing index reads as 0, not as the -1 the sample save uses.
    EXPECT_EQ(empty.activeDailyPuzzleIndex, 0);
    EXPECT_TRUE(empty.savedBoardStates.empty());
    // Drops the five earlier reports, so the count below belongs to the next call alone.
    problems.clear();
    ReadSaveData(nlohmann::json::array(), &problems);
    EXPECT_EQ(problems.size(), 1u);
}

TEST(CategoryList, ReadsEntriesAndRefusesDamage) {
    // The second entry leaves out description and icon and is still accepted, so those two are
    // optional.
    auto ok = ParseCategoryList(
        R"([{"name":"Fruit","displayName":"Fruit","description":"3x3","icon":"fruit","levelCount":20},
            {"name":"Sea Life","displayName":"Sea Life","levelCount":2}])");
    ASSERT_TRUE(ok.error.empty()) << ok.error;
    ASSERT_EQ(ok.categories.size(), 2u);
    EXPECT_EQ(ok.categories[1].name, "Sea Life");
    EXPECT_EQ(ok.categories[0].levelCount, 20);

    // The underscore is refused because board ids use it both before the level number and in place
    // of a space, as in "Sea_Life_0". "DailyPuzzle" is refused because the daily boards use it as
    // their id prefix.
    const char* bad[] = {
        "",
        "{",
        "{}",
        "[1]",
        R"([{"name":"Fruit","levelCount":2}])",                           // no display name
        R"([{"name":"Fruit","displayName":"F","levelCount":-1}])",        // negative count
        R"([{"name":"Fruit","displayName":"F","levelCount":99999999}])",  // absurd count
        R"([{"name":"Fr_uit","displayName":"F","levelCount":2}])",        // "_" in the key
        R"([{"name":"DailyPuzzle","displayName":"F","levelCount":2}])",   // reserved name
        R"([{"name":"A","displayName":"A","levelCount":1},{"name":"A","displayName":"B","levelCount":1}])",
        R"([{"name":"A","displayName":"say \"hi\"","levelCount":1}])",  // a double quote
    };
    for (const char* text : bad) {
        auto r = ParseCategoryList(text);
        EXPECT_FALSE(r.error.empty()) << text;
        // One bad entry empties the whole list: with the repeated name "A", the valid first entry
        // is not returned either.
        EXPECT_TRUE(r.categories.empty()) << text;
    }

    auto daily = ParseDailyPool(R"({"displayName":"Daily Puzzle","icon":"daily","levelCount":40})");
    ASSERT_TRUE(daily.daily);
    // The text carries no name, so the parser fills in the fixed one that ids such as
    // "DailyPuzzle_4" start with.
    EXPECT_EQ(daily.daily->name, "DailyPuzzle");
    EXPECT_FALSE(ParseDailyPool("[]").daily);
}

TEST(IconSet, PixelArtWithPaletteAndErrors) {
    // A colour line ties a letter to an RGB value, and the rows up to "end" use those letters,
    // with "." for an empty pixel. "bad" uses X without a colour, and "ragged" has rows of two and
    // one pixels.
    auto r = ParseIconSet(
        "# two icons, the second broken\n"
        "icon dot\ncolor R ff0000\n.R\nR.\nend\n"
        "icon bad\ncolor G 00ff00\nGX\nend\n"
        "icon ragged\ncolor G 00ff00\nGG\nG\nend\n");
    // Must stop the test when the icon is missing, since the lookup with [] below would otherwise
    // add an empty one.
    ASSERT_EQ(r.icons.count("dot"), 1u);
    const IconArt& dot = r.icons["dot"];
    EXPECT_EQ(dot.width, 2);
    EXPECT_EQ(dot.height, 2);
    // Pixels run row by row, and a coloured one gets full alpha. This red looks the same as
    // RRGGBBAA and as AABBGGRR, so the value does not tell the channel order.
    EXPECT_EQ(dot.pixels, (std::vector<uint32_t>{0, 0xff0000ff, 0xff0000ff, 0}));
    EXPECT_EQ(r.icons.count("bad"), 0u);
    EXPECT_EQ(r.icons.count("ragged"), 0u);
    EXPECT_EQ(r.errors.size(), 2u);
}
