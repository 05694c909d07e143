// Lines, snapping, word drawing and the stored level progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/wordsearch/rules/WordSearchRules.h"

namespace wordsearch {
namespace {

// Checks the rules of the word search against tables of literal values: a line matched to word
// ends, a pointer position snapped to a cell, words drawn with a seeded random source, and the
// stored level number clamped and moved on. A cell is one integer, row times width plus column, so
// on a width of 10 cell 30 is row 3, column 0. Drawing a line changes which words count as found,
// so the tests that share these two words build a fresh list for each case.
WordList TwoWords() {
    // CAT from 0 to 2, DOG from 10 down to 30 on a 10 x 10 grid.
    return WordList({{"CAT", false, 0, 2}, {"DOG", false, 10, 30}});
}

TEST(WordList, ALineFindsTheWordWhoseEndsItJoinsEitherWayRound) {
    struct Case {
        int s, e;
        std::vector<int> joined;
    };
    // In the last case 10 is the start of DOG and 2 the end of CAT: both cells are word ends, but
    // no single word owns the pair.
    const Case cases[] = {
        {0, 2, {0}},                // first to last letter
        {2, 0, {0}},                // last to first: backwards counts too
        {30, 10, {1}}, {0, 1, {}},  // stops short
        {0, 3, {}},                 // overshoots
        {2, 2, {}},                 // a single cell
        {10, 2, {}},                // one end of each word
    };
    for (const Case& c : cases) {
        WordList list = TwoWords();
        EXPECT_EQ(list.drewNewLine(c.s, c.e, false), c.joined) << c.s << "-" << c.e;
        EXPECT_EQ(list.FoundCount(), static_cast<int>(c.joined.size()));
    }
}

TEST(WordList, UndoMarksTheWordNotFoundAndTheLastWordEndsTheLevel) {
    WordList list = TwoWords();
    list.drewNewLine(0, 2, false);
    EXPECT_FALSE(list.done());
    // With true as the third argument the same ends, here reversed, return index 0 again and take
    // its found mark away.
    EXPECT_EQ(list.drewNewLine(2, 0, true), std::vector<int>{0});
    EXPECT_FALSE(list.words()[0].found);
    list.drewNewLine(0, 2, false);
    list.drewNewLine(10, 30, false);
    EXPECT_TRUE(list.done());
    // Once done, further lines change nothing.
    EXPECT_TRUE(list.drewNewLine(0, 2, false).empty());
    EXPECT_TRUE(list.done());
}

TEST(WordList, TwoWordsWithTheSameEndsAreFoundTogether) {
    // RATS is STAR read backwards, so both lie on the same four cells with their ends swapped, and
    // one line returns both indices.
    WordList list({{"STAR", false, 0, 3}, {"RATS", false, 3, 0}});
    EXPECT_EQ(list.drewNewLine(0, 3, false), (std::vector<int>{0, 1}));
    EXPECT_TRUE(list.done());
}

TEST(SnapLineEnd, TheLineSnapsToTheNearestOfEightDirections) {
    struct Case {
        float column, row;
        int end;
        const char* why;
    };
    // From cell 44 (column 4, row 4) of a 10 x 10 grid.
    const Case cases[] = {
        {4.2f, 4.1f, 44, "too short: the start itself"},
        {7.f, 4.3f, 47, "right, a little low"},
        {1.f, 3.6f, 41, "left"},
        {4.4f, 0.f, 4, "up"},
        {4.f, 9.f, 94, "down"},
        {6.8f, 7.2f, 77, "down-right"},
        {2.1f, 6.f, 62, "down-left"},
        {6.f, 2.2f, 26, "up-right"},
        {1.f, 1.f, 11, "up-left"},
        {20.f, 4.f, 49, "far outside: stops at the edge"},
        {4.f, -9.f, 4, "far above: stops at the top row"},
        {-5.f, -5.f, 0, "far up-left: the corner"},
        {6.6f, 5.8f, 66, "between right and down-right: the diagonal wins at 35 degrees"},
    };
    // The last case lies 2.6 columns right and 1.8 rows down of the start, past the 22.5 degrees
    // halfway between right and the diagonal; 66 is two diagonal steps from 44.
    for (const Case& c : cases) EXPECT_EQ(SnapLineEnd(10, 44, c.column, c.row), c.end) << c.why;
}

TEST(SnapLineEnd, ABadStartStaysPut) {
    EXPECT_EQ(SnapLineEnd(10, -1, 3, 3), -1);
    EXPECT_EQ(SnapLineEnd(10, 100, 3, 3), 100);
    EXPECT_EQ(SnapLineEnd(0, 0, 3, 3), 0);
}

TEST(DrawWords, OnlyWordsThatFitTheGridAreDrawn) {
    const std::vector<std::string> list = {"CAT",       "HORSE", "EIGHTLET", "ZEBRA",
                                           "ELEPHANTS", "DOG",   "OWL",      "MOOSE"};
    // Six of the eight words have fewer than 8 letters, so asking for six leaves none to spare,
    // whichever order a seed gives.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        tovani::base::RandomRange random(seed);
        const auto drawn = DrawWords(list, 6, 8, false, random);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->size(), 6u);
        for (const std::string& w : *drawn) EXPECT_LT(w.size(), 8u) << w;
    }
    tovani::base::RandomRange random(3);
    // With true, a word of exactly 8 letters is allowed too: EIGHTLET makes the seventh, while
    // ELEPHANTS with 9 stays out.
    const auto withSame = DrawWords(list, 7, 8, true, random);
    ASSERT_TRUE(withSame);
    for (const std::string& w : *withSame) EXPECT_LE(w.size(), 8u);
}

TEST(DrawWords, AListThatRunsOutGivesNothing) {
    tovani::base::RandomRange random(1);
    // Only CAT and DOG fit, and a short list is not returned. Asking for zero words succeeds with
    // an empty list, which is a different answer from no result.
    EXPECT_FALSE(DrawWords({"CAT", "DOG", "ELEPHANTS"}, 3, 8, false, random));
    EXPECT_FALSE(DrawWords({}, 1, 8, false, random));
    const auto none = DrawWords({"CAT"}, 0, 8, false, random);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST(LevelProgress, KeysAndClampedStoredValues) {
    EXPECT_EQ(keys::LevelKey(0), "0Word Search Level");
    EXPECT_EQ(keys::LevelKey(12), "12Word Search Level");

    struct Level {
        int stored, count, level;
    };
    // Levels run from 0 to count minus 1, so of 5 levels a stored 5 or 999 becomes 4. A count of 0
    // gives -1.
    const Level levels[] = {{0, 5, 0},   {3, 5, 3},  {4, 5, 4}, {5, 5, 4},
                            {999, 5, 4}, {-7, 5, 0}, {2, 0, -1}};
    for (const Level& l : levels)
        EXPECT_EQ(ClampLevel(l.stored, l.count), l.level) << l.stored << " of " << l.count;

    struct Start {
        int stored, categories, start;
    };
    // The stored category counts from one and is not clamped: of 10, a stored 1 starts index 0,
    // while 0, 11 and -3 start none.
    const Start starts[] = {{0, 10, -1}, {1, 10, 0}, {10, 10, 9}, {11, 10, -1}, {-3, 10, -1}};
    for (const Start& s : starts)
        EXPECT_EQ(CategoryToStart(s.stored, s.categories), s.start) << s.stored;
}

TEST(LevelProgress, TheLastPuzzleLeavesTheKeyAndGoesBackToTheList) {
    EXPECT_EQ(EndLevel(0, 3).nextLevel, 1);
    EXPECT_FALSE(EndLevel(0, 3).backToMenu);
    EXPECT_EQ(EndLevel(1, 3).nextLevel, 2);
    EXPECT_EQ(EndLevel(2, 3).nextLevel, 2);
    EXPECT_TRUE(EndLevel(2, 3).backToMenu);
    EXPECT_TRUE(EndLevel(0, 1).backToMenu);
}

}  // namespace
}  // namespace wordsearch
