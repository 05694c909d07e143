// Every shipped Word Scramble file: the category list, the daily pool, the icons and each
// board file, checked with the rules the game and its save file depend on.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "games/wordscramble/rules/BoardBuilder.h"
#include "games/wordscramble/rules/CategoryList.h"
#include "games/wordscramble/rules/Progress.h"
#include "games/wordscramble/rules/TraceSolver.h"
#include "games/wordscramble/rules/WordBoard.h"

using namespace Hexloom::WordGame;
namespace fs = std::filesystem;

namespace {

const fs::path kContent = fs::path(TOVANI_SOURCE_DIR) / "content";

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The checks one board file must pass; failures name the file.
void CheckBoardFile(const std::string& id, int* sizeOut, size_t* wordsOut) {
    fs::path path = kContent / "WordGameBoardFiles" / (id + ".txt");
    ASSERT_TRUE(fs::exists(path)) << id;
    std::string text = Read(path);
    // The save file's writer does no escaping, and board files are split at "," and "_".
    EXPECT_EQ(text.find('"'), std::string::npos) << id;
    // Every byte is ASCII: a tile draws one byte, so a UTF-8 letter could not be shown.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        << id << ": a byte outside ASCII";
    std::string error;
    std::optional<WordBoard> board = ParseWordBoard(text, &error);
    ASSERT_TRUE(board) << id << ": " << error;
    EXPECT_EQ(board->id, id);
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 3) << id << ": exactly four fields";
    int n = board->size;
    ASSERT_EQ(board->wordTiles.size(), static_cast<size_t>(n * n)) << id;
    std::set<std::string> distinct(board->words.begin(), board->words.end());
    EXPECT_EQ(distinct.size(), board->words.size()) << id;
    size_t letters = 0;
    std::vector<char> cells;
    for (const WordTile& t : board->wordTiles) {
        cells.push_back(t.hasLetter ? t.letter : '\0');
        if (!t.hasLetter) continue;
        ++letters;
        EXPECT_TRUE(t.letter >= 'A' && t.letter <= 'Z') << id << ": tile letter " << t.letter;
    }
    size_t total = 0;
    for (const std::string& w : board->words) {
        EXPECT_LE(w.size(), kMaxWordLetters) << id << ": " << w << " does not fit a row";
        for (char c : w) EXPECT_TRUE(c >= 'A' && c <= 'Z') << id << ": " << w;
        total += w.size();
    }
    EXPECT_EQ(total, letters) << id << ": the words must cover the letter cells exactly";
    // An exact cover of the letters by traced paths of all words, not the per-word check...
    TraceSolver solver(n, cells, board->words);
    std::vector<std::vector<int>> cover = solver.Solve();
    ASSERT_FALSE(cover.empty()) << id << ": no way to trace all words";
    // ... and no order or path of tracing leaves the player stuck.
    EXPECT_TRUE(solver.NoDeadEnds()) << id;
    EXPECT_FALSE(BoardBuilder::AnyWordInLine(n, cells, board->words))
        << id << ": a word can be read off in a straight line";
    *sizeOut = n;
    *wordsOut = board->words.size();
}

}  // namespace

TEST(ShippedContent, CategoriesAndTheirBoards) {
    CategoryListResult list =
        ParseCategoryList(Read(kContent / "WordScramble" / "categories.json"));
    ASSERT_TRUE(list.error.empty()) << list.error;
    ASSERT_GE(list.categories.size(), 10u);
    IconSetResult icons = ParseIconSet(Read(kContent / "WordScramble" / "icons.txt"));
    EXPECT_TRUE(icons.errors.empty()) << icons.errors.front();
    for (const CategoryEntry& c : list.categories) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(c.levelCount, 20);
        EXPECT_EQ(icons.icons.count(c.icon), 1u) << c.icon;
        EXPECT_FALSE(c.description.empty());
        int previousSize = 0;
        size_t previousWords = 0;
        for (int i = 0; i < c.levelCount; ++i) {
            int n = 0;
            size_t words = 0;
            CheckBoardFile(FormatBoardId(c.name, i), &n, &words);
            // Levels grow: never a smaller board or fewer words than the level before.
            EXPECT_GE(n, previousSize) << i;
            EXPECT_GE(words, previousWords) << i;
            if (i == 0) {
                EXPECT_EQ(n, 3);
                EXPECT_EQ(words, 2u);
            }
            if (i == c.levelCount - 1) {
                EXPECT_EQ(n, 6);
                EXPECT_EQ(words, 6u);
            }
            previousSize = n;
            previousWords = words;
        }
    }
}

TEST(ShippedContent, DailyPool) {
    DailyPoolResult daily = ParseDailyPool(Read(kContent / "WordScramble" / "daily.json"));
    ASSERT_TRUE(daily.daily) << daily.error;
    // At least four months of daily puzzles before the schedule starts over.
    EXPECT_GE(daily.daily->levelCount, 120);
    IconSetResult icons = ParseIconSet(Read(kContent / "WordScramble" / "icons.txt"));
    EXPECT_EQ(icons.icons.count(daily.daily->icon), 1u);
    for (int i = 0; i < daily.daily->levelCount; ++i) {
        int n = 0;
        size_t words = 0;
        CheckBoardFile(FormatBoardId(kDailyPuzzleId, i), &n, &words);
    }
}

TEST(ShippedContent, NoStrayBoardFiles) {
    // Every board file belongs to a listed level, so none is shipped by mistake.
    std::set<std::string> expected;
    for (const CategoryEntry& c :
         ParseCategoryList(Read(kContent / "WordScramble" / "categories.json")).categories)
        for (int i = 0; i < c.levelCount; ++i) expected.insert(FormatBoardId(c.name, i) + ".txt");
    auto daily = ParseDailyPool(Read(kContent / "WordScramble" / "daily.json"));
    ASSERT_TRUE(daily.daily);
    for (int i = 0; i < daily.daily->levelCount; ++i)
        expected.insert(FormatBoardId(kDailyPuzzleId, i) + ".txt");
    for (const auto& entry : fs::directory_iterator(kContent / "WordGameBoardFiles"))
        EXPECT_EQ(expected.count(entry.path().filename().string()), 1u) << entry.path();
}

namespace {

// The words of every shipped board of a category (its levels, or the daily pool).
std::set<std::string> WordsOf(const std::string& category, int levelCount) {
    std::set<std::string> words;
    for (int i = 0; i < levelCount; ++i) {
        auto board = ParseWordBoard(
            Read(kContent / "WordGameBoardFiles" / (FormatBoardId(category, i) + ".txt")));
        if (board) words.insert(board->words.begin(), board->words.end());
    }
    return words;
}

}  // namespace

TEST(ShippedContent, EveryWordBelongsToItsCategoryAndIsSpelledOneWay) {
    // Words found under the wrong theme when the lists were reviewed: halves of
    // compound words (ROLLING pin, WATERING can, can OPENER), freshwater fish and
    // things that are not alive under Ocean Life, British names next to American ones.
    const std::map<std::string, std::set<std::string>> refused = {
        {"Kitchen", {"ROLLING", "OPENER", "BEAKER", "COOKER", "WATERING"}},
        {"Garden", {"WATERING", "ROLLING"}},
        {"Ocean", {"TROUT", "PIKE", "CARP", "PERCH", "ANCHOR", "SAILOR", "BOAT", "SHIP", "DIVER",
                   "ISLAND", "HARBOR", "BEACH", "SAND", "SHELL", "REEF", "WAVE", "TIDE"}},
        {"Fruit", {"TOMATO"}},
        {"Clothes", {"TRAINER", "PYJAMAS"}},
        {"Travel", {"LORRY", "SLEDGE"}},
    };
    // Spelling pairs (American first): a board set uses the American one only.
    const std::pair<const char*, const char*> spellings[] = {
        {"GRAY", "GREY"}, {"COLOR", "COLOUR"}, {"HARBOR", "HARBOUR"}, {"PAJAMAS", "PYJAMAS"},
        {"MOLD", "MOULD"}, {"PLOW", "PLOUGH"}, {"ARMOR", "ARMOUR"}, {"CENTER", "CENTRE"}};
    CategoryListResult list =
        ParseCategoryList(Read(kContent / "WordScramble" / "categories.json"));
    auto daily = ParseDailyPool(Read(kContent / "WordScramble" / "daily.json"));
    ASSERT_TRUE(daily.daily);
    std::vector<CategoryEntry> all = list.categories;
    all.push_back(*daily.daily);
    std::set<std::string> everyWord;
    for (const CategoryEntry& c : all) {
        const std::set<std::string> words = WordsOf(c.name, c.levelCount);
        ASSERT_FALSE(words.empty()) << c.name;
        everyWord.insert(words.begin(), words.end());
        if (auto it = refused.find(c.name); it != refused.end())
            for (const std::string& w : it->second)
                EXPECT_FALSE(words.count(w)) << w << " does not belong under " << c.name;
    }
    for (const auto& [american, british] : spellings)
        EXPECT_FALSE(everyWord.count(british)) << british << ": the game spells it " << american;
}
