/*
 * Checks the crossword rules that outlive one sitting: time texts, level unlocking, saved and
 * completed puzzles, the walk to the next level, the save format and the icon. Most tests drive a
 * CrosswordProgress through Open, direct writes to the opened crossword, then SaveText or
 * RecordCompletion, and read its public maps. Loading tests pass the text to LoadText along with
 * the section list and a loader callback that supplies the puzzle for each saved key. Damaged
 * input is expected to cost the entry concerned and add to a problems list, while text that holds
 * no object at all fails the whole load.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/crossword/rules/CrosswordProgress.h"
#include "games/crossword/rules/CrosswordUtilities.h"
#include "tests/games/crossword_rules/Fixtures.h"

namespace crossword::test {
namespace {

// The empty section sits between two filled ones so that walking on must skip it. The ids and file
// counts matter elsewhere: "a" has three files, so its levels are 0 to 2 and its completed count
// is capped at 3.
std::vector<SectionInfo> Sections() {
    return {{"First", "a", {"f0", "f1", "f2"}}, {"Empty", "e", {}}, {"Second", "b", {"g0"}}};
}

// Every file of every section is the small fixture.
std::optional<Crossword> Loader(const SectionInfo& s, int level) {
    // A level outside the section yields no puzzle, which is how the saved key a_9 fails to load
    // in the bad-entries test.
    if (level < 0 || level >= static_cast<int>(s.crosswordFiles.size())) return std::nullopt;
    return Make(kSmall, s.uniqueId, level);
}

// Fractions are cut off, not rounded, so 59.9 stays "0:59". Hours appear once there are any: 3725
// is 1 h, 2 min and 5 s. Whole days drop out, so 86461 seconds reads "1:01", and negative or NaN
// input reads as zero.
TEST(CrosswordTime, TimeTexts) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{0.9f, "0:00"}, {5, "0:05"},       {59.9f, "0:59"},   {75, "1:15"},
                 {754, "12:34"}, {3600, "1:00:00"}, {3725, "1:02:05"}, {86400 + 61, "1:01"},
                 {-3, "0:00"},   {NAN, "0:00"}};
    for (const Case& c : cases) EXPECT_EQ(FormateCompleteTime(c.seconds), c.text) << c.seconds;
}

// Level indices start at 0, and a level is open while level < 6 + completed. With 9 completed,
// index 14 is below 15 and open; with 8 the bound is 14, so it is closed.
TEST(CrosswordProgress, SixLevelsOpenAtFirstAndEachFirstCompletionOpensOneMore) {
    struct Case {
        int level, completed;
        bool open;
    } cases[] = {{0, 0, true},  {5, 0, true}, {6, 0, false}, {6, 1, true},
                 {7, 1, false}, {7, 2, true}, {14, 9, true}, {14, 8, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsLevelUnlocked(c.level, c.completed), c.open) << c.level << " " << c.completed;

    CrosswordProgress p;
    Crossword c = Make(kSmall, "a", 0);
    c.timer = 90;
    p.Open(c);
    // Completing a puzzle drops its in-progress state and clears the active key, leaving just the
    // count and the best time.
    p.RecordCompletion(c);
    EXPECT_EQ(p.GetNumCompletedLevels("a"), 1);
    EXPECT_EQ(p.BestTime("a_0"), 90);
    EXPECT_FALSE(p.savedCrosswords.count("a_0"));
    EXPECT_EQ(p.savedActiveCrosswordKey, "");
    // Again, slower, equal, then faster: the count stays, only a smaller time replaces.
    for (float t : {120.f, 90.f, 60.f}) {
        c.timer = t;
        p.RecordCompletion(c);
    }
    EXPECT_EQ(p.GetNumCompletedLevels("a"), 1);
    EXPECT_EQ(p.BestTime("a_0"), 60);
    EXPECT_EQ(p.GetNumCompletedLevels("nothing"), 0);
}

TEST(CrosswordProgress, OpeningAKeyWithASavedStateGivesThatState) {
    CrosswordProgress p;
    auto first = p.Open(Make(kSmall, "a", 1));
    // The write goes through the handle Open returned, so it lands in the stored state itself; the
    // second Open must hand back that same state and ignore the fresh copy passed in.
    first->cells[0][0].setCharacter = u'c';
    EXPECT_EQ(p.savedActiveCrosswordKey, "a_1");
    auto again = p.Open(Make(kSmall, "a", 1));  // a fresh copy, as Next reads one
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->cells[0][0].setCharacter, u'c');
}

TEST(CrosswordProgress, NextWalksTheSectionsAndWrapsAtTheEnd) {
    const auto s = Sections();
    struct Case {
        // Pairs are section index, then level index. The last case starts from a level that its
        // empty section does not have and must still move on to the next filled section.
        LevelRef from, to;
    } cases[] = {{{0, 0}, {0, 1}},
                 {{0, 2}, {2, 0}},  // past the empty section
                 {{2, 0}, {0, 0}},  // the last file wraps to the first
                 {{1, 5}, {2, 0}}};
    for (const Case& c : cases) {
        auto next = NextLevel(s, c.from);
        ASSERT_TRUE(next);
        EXPECT_EQ(*next, c.to) << c.from.sectionIndex << "," << c.from.levelIndex;
    }
    // With no sections there is no level to return, so the result is empty.
    EXPECT_FALSE(NextLevel({}, {0, 0}));
}

TEST(CrosswordProgress, SaveTextIsTheDocumentedLineAndReadsBack) {
    CrosswordProgress p;
    auto c = p.Open(Make(kSmall, "a", 2));
    c->cells[0][0].setCharacter = u'c';
    c->cells[0][1].setCharacter = u'a';
    c->showIncorrect = true;
    c->timer = 12.5f;
    // Opening b_0 also makes it the active crossword, which is why the active key is set back to
    // a_2 below.
    p.Open(Make(kSmall, "b", 0));  // no letters: ""
    p.savedCompletedCount["a"] = 2;
    p.savedCompletedTimes["a_0"] = 3;
    p.savedActiveCrosswordKey = "a_2";
    const std::string text = p.SaveText();
    // The fingerprint depends on content and not on section or level, so one value serves both
    // entries.
    const std::string small = PuzzleFingerprint(Make(kSmall));
    // setCharacters is a flat list of row, column, letter triples for the filled cells:
    // "0,0,c,0,1,a" is c at (0,0) and a at (0,1).
    EXPECT_EQ(text,
              "{\"savedCrosswords\":[{\"key\":\"a_2\",\"showIncorrect\":true,\"timer\":12.5,"
              "\"completed\":false,\"sectionUniqueId\":\"a\",\"levelIndex\":2,\"setCharacters\":"
              "\"0,0,c,0,1,a\",\"puzzle\":\"" + small + "\"},{\"key\":\"b_0\",\"showIncorrect\":false,\"timer\":0.0,"
              "\"completed\":false,\"sectionUniqueId\":\"b\",\"levelIndex\":0,\"setCharacters\":"
              "\"\",\"puzzle\":\"" + small + "\"}],\"savedCompletedCount\":[{\"key\":\"a\",\"count\":2}],"
              "\"savedCompletedTimes\":[{\"key\":\"a_0\",\"time\":3.0}],"
              "\"savedActiveCrosswordKey\":\"a_2\"}");

    CrosswordProgress q;
    std::vector<std::string> problems;
    ASSERT_EQ(q.LoadText(text, Sections(), Loader, problems), LoadStatus::Loaded);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(q.SaveText(), text);
    EXPECT_EQ(q.savedCrosswords.at("a_2")->cells[0][1].setCharacter, u'a');
    EXPECT_EQ(q.savedCrosswords.at("b_0")->cells[0][0].setCharacter, 0);
}

TEST(CrosswordProgress, BadEntriesAreSkippedOneByOneAndTheRestLoads) {
    // a_1 names its puzzle, so its letters on a block or off the grid are
    // skipped one by one rather than taken as typed into another grid.
    const std::string text =
        "{\"savedCrosswords\":["
        "{\"key\":\"x_0\",\"sectionUniqueId\":\"x\",\"levelIndex\":0,\"setCharacters\":\"\"},"
        "{\"key\":\"a_9\",\"sectionUniqueId\":\"a\",\"levelIndex\":9,\"setCharacters\":\"\"},"
        "{\"key\":\"a_1\",\"sectionUniqueId\":\"a\",\"levelIndex\":1,\"timer\":-5,"
        "\"setCharacters\":\"0,0,c,1,1,z,9,9,q,0,2,7,0,1,A,2\",\"puzzle\":\"" +
        PuzzleFingerprint(Make(kSmall)) + "\"},"
        "{\"sectionUniqueId\":\"a\"}, 7],"
        "\"savedCompletedCount\":[{\"key\":\"a\",\"count\":99},{\"key\":\"b\"},"
        "{\"key\":\"gone\",\"count\":4}],"
        "\"savedCompletedTimes\":[{\"key\":\"a_0\",\"time\":\"fast\"},{\"key\":\"a_2\",\"time\":8}]"
        ","
        "\"savedActiveCrosswordKey\":\"x_0\"}";
    CrosswordProgress p;
    std::vector<std::string> problems;
    ASSERT_EQ(p.LoadText(text, Sections(), Loader, problems), LoadStatus::Loaded);
    // Only a_1 survives: x_0 names an unknown section, a_9 has no file, one entry lacks a key and
    // the last is a bare number.
    ASSERT_EQ(p.savedCrosswords.size(), 1u);
    const Crossword& c = *p.savedCrosswords.at("a_1");
    // A negative saved timer is replaced by 0 and does not cost the entry its letters.
    EXPECT_EQ(c.timer, 0);
    EXPECT_EQ(c.cells[0][0].setCharacter, u'c');
    // The text holds a capital A; letters are stored in lower case.
    EXPECT_EQ(c.cells[0][1].setCharacter, u'a');
    EXPECT_EQ(c.cells[1][1].setCharacter, 0);    // a block
    EXPECT_EQ(c.cells[0][2].setCharacter, 0);    // "7" is no letter
    EXPECT_EQ(p.GetNumCompletedLevels("a"), 3);  // clamped to the files there are
    // The section list has no "gone", so there is no file count to clamp to and the saved number
    // is kept as it is.
    EXPECT_EQ(p.GetNumCompletedLevels("gone"), 4);
    EXPECT_FALSE(p.savedCompletedTimes.count("a_0"));
    EXPECT_EQ(p.BestTime("a_2"), 8);
    EXPECT_EQ(p.savedActiveCrosswordKey, "");  // names no saved crossword
    // A lower bound, so the exact number of messages per bad entry stays open.
    EXPECT_GE(problems.size(), 7u);
}

// Letters go only onto the grid they were typed into. A save names its puzzle
// by fingerprint; a save from before that goes by the list of the puzzles it
// was made on, and where its key is not listed, by the grid's pattern. A save
// that does not match is set aside (kept in the file, logged) and the puzzle
// starts fresh.
TEST(CrosswordProgress, LettersSavedOnAnotherGridAreSetAsideAndThePuzzleStartsFresh) {
    const std::vector<std::string> other = {"DOG", "O#R", "GEM"};  // same pattern, new words
    const std::string smallPrint = PuzzleFingerprint(Make(kSmall));
    EXPECT_NE(PuzzleFingerprint(Make(other)), smallPrint);
    EXPECT_EQ(PuzzleFingerprint(Make(kSmall, "z", 7)), smallPrint);  // content, not place
    // An empty puzzle argument leaves the field out altogether, which gives the older form of save
    // without a fingerprint.
    auto entry = [](const std::string& letters, const std::string& puzzle) {
        std::string e = "{\"key\":\"a_0\",\"sectionUniqueId\":\"a\",\"levelIndex\":0,"
                        "\"timer\":40,\"setCharacters\":\"" + letters + "\"";
        if (!puzzle.empty()) e += ",\"puzzle\":\"" + puzzle + "\"";
        return e + "}";
    };
    // "earlier" is the fingerprint listed for a_0, or empty when the key is not listed. In the
    // "changed puzzle" row the list matches the current grid, yet the save is set aside, because
    // the fingerprint in the save itself takes precedence.
    struct Case {
        const char* name;
        std::string letters, puzzle, earlier;
        bool loads;
    } cases[] = {
        {"same puzzle", "0,0,c,2,2,w", smallPrint, "", true},
        {"changed puzzle", "0,0,c,2,2,w", PuzzleFingerprint(Make(other)), smallPrint, false},
        {"old save that fits the pattern", "0,0,c,2,2,w", "", "", true},
        {"old save with a letter on a block", "0,0,c,1,1,x", "", "", false},
        {"old save with a letter off the grid", "0,0,c,4,0,x", "", "", false},
        {"old save on a listed puzzle still shipped", "0,0,c,2,2,w", "", smallPrint, true},
        {"old save on a listed puzzle since replaced", "0,0,c,2,2,w", "",
         PuzzleFingerprint(Make(other)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = "{\"savedCrosswords\":[" + entry(c.letters, c.puzzle) +
                                 "],\"savedActiveCrosswordKey\":\"a_0\"}";
        CrosswordProgress p;
        // The list has to be in place before LoadText, which consults it while judging each entry.
        if (!c.earlier.empty()) p.earlierFingerprints["a_0"] = c.earlier;
        std::vector<std::string> problems;
        ASSERT_EQ(p.LoadText(text, Sections(), Loader, problems), LoadStatus::Loaded);
        if (c.loads) {
            ASSERT_TRUE(p.savedCrosswords.count("a_0"));
            EXPECT_EQ(p.savedCrosswords.at("a_0")->cells[0][0].setCharacter, u'c');
            EXPECT_EQ(p.savedCrosswords.at("a_0")->timer, 40);
            EXPECT_TRUE(p.setAsideCrosswords.empty());
            EXPECT_EQ(p.savedActiveCrosswordKey, "a_0");
            continue;
        }
        EXPECT_FALSE(p.savedCrosswords.count("a_0"));
        EXPECT_EQ(p.savedActiveCrosswordKey, "");
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems.front().find("set aside"), std::string::npos) << problems.front();
        // Opening it gives a clean grid and no old time.
        auto fresh = p.Open(Make(kSmall, "a", 0));
        EXPECT_EQ(fresh->cells[0][0].setCharacter, 0);
        EXPECT_EQ(fresh->timer, 0);
        // The old letters stay in the file through every later save and load.
        fresh->cells[2][2].setCharacter = u'w';
        const std::string saved = p.SaveText();
        EXPECT_NE(saved.find("\"setAsideCrosswords\":[{"), std::string::npos) << saved;
        // The fresh grid contributes just "2,2,w", so finding the full string shows that the
        // set-aside entry was written.
        EXPECT_NE(saved.find(c.letters), std::string::npos) << saved;
        CrosswordProgress q;
        q.earlierFingerprints = p.earlierFingerprints;
        std::vector<std::string> again;
        ASSERT_EQ(q.LoadText(saved, Sections(), Loader, again), LoadStatus::Loaded);
        EXPECT_EQ(q.setAsideCrosswords, p.setAsideCrosswords);
        EXPECT_EQ(q.savedCrosswords.at("a_0")->cells[2][2].setCharacter, u'w');
        EXPECT_EQ(q.SaveText(), saved);
    }
}

// A line is kept when it holds a key, a tab and 16 lower-case hex digits. Comments, blank lines, a
// trailing carriage return and a missing final newline are accepted silently. The three problems
// are the upper-case digits, the line without a tab and the empty key.
TEST(CrosswordProgress, TheEarlierPuzzleListKeepsWellFormedLinesOnly) {
    std::vector<std::string> problems;
    const auto list = ParseFingerprintList(
        "# comment\nmini_0\t8b7c5fa84a7ebe40\r\n\nnine_3\t8B7C5FA84A7EBE40\nbad line\n"
        "\t0123456789abcdef\neleven_1\t0123456789abcdef",
        problems);
    EXPECT_EQ(list, (std::map<std::string, std::string>{{"mini_0", "8b7c5fa84a7ebe40"},
                                                        {"eleven_1", "0123456789abcdef"}}));
    EXPECT_EQ(problems.size(), 3u);
}

TEST(CrosswordProgress, TextThatIsNoObjectIsCorruptAndKeepsNothing) {
    for (const char* text : {"", "{", "[1,2]", "null", "{\"savedCrosswords\":[", "\xff\xfe"}) {
        CrosswordProgress p;
        // Existing data is put in first to show that a corrupt load empties the object instead of
        // leaving old values behind.
        p.savedCompletedCount["a"] = 1;
        std::vector<std::string> problems;
        EXPECT_EQ(p.LoadText(text, Sections(), Loader, problems), LoadStatus::Corrupt) << text;
        EXPECT_TRUE(p.savedCompletedCount.empty());
        EXPECT_FALSE(problems.empty());
    }
}

// Large values are written out without an exponent, and infinity, which JSON cannot express,
// becomes 0.0.
TEST(CrosswordProgress, FloatsAlwaysCarryADecimalPoint) {
    EXPECT_EQ(FormatSaveFloat(3), "3.0");
    EXPECT_EQ(FormatSaveFloat(12.5f), "12.5");
    EXPECT_EQ(FormatSaveFloat(1234567.f), "1234567.0");
    EXPECT_EQ(FormatSaveFloat(INFINITY), "0.0");
}

TEST(CrosswordIcon, ThumbnailGeometryAndPixels) {
    CrosswordIconSettings s;
    // The sides add up as n squares, n - 1 grid lines of 2 and two borders of 2: for n = 10, 70 +
    // 18 + 4 = 92. The square size is what fits into 100, rounded down: (100 - 4 - 18) / 10 gives
    // 7. It does not go below 1, so from n = 40 the icon outgrows 100.
    struct Case {
        int n, block, side;
    } cases[] = {{10, 7, 92}, {5, 17, 97}, {1, 96, 100}, {40, 1, 122}, {64, 1, 194}};
    for (const Case& c : cases) {
        int block = 0, side = 0;
        CrosswordIconGeometry(c.n, s, block, side);
        EXPECT_EQ(block, c.block) << c.n;
        EXPECT_EQ(side, c.side) << c.n;
    }
    // 5 x 5 with a block at row 0, column 1: border, grid line, white and black squares.
    Crossword c = Make({"A#BCD", "EFGHI", "JKLMN", "OPQRS", "TUVWX"});
    CrosswordIcon icon = CreateCrosswordIcon(c, s);
    ASSERT_EQ(icon.side, 97);
    ASSERT_EQ(icon.pixels.size(), 97u * 97u);
    // Pixels are stored row by row, 97 to a row.
    auto px = [&](int x, int y) { return icon.pixels[static_cast<size_t>(y * 97 + x)]; };
    EXPECT_EQ(px(0, 50), s.borderLineColor);
    EXPECT_EQ(px(96, 96), s.borderLineColor);
    // Cell 0 covers x = 2 to 18, so the line starts at 19. The next cell starts at 2 + 19 = 21,
    // and adding 8 lands in its middle.
    EXPECT_EQ(px(2 + 17, 50), s.gridLineColor);                // first vertical line
    EXPECT_EQ(px(10, 10), s.normalCellColor);                  // cell (0,0)
    EXPECT_EQ(px(2 + 19 + 8, 10), s.blockCellColor);           // cell (0,1), row 0 at the top
    EXPECT_EQ(px(2 + 19 + 8, 2 + 19 + 8), s.normalCellColor);  // cell (1,1)
    s.includeBorder = s.includeGridLine = false;
    // Without border and lines, the five squares share the full 100, 20 pixels each.
    EXPECT_EQ(CreateCrosswordIcon(c, s).side, 100);
}

}  // namespace
}  // namespace crossword::test
