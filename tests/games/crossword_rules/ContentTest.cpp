// Every shipped crossword file, the section list and the clue bank, held to
// the rules the game and the constructor promise.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "games/crossword/rules/ClueBank.h"
#include "games/crossword/rules/CrosswordFile.h"
#include "games/crossword/rules/SectionList.h"

namespace crossword::test {
namespace {

// The paths listed in sections.json are joined straight onto this directory, so they must be
// relative to it.
const std::filesystem::path kContent = std::filesystem::path(TOVANI_SOURCE_DIR) / "content";

// Binary mode keeps carriage returns as they are in the file. The stream is not checked: a file
// that cannot be opened reads as empty text and fails later, in the parser or in a line count.
std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Empty pieces are kept, so n separators give n + 1 pieces and an empty text gives one. "1\t-\t"
// splits into "1", "-" and "", which lets the checks below tell an empty field from a missing one.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

SectionList Sections() {
    return ParseSectionList(Read(kContent / "Crossword" / "sections.json"));
}

TEST(CrosswordContent, TheSectionListNamesFourSectionsOfFifteenWithSafeIds) {
    SectionList list = Sections();
    // front() would be undefined on an empty list, but the streamed message is evaluated only when
    // the expectation fails, and then there is at least one problem.
    EXPECT_TRUE(list.problems.empty()) << list.problems.front();
    ASSERT_GE(list.sections.size(), 4u);
    std::set<int> sizes;
    for (const SectionInfo& s : list.sections) {
        EXPECT_TRUE(IsValidSectionId(s.uniqueId)) << s.uniqueId;
        EXPECT_EQ(s.uniqueId.find('"'), std::string::npos);
        EXPECT_EQ(s.uniqueId.find('\\'), std::string::npos);
        EXPECT_FALSE(s.displayName.empty());
        EXPECT_GE(s.crosswordFiles.size(), 15u) << s.uniqueId;
        for (const std::string& f : s.crosswordFiles)
            ASSERT_TRUE(std::filesystem::exists(kContent / f)) << f;
        // One puzzle per section, the first, is parsed here to learn its grid size.
        auto parsed = ParseCrosswordText(Read(kContent / s.crosswordFiles[0]), s.uniqueId, 0);
        ASSERT_TRUE(parsed.crossword) << parsed.error;
        sizes.insert(parsed.crossword->size);
    }
    EXPECT_TRUE(sizes.count(5));
    EXPECT_TRUE(sizes.count(7));
    EXPECT_TRUE(sizes.count(9));
    // The set is ordered, so its last element is the largest size. It cannot be empty here, since
    // the four or more sections asserted above each added one.
    EXPECT_GE(*sizes.rbegin(), 11);
}

// Checks one puzzle file line by line, apart from the reader.
void CheckFile(const std::string& name, const std::string& text,
               const std::set<std::string>& bank) {
    // Puts the file name on each failure below. A failed ASSERT leaves this function only, so the
    // caller still goes on to the next file.
    SCOPED_TRACE(name);
    // Only '\n' splits lines, so a carriage return would stay in field 11 and fail the digit
    // check.
    const std::vector<std::string> lines = Split(text, '\n');
    ASSERT_GE(lines.size(), 2u);
    const int n = std::stoi(lines[1]);
    ASSERT_GE(n, 3);
    // Name, size, n * n cell lines and the two clue counts: a 5 x 5 puzzle needs at least 2 + 25 +
    // 2 = 29 lines.
    ASSERT_GE(lines.size(), static_cast<size_t>(2 + n * n + 2));
    std::vector<std::string> grid(static_cast<size_t>(n), std::string(static_cast<size_t>(n), '#'));
    std::vector<std::vector<std::string>> fields;
    for (int i = 0; i < n * n; ++i) {
        auto f = Split(lines[static_cast<size_t>(2 + i)], '\t');
        ASSERT_EQ(f.size(), 12u) << "cell line " << i;
        // Field 3 is the letter, checked below, and fields 7 and 8 are not looked at. An empty
        // field passes this loop, as it has no characters to test.
        for (int k : {0, 1, 2, 4, 5, 6, 9, 10, 11})
            for (char ch : f[static_cast<size_t>(k)])
                ASSERT_TRUE(ch >= '0' && ch <= '9') << "cell line " << i << " field " << k;
        if (f[0] != "1") {
            ASSERT_EQ(f[3].size(), 1u);
            ASSERT_TRUE(f[3][0] >= 'A' && f[3][0] <= 'Z') << "cell line " << i;
            grid[static_cast<size_t>(i / n)][static_cast<size_t>(i % n)] = f[3][0];
        }
        fields.push_back(f);
    }
    // Symmetry, every run of three or more, and each cell's words as the blocks make them.
    auto white = [&](int r, int c) {
        // The bounds come first, so the walks below stop at the edge without indexing outside the
        // grid.
        return r >= 0 && c >= 0 && r < n && c < n &&
               grid[static_cast<size_t>(r)][static_cast<size_t>(c)] != '#';
    };
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            // Half-turn symmetry: in a 5 x 5 grid, (0,1) must match (4,3).
            ASSERT_EQ(white(r, c), white(n - 1 - r, n - 1 - c)) << "symmetry at " << r << "," << c;
            if (!white(r, c)) continue;
            // The walks go back to the start column of the across word and the start row of the
            // down word; the lengths are then counted forward from there.
            int ac = c, dr = r;
            while (white(r, ac - 1)) --ac;
            while (white(dr - 1, c)) --dr;
            int al = 0, dl = 0;
            while (white(r, ac + al)) ++al;
            while (white(dr + dl, c)) ++dl;
            EXPECT_GE(al, 3) << r << "," << c;
            EXPECT_GE(dl, 3) << r << "," << c;
            const auto& f = fields[static_cast<size_t>(r * n + c)];
            // Fields 4 to 6 hold the across word's start row, start column and length, and 9 to 11
            // the same for the down word. For (2,3) in a run over columns 1 to 4 of row 2, the
            // first three are 2, 1 and 4. Comparing as text also rejects forms such as "02".
            EXPECT_EQ(f[4], std::to_string(r));
            EXPECT_EQ(f[5], std::to_string(ac));
            EXPECT_EQ(f[6], std::to_string(al));
            EXPECT_EQ(f[9], std::to_string(dr));
            EXPECT_EQ(f[10], std::to_string(c));
            EXPECT_EQ(f[11], std::to_string(dl));
        }
    // Numbers in reading order, matching both clue lists.
    const std::vector<int> numbers = NumberGrid(grid);
    for (int i = 0; i < n * n; ++i) {
        const auto& f = fields[static_cast<size_t>(i)];
        EXPECT_EQ(f[1] == "1", numbers[static_cast<size_t>(i)] != 0) << "cell line " << i;
        if (f[1] == "1") {
            EXPECT_EQ(std::stoi(f[2]), numbers[static_cast<size_t>(i)]);
        }
    }
    // The direction is part of the key because an across and a down word can share a number, as 1
    // across and 1 down do.
    std::map<std::pair<int, bool>, std::string> answers;
    for (const GridWord& w : GridWords(grid))
        answers[{w.number, w.direction == Direction::Across}] = w.answer;
    // Index of the across count. It runs on through both lists: with n = 5 and ten across clues,
    // the count is at 27, the clues at 28 to 37 and the down count at 38.
    size_t at = static_cast<size_t>(2 + n * n);
    // Declared outside the direction loop, so an answer used once across and once down also counts
    // as a repeat.
    std::set<std::string> used;
    for (bool across : {true, false}) {
        const int count = std::stoi(lines[at++]);
        int listed = 0, last = 0;
        for (int i = 0; i < count; ++i, ++at) {
            auto f = Split(lines[at], '\t');
            ASSERT_EQ(f.size(), 3u);
            const int number = std::stoi(f[0]);
            EXPECT_GT(number, last) << "clue numbers in order";
            last = number;
            auto it = answers.find({number, across});
            ASSERT_NE(it, answers.end())
                << "clue " << number << (across ? "A" : "D") << " has no word";
            ++listed;
            std::string upper = it->second;
            // Grid answers are lower case and bank answers upper case. The arithmetic holds for a
            // to z only, which the letter check above ensures.
            for (char& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
            EXPECT_TRUE(bank.count(upper)) << upper << " is not in the clue bank";
            EXPECT_TRUE(used.insert(upper).second) << upper << " twice in one puzzle";
            EXPECT_FALSE(f[2].empty());
            EXPECT_FALSE(ClueGivesAwayAnswer(upper, f[2])) << upper << ": " << f[2];
        }
        int words = 0;
        for (auto& [k, v] : answers) words += k.second == across;
        // The listed numbers rise strictly and each has a word, so equal totals mean that no word
        // lacks a clue.
        EXPECT_EQ(listed, words);
    }
}

TEST(CrosswordContent, EveryPuzzleIsASymmetricCheckedGridOfBankAnswers) {
    const ClueBank bank = ParseClueBank(Read(kContent / "Crossword" / "clue_bank.tsv"));
    std::set<std::string> answers;
    for (const ClueEntry& e : bank.entries) answers.insert(e.answer);
    int files = 0;
    // The loop binds to a data member of the returned temporary, which keeps the whole temporary
    // alive until the loop ends.
    for (const SectionInfo& s : Sections().sections)
        for (const std::string& f : s.crosswordFiles) {
            CheckFile(f, Read(kContent / f), answers);
            ++files;
        }
    // Four sections of fifteen; without it, an empty section list would pass with nothing checked.
    EXPECT_GE(files, 60);
}

TEST(CrosswordContent, TheClueBankHasFifteenHundredFairCluesOfOurOwn) {
    const ClueBank bank = ParseClueBank(Read(kContent / "Crossword" / "clue_bank.tsv"));
    for (const std::string& p : bank.problems) ADD_FAILURE() << p;
    EXPECT_GE(bank.entries.size(), 1500u);
    // size() counts bytes, so a character outside ASCII uses up more than one of the sixty.
    for (const ClueEntry& e : bank.entries) EXPECT_LE(e.clue.size(), 60u) << e.answer;
}

TEST(CrosswordContent, ParsingEveryShippedPuzzleTakesWellUnderASecond) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const SectionInfo& s : Sections().sections)
        for (const std::string& f : s.crosswordFiles)
            texts.emplace_back(s.uniqueId, Read(kContent / f));
    // The files are already in memory, so the clock covers parsing and not disk reads.
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < texts.size(); ++i)
        ASSERT_TRUE(
            ParseCrosswordText(texts[i].second, texts[i].first, static_cast<int>(i)).crossword);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 0.25);
}

TEST(ClueBank, AClueMayNotGiveItsAnswerAway) {
    // Case is ignored and a match inside a longer word counts, as SHADE in "Lampshade". BAKED is
    // also given away by "baker's", which does not contain it.
    struct Case {
        const char* answer;
        const char* clue;
        bool givesAway;
    } cases[] = {{"CAT", "Feline pet", false},          {"CAT", "Cat's cousin", true},
                 {"CATS", "Bobcats, e.g.", true},       {"LATE", "Opposite of early", false},
                 {"SHADE", "Lampshade", true},          {"BAKED", "Used the oven for bread", false},
                 {"BAKED", "Like a baker's loaf", true}};
    for (const Case& c : cases)
        EXPECT_EQ(ClueGivesAwayAnswer(c.answer, c.clue), c.givesAway) << c.clue;
    // Only "Feline pet" is kept. The five problems are the second CAT, the lower-case answer, DOG
    // without a clue, EEL repeated in its own clue, and the line without a tab; the comment line
    // adds nothing.
    ClueBank bank = ParseClueBank(
        "# comment\nCAT\tFeline pet\nCAT\tMouser\nab\tlower\nDOG\t\nEEL\tEel\nNOTAB\n");
    EXPECT_EQ(bank.entries.size(), 1u);
    EXPECT_EQ(bank.problems.size(), 5u);
}

}  // namespace
}  // namespace crossword::test
