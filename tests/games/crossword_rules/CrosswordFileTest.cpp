/*
 * Feeds puzzle text to ParseCrosswordText and checks the cells, clues and refusals that come back,
 * then checks numbering and word order on the small fixture grid. The text is built by hand, or by
 * WriteCrosswordText for the round trip. Each parse yields a crossword or an error, and the tests
 * make sure of the crossword before they look inside it. A cell line has twelve tab-separated
 * fields, with zero-based positions and words given as a start and a length, which the reader
 * turns into start and end positions.
 */
#include <gtest/gtest.h>

#include "games/crossword/rules/CrosswordFile.h"
#include "tests/games/crossword_rules/Fixtures.h"

namespace crossword::test {
namespace {

// A 5 x 5 file of white cells with one cell line replaced; the words of every
// other cell are whole rows and columns.
std::string FileWithLine(int row, int col, const std::string& line, int n = 5) {
    std::string text = "name\n" + std::to_string(n) + "\n";
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            // A row and column outside the grid, such as (-1, -1), match no cell and leave the
            // file whole.
            if (r == row && c == col) {
                text += line + "\n";
                continue;
            }
            // For (2,3) in a 5 x 5 grid this gives an across word from (2,0) and a down word from
            // (0,3), both of length 5. The x fields are 7 and 8, which need not be numbers.
            text += "0\t0\t0\tA\t" + std::to_string(r) + "\t0\t" + std::to_string(n) +
                    "\tx\tx\t0\t" + std::to_string(c) + "\t" + std::to_string(n) + "\n";
        }
    // The clues use number 1 although no cell is flagged as numbered; the reader is expected to
    // accept that.
    return text + "1\n1\t-\tAcross clue\n1\n1\t-\tDown clue\n";
}

TEST(CrosswordFile, TheCellLineOfTwelveFieldsGivesTheCellsWordsAndIgnoresSevenAndEight) {
    // Row 3, column 4 of a 9 x 9 grid: across (3,4)-(3,8), down (3,4)-(4,4).
    std::string text = "Example\n9\n";
    // The block lines give (0,0) as the start of their words wherever they stand, so this text
    // parses only if a block's word fields are not held to its own position.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            text += (r == 3 && c == 4) ? "0\t1\t12\tQ\t3\t4\t5\tx\ty\t3\t4\t2\n"
                                       : "1\t0\t0\t-\t0\t0\t1\t0\t0\t0\t0\t1\n";
    text += "0\n0\n";
    // The words of (3,4) cross block cells here; the reader refuses that, so
    // the neighbours on its words are made white with matching words.
    auto set = [&](int r, int c, const std::string& line) {
        size_t at = 0;
        // Skips the two header lines and the cells before (r,c): for (3,5) that is 2 + 27 + 5 = 34
        // line ends. The replacement leaves the newline in place, so later calls still count
        // correctly.
        for (int i = 0; i < 2 + r * 9 + c; ++i) at = text.find('\n', at) + 1;
        size_t end = text.find('\n', at);
        text.replace(at, end - at, line);
    };
    // These cells share the across word from (3,4) of length 5, and each is a down word of one
    // cell. Then (4,4) ends the two-cell down word and is an across word of its own.
    for (int c = 5; c <= 8; ++c)
        set(3, c, "0\t0\t0\tA\t3\t4\t5\t0\t0\t3\t" + std::to_string(c) + "\t1");
    set(4, 4, "0\t0\t0\tA\t4\t4\t1\t0\t0\t3\t4\t2");
    ParseResult parsed = ParseCrosswordText(text, "S", 2);
    ASSERT_TRUE(parsed.crossword) << parsed.error;
    const Crossword& c = *parsed.crossword;
    const CrosswordCell& cell = c.cells[3][4];
    EXPECT_FALSE(cell.isBlock);
    EXPECT_TRUE(cell.isNumbered);
    EXPECT_EQ(cell.number, 12);
    // The file has Q; letters are kept in lower case.
    EXPECT_EQ(cell.correctCharacter, u'q');
    EXPECT_EQ(cell.setCharacter, 0);
    EXPECT_EQ(cell.thisPos, (Pos{3, 4}));
    EXPECT_EQ(cell.acrossStartPos, (Pos{3, 4}));
    // The end is start + length - 1: column 4 + 5 - 1 = 8 here, and row 3 + 2 - 1 = 4 for the down
    // word.
    EXPECT_EQ(cell.acrossEndPos, (Pos{3, 8}));
    EXPECT_EQ(cell.downStartPos, (Pos{3, 4}));
    EXPECT_EQ(cell.downEndPos, (Pos{4, 4}));
    EXPECT_EQ(CrosswordKey(c), "S_2");
    EXPECT_FALSE(c.showIncorrect);
    EXPECT_FALSE(c.completed);
    EXPECT_EQ(c.timer, 0);
    // Not numbered: field 2 is not read.
    EXPECT_EQ(c.cells[0][0].number, 0);
}

TEST(CrosswordFile, WrittenPuzzlesReadBackWithNumbersCluesAndCarriageReturns) {
    FilledGrid g{"Small",
                 kSmall,
                 {{1, "Feline pet"}, {3, "Bend at the waist"}},
                 {{1, "Taxi"}, {2, "Pull a car"}}};
    std::string text = WriteCrosswordText(g);
    std::string crlf;
    for (char ch : text) {
        // Turns each line end into "\r\n". The name and the clue texts stand last on their lines,
        // so a carriage return left behind would show in the comparisons below.
        if (ch == '\n') crlf += '\r';
        crlf += ch;
    }
    ParseResult parsed = ParseCrosswordText(crlf, "s", 0);
    ASSERT_TRUE(parsed.crossword) << parsed.error;
    const Crossword& c = *parsed.crossword;
    EXPECT_EQ(c.name, "Small");
    ASSERT_EQ(c.acrossClues.size(), 2u);
    ASSERT_EQ(c.downClues.size(), 2u);
    EXPECT_EQ(c.acrossClues[1].number, 3);
    EXPECT_EQ(c.acrossClues[1].clue, "Bend at the waist");
    EXPECT_EQ(c.downClues[1].number, 2);
    EXPECT_TRUE(c.cells[1][1].isBlock);
    EXPECT_EQ(c.cells[0][2].number, 2);
    EXPECT_EQ(c.cells[0][1].downStartPos, c.cells[0][1].downEndPos);  // a one-cell down word
    // W is the last letter of TOW, which starts at the top right corner.
    EXPECT_EQ(c.cells[2][2].downStartPos, (Pos{0, 2}));
}

TEST(CrosswordFile, DamagedFilesAreRefusedWithAReasonNeverRead) {
    const std::string good = FileWithLine(-1, -1, "");
    // The unchanged file must parse, or the refusals below could have some other cause than the
    // damage.
    ASSERT_TRUE(ParseCrosswordText(good, "s", 0).crossword)
        << ParseCrosswordText(good, "s", 0).error;
    // Most cell cases put one bad line into the good file. An across word from column 0 with
    // length 9 would end at column 8 of a grid whose last column is 4, and a word in row 1 cannot
    // pass through (2,2).
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"size zero", "name\n0\n0\n0\n"},
        {"size not a number", "name\nfive\n"},
        {"negative size", "name\n-3\n"},
        {"huge size", "name\n100000\n"},
        {"cell lines missing", good.substr(0, good.find("\n", 40))},
        {"fewer than twelve fields", FileWithLine(2, 2, "0\t0\t0\tA\t2\t0\t5\tx\tx\t0\t2")},
        {"position not a number", FileWithLine(2, 2, "0\t0\t0\tA\t2\tzero\t5\tx\tx\t0\t2\t5")},
        {"across word past the edge", FileWithLine(2, 2, "0\t0\t0\tA\t2\t0\t9\tx\tx\t0\t2\t5")},
        {"down word above the grid", FileWithLine(2, 2, "0\t0\t0\tA\t2\t0\t5\tx\tx\t-1\t2\t5")},
        {"word not through its cell", FileWithLine(2, 2, "0\t0\t0\tA\t1\t0\t5\tx\tx\t0\t2\t5")},
        {"zero length word", FileWithLine(2, 2, "0\t0\t0\tA\t2\t2\t0\tx\tx\t0\t2\t5")},
        {"word over a block", FileWithLine(2, 0, "1\t0\t0\t-\t2\t0\t1\tx\tx\t0\t0\t1")},
        {"white cell without a letter", FileWithLine(2, 2, "0\t0\t0\t\t2\t0\t5\tx\tx\t0\t2\t5")},
        {"numbered without a number", FileWithLine(0, 0, "0\t1\t\tA\t0\t0\t5\tx\tx\t0\t0\t5")},
        {"clue count missing", good.substr(0, good.rfind("1\n1\t-\tAcross"))},
        {"clue count past the end", good.substr(0, good.find("1\t-\tAcross")) + "7\n1\t-\tA\n"},
        {"clue line without text field",
         good.substr(0, good.rfind("1\n1\t-\tDown")) + "1\n1\tDown\n"},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseCrosswordText(c.text, "s", 0);
        EXPECT_FALSE(r.crossword) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
    }
}

TEST(CrosswordFile, NumberingFollowsReadingOrderOverWordsOfTwoOrMore) {
    const std::vector<int> numbers = NumberGrid(kSmall);
    // C starts CAT and CAB and takes 1, T starts TOW and takes 2, B starts BOW and takes 3. A in
    // row 1 gets none: its across run is one cell and its down word began above.
    EXPECT_EQ(numbers, (std::vector<int>{1, 0, 2, 0, 0, 0, 3, 0, 0}));
    std::vector<std::string> answers;
    for (const GridWord& w : GridWords(kSmall)) answers.push_back(w.answer);
    // Across words come first, then down words, each group in number order.
    EXPECT_EQ(answers, (std::vector<std::string>{"cat", "bow", "cab", "tow"}));
}

}  // namespace
}  // namespace crossword::test
