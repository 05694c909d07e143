// Every shipped crossword file, the section list and the clue bank, held to
// the rules the game and the constructor promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

// Reads the crossword content out of the source tree and tests it as data, without starting the
// game. CheckFile takes a puzzle file apart with its own splitting instead of ParseCrosswordText,
// and hands back the grid and the answer and clue pairs. AllPuzzles runs that check over the files
// of the section list once per process and keeps the result, which the tests that look across
// puzzles share. Failures found by CheckFile are therefore reported under whichever test asks for
// AllPuzzles first. The last test needs no content: it feeds small literals to the clue rules and
// the bank parser.
const std::filesystem::path kContent = std::filesystem::path(TOVANI_SOURCE_DIR) / "content";

// Binary mode keeps the bytes as they are on disk, so a carriage return would stay at the end of a
// line and fail CheckFile's digit test on the last cell field. A file that cannot be opened reads
// as an empty string.
std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Empty fields are kept: two separators in a row give an empty string between them, a trailing
// separator gives one at the end, and empty input gives a single empty field. The exact field
// counts asserted in CheckFile, 12 for a cell and 3 for a clue, depend on this.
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

TEST(CrosswordContent, TheSectionListKeepsTheFourSizesOfFifteenWithSafeIds) {
    SectionList list = Sections();
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(list.problems.empty()) << list.problems.front();
    ASSERT_GE(list.sections.size(), 4u);
    std::set<int> sizes;
    for (const SectionInfo& s : list.sections) {
        EXPECT_TRUE(IsValidSectionId(s.uniqueId)) << s.uniqueId;
        // Ids go into the save's JSON, alone and inside keys such as mini_0, where a quote or a
        // backslash would need escaping.
        EXPECT_EQ(s.uniqueId.find('"'), std::string::npos);
        EXPECT_EQ(s.uniqueId.find('\\'), std::string::npos);
        EXPECT_FALSE(s.displayName.empty());
        // The sections older saves refer to keep their fifteen levels.
        const std::set<std::string> kept = {"mini", "seven", "nine", "eleven"};
        if (kept.count(s.uniqueId))
            EXPECT_EQ(s.crosswordFiles.size(), 15u) << s.uniqueId;
        else
            EXPECT_GE(s.crosswordFiles.size(), 6u) << s.uniqueId;
        for (const std::string& f : s.crosswordFiles)
            ASSERT_TRUE(std::filesystem::exists(kContent / f)) << f;
        // One file is enough to learn the section's grid size here; the remaining files are read
        // by AllPuzzles.
        auto parsed = ParseCrosswordText(Read(kContent / s.crosswordFiles[0]), s.uniqueId, 0);
        ASSERT_TRUE(parsed.crossword) << parsed.error;
        sizes.insert(parsed.crossword->size);
    }
    EXPECT_TRUE(sizes.count(5));
    EXPECT_TRUE(sizes.count(7));
    EXPECT_TRUE(sizes.count(9));
    // The set is ordered, so its last element is the largest size found.
    EXPECT_GE(*sizes.rbegin(), 11);
}

// Checks one puzzle file line by line, apart from the reader.
// What a checked puzzle holds, for the rules that look across puzzles.
struct Checked {
    std::vector<std::string> grid;  // '#' block, else the letter
    std::vector<std::pair<std::string, std::string>> entries;  // answer, clue shown
};

// The ASSERT macros return from this function alone, which is why it is void and fills an out
// parameter. After a fatal failure the caller carries on with the next file, and `out` keeps an
// empty grid and whatever entries were added before the stop.
void CheckFile(const std::string& name, const std::string& text,
               const std::set<std::string>& bank, Checked& out) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = Split(text, '\n');
    ASSERT_GE(lines.size(), 2u);
    const int n = std::stoi(lines[1]);
    ASSERT_GE(n, 3);
    // The shortest possible file has two header lines, n * n cell lines and the two clue counts:
    // 29 lines for a 5 x 5 grid. This must hold before the cell lines are indexed below.
    ASSERT_GE(lines.size(), static_cast<size_t>(2 + n * n + 2));
    // The grid starts as all blocks, so the loop below writes just the white cells.
    std::vector<std::string> grid(static_cast<size_t>(n), std::string(static_cast<size_t>(n), '#'));
    std::vector<std::vector<std::string>> fields;
    for (int i = 0; i < n * n; ++i) {
        auto f = Split(lines[static_cast<size_t>(2 + i)], '\t');
        ASSERT_EQ(f.size(), 12u) << "cell line " << i;
        // These fields must be plain digits: 0 is the block flag, 1 says whether the cell has a
        // number and 2 is that number, 4 to 6 are the across word's row, first column and length,
        // and 9 to 11 the down word's first row, column and length. Field 3 is the letter, and
        // fields 7 and 8 are not looked at.
        for (int k : {0, 1, 2, 4, 5, 6, 9, 10, 11})
            for (char ch : f[static_cast<size_t>(k)])
                ASSERT_TRUE(ch >= '0' && ch <= '9') << "cell line " << i << " field " << k;
        // Cell lines run row by row, so line i belongs to row i / n and column i % n: in a 5 x 5
        // grid, i = 7 is row 1, column 2. A block's letter field is not checked.
        if (f[0] != "1") {
            ASSERT_EQ(f[3].size(), 1u);
            ASSERT_TRUE(f[3][0] >= 'A' && f[3][0] <= 'Z') << "cell line " << i;
            grid[static_cast<size_t>(i / n)][static_cast<size_t>(i % n)] = f[3][0];
        }
        fields.push_back(f);
    }
    // Symmetry, every run of three or more, and each cell's words as the blocks make them.
    auto white = [&](int r, int c) {
        // The bounds are tested before the grid is indexed, and a cell outside it counts as not
        // white. The walks below rely on this to stop at the edges.
        return r >= 0 && c >= 0 && r < n && c < n &&
               grid[static_cast<size_t>(r)][static_cast<size_t>(c)] != '#';
    };
    // Symmetry here means a half turn: in a 7 x 7 grid the cell at 0,2 must match the one at 6,4.
    // The first mismatch ends the check of this file.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            // Minis take every shape there is, so only larger grids are symmetric.
            if (n > 5)
                ASSERT_EQ(white(r, c), white(n - 1 - r, n - 1 - c))
                    << "symmetry at " << r << "," << c;
            if (!white(r, c)) continue;
            // Walk back from this cell to the first column of its across word and the first row of
            // its down word.
            int ac = c, dr = r;
            while (white(r, ac - 1)) --ac;
            while (white(dr - 1, c)) --dr;
            // Lengths are counted from those starts, not from the cell. In the row #CAT#, the cell
            // at column 2 walks back to column 1 and counts 3, so its fields 5 and 6 must be 1 and
            // 3, the same as for the other two letters.
            int al = 0, dl = 0;
            while (white(r, ac + al)) ++al;
            while (white(dr + dl, c)) ++dl;
            // Both lengths are required of a white cell, so no letter stands in just one word.
            EXPECT_GE(al, 3) << r << "," << c;
            EXPECT_GE(dl, 3) << r << "," << c;
            const auto& f = fields[static_cast<size_t>(r * n + c)];
            // The fields are compared as text, so a padded number such as 03 fails too.
            EXPECT_EQ(f[4], std::to_string(r));
            EXPECT_EQ(f[5], std::to_string(ac));
            EXPECT_EQ(f[6], std::to_string(al));
            EXPECT_EQ(f[9], std::to_string(dr));
            EXPECT_EQ(f[10], std::to_string(c));
            EXPECT_EQ(f[11], std::to_string(dl));
        }
    // Numbers in reading order, matching both clue lists.
    const std::vector<int> numbers = NumberGrid(grid);
    // NumberGrid gives 0 for a cell without a number. The flag is compared in both directions: a
    // missing number fails as well as an extra one.
    for (int i = 0; i < n * n; ++i) {
        const auto& f = fields[static_cast<size_t>(i)];
        EXPECT_EQ(f[1] == "1", numbers[static_cast<size_t>(i)] != 0) << "cell line " << i;
        if (f[1] == "1") {
            EXPECT_EQ(std::stoi(f[2]), numbers[static_cast<size_t>(i)]);
        }
    }
    // The direction is part of the key because an across and a down word that start in the same
    // cell share a number.
    std::map<std::pair<int, bool>, std::string> answers;
    for (const GridWord& w : GridWords(grid))
        answers[{w.number, w.direction == Direction::Across}] = w.answer;
    // `at` is the next unread line. It starts just past the cells, at index 27 for a 5 x 5 grid,
    // and moves through the across count and clues, then the down count and clues.
    size_t at = static_cast<size_t>(2 + n * n);
    // Declared outside the direction loop, so an answer used across may not come back down in the
    // same puzzle.
    std::set<std::string> used;
    for (bool across : {true, false}) {
        const int count = std::stoi(lines[at++]);
        // Starting `last` at 0 makes the first number at least 1, and the strict comparison below
        // rules out a number listed twice.
        int listed = 0, last = 0;
        for (int i = 0; i < count; ++i, ++at) {
            auto f = Split(lines[at], '\t');
            ASSERT_EQ(f.size(), 3u);
            const int number = std::stoi(f[0]);
            EXPECT_GT(number, last) << "clue numbers in order";
            last = number;
            // A clue with no word ends the check, since the iterator is read just below.
            auto it = answers.find({number, across});
            ASSERT_NE(it, answers.end())
                << "clue " << number << (across ? "A" : "D") << " has no word";
            ++listed;
            // GridWords gives its answers in lower case while the bank holds capitals: 'c' - 'a' +
            // 'A' is 'C'.
            std::string upper = it->second;
            for (char& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
            EXPECT_TRUE(bank.count(upper)) << upper << " is not in the clue bank";
            EXPECT_TRUE(used.insert(upper).second) << upper << " twice in one puzzle";
            EXPECT_FALSE(f[2].empty());
            EXPECT_FALSE(ClueGivesAwayAnswer(upper, f[2])) << upper << ": " << f[2];
            out.entries.emplace_back(upper, f[2]);
        }
        int words = 0;
        for (auto& [k, v] : answers) words += k.second == across;
        // The listed numbers strictly increase and each was found among the words, so equal counts
        // mean that every word in this direction has exactly one clue.
        EXPECT_EQ(listed, words);
    }
    // Set last, so a grid is handed on only when no fatal check stopped the function.
    out.grid = grid;
}

// Every shipped puzzle, checked on its own, by section in play order.
struct Shipped {
    // Puzzles stand in the order of the section's crosswordFiles. The tests below use the same
    // index for both, to name the file in a failure.
    std::vector<std::pair<SectionInfo, std::vector<Checked>>> sections;
    size_t puzzles = 0;
};

// The lambda runs on the first call and later calls return the same object, so the files are
// checked once however many tests ask. A test run on its own through a filter still triggers the
// whole check.
const Shipped& AllPuzzles() {
    static const Shipped shipped = [] {
        const ClueBank bank = ParseClueBank(Read(kContent / "Crossword" / "clue_bank.tsv"));
        std::set<std::string> answers;
        for (const ClueEntry& e : bank.entries) answers.insert(e.answer);
        Shipped s;
        for (const SectionInfo& section : Sections().sections) {
            std::vector<Checked> puzzles;
            for (const std::string& f : section.crosswordFiles) {
                Checked c;
                CheckFile(f, Read(kContent / f), answers, c);
                // Added even when the check failed, which keeps the indexes in step with the file
                // list.
                puzzles.push_back(std::move(c));
                ++s.puzzles;
            }
            s.sections.emplace_back(section, std::move(puzzles));
        }
        return s;
    }();
    return shipped;
}

int Blocks(const std::vector<std::string>& grid) {
    int n = 0;
    for (const std::string& row : grid) n += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    return n;
}

// Across and down words both count, in the order GridWords lists them.
std::vector<int> EntryLengths(const std::vector<std::string>& grid) {
    std::vector<int> out;
    for (const GridWord& w : GridWords(grid)) out.push_back(static_cast<int>(w.answer.size()));
    return out;
}

// In the default order this is the first test to call AllPuzzles, so problems in single files show
// up here. The body itself adds just the lower bound on how many puzzles ship.
TEST(CrosswordContent, EveryPuzzleIsACheckedGridOfBankAnswers) {
    EXPECT_GE(AllPuzzles().puzzles, 100u);
}

TEST(CrosswordContent, GridsHaveNoBlackSquareFewBlocksLongEntriesAndMinisEachTheirOwnShape) {
    for (const auto& [section, puzzles] : AllPuzzles().sections) {
        // A new set for each section, so shapes are compared within a section and not between
        // sections.
        std::set<std::string> miniShapes;
        for (size_t i = 0; i < puzzles.size(); ++i) {
            const std::vector<std::string>& g = puzzles[i].grid;
            const int n = static_cast<int>(g.size());
            SCOPED_TRACE(section.crosswordFiles[i]);
            // Both loops stop one short of the edge because r, c is the top left corner of the 2 x
            // 2 square.
            for (int r = 0; r + 1 < n; ++r)
                for (int c = 0; c + 1 < n; ++c) {
                    auto at = [&](int rr, int cc) {
                        return g[static_cast<size_t>(rr)][static_cast<size_t>(cc)] == '#';
                    };
                    EXPECT_FALSE(at(r, c) && at(r + 1, c) && at(r, c + 1) && at(r + 1, c + 1))
                        << "a solid 2 x 2 block at " << r << "," << c;
                }
            if (n >= 9) {
                // Multiplying avoids integer division: a 9 x 9 grid may have 16 blocks (80 against
                // 81) but not 17 (85).
                EXPECT_LE(Blocks(g) * 5, n * n) << "more than a fifth of the grid is black";
                const std::vector<int> lengths = EntryLengths(g);
                EXPECT_GE(std::count_if(lengths.begin(), lengths.end(), [](int l) { return l >= 7; }),
                          2)
                    << "fewer than two entries of seven letters or more";
            }
            if (n == 5) EXPECT_TRUE(miniShapes.insert(CanonicalShape(g)).second) << "a mini shape again";
        }
    }
}

TEST(CrosswordContent, AnswersDoNotRepeatInASectionNorSpreadOverMoreThanOnePuzzleInTwenty) {
    const Shipped& all = AllPuzzles();
    std::map<std::string, int> puzzlesWith;
    for (const auto& [section, puzzles] : all.sections) {
        // Starts empty for each section, so the same answer in two different sections is allowed
        // here and is limited by the count below.
        std::map<std::string, std::string> firstIn;
        for (size_t i = 0; i < puzzles.size(); ++i)
            for (const auto& [answer, clue] : puzzles[i].entries) {
                // emplace leaves an existing entry alone, so on a repeat `it` still names the file
                // that had the answer first.
                auto [it, fresh] = firstIn.emplace(answer, section.crosswordFiles[i]);
                EXPECT_TRUE(fresh) << answer << " in " << it->second << " and again in "
                                   << section.crosswordFiles[i];
                if (fresh) ++puzzlesWith[answer];
            }
    }
    // With 100 puzzles an answer may appear in 5 (5 * 20 = 100) but not in 6.
    for (const auto& [answer, count] : puzzlesWith)
        EXPECT_LE(count * 20, static_cast<int>(all.puzzles)) << answer << " is in " << count;
}

TEST(CrosswordContent, CrosswordOnlyWordsStayUnderOnePercent) {
    // Words met mostly in crosswords: old words, abbreviations, letter names.
    const std::set<std::string> crosswordOnly = {
        "ORA",  "NEE",  "ERE",  "ONO",  "ASEA", "ALEE", "ERNE", "ESNE", "OLEO", "ANOA", "ETUI",
        "ORT",  "AAL",  "ENE",  "ESE",  "NNE",  "SSE",  "SSW",  "WSW",  "ENS",  "ESS",  "ELL",
        "EME",  "OKA",  "ALAI", "AMAH", "ANIL", "ARAL", "ASTA", "ESTE", "EPEE", "OBI",  "ADIT",
        "ODEA", "SERE", "ERSE", "EROSE", "ETAS", "STERE", "OLIO", "OGEE", "NENE", "EER", "OER",
        "EEN",  "TSE",  "ULU",  "AGHA", "RIA",  "TET",  "TIL",  "EFT",  "ADZE", "ANA",  "ALB",
        "ABA",  "AGA",  "ALA",  "ANSA", "ARETE", "ASTI", "ATRA", "EDDA", "EGAD", "ELHI", "ENOL",
        "ENOW", "ERAT", "ESTOP", "ETH", "ISBA", "LEA",  "LEK",  "NAE",  "NOH",  "OCA",  "OLLA",
        "OTT",  "RHO",  "SRI",  "STOA", "TAO",  "UNAU"};
    size_t entries = 0, only = 0;
    for (const auto& [section, puzzles] : AllPuzzles().sections)
        for (const Checked& p : puzzles)
            for (const auto& [answer, clue] : p.entries) {
                ++entries;
                // count() on a set is 0 or 1, so this adds one for a listed word.
                only += crosswordOnly.count(answer);
            }
    ASSERT_GT(entries, 0u);
    // Strictly under one percent: of 1000 entries, 9 pass and 10 do not.
    EXPECT_LT(only * 100, entries) << only << " of " << entries;
}

TEST(CrosswordContent, RepeatedAnswersHaveGradedCluesAndSectionsRampFromPlainToAllusive) {
    const ClueBank bank = ParseClueBank(Read(kContent / "Crossword" / "clue_bank.tsv"));
    std::map<std::string, std::vector<std::string>> cluesOf;
    for (const ClueEntry& e : bank.entries) cluesOf[e.answer] = e.clues;
    std::map<std::string, int> uses;
    for (const auto& [section, puzzles] : AllPuzzles().sections)
        for (const Checked& p : puzzles)
            for (const auto& [answer, clue] : p.entries) {
                ++uses[answer];
                // operator[] makes an empty list for an answer the bank lacks, so the search below
                // finds nothing and the expectation fails.
                const auto& clues = cluesOf[answer];
                EXPECT_NE(std::find(clues.begin(), clues.end(), clue), clues.end())
                    << answer << ": \"" << clue << "\" is not one of its clues in the bank";
            }
    // An answer used more than once in the shipped puzzles needs the full set of graded clues; one
    // used a single time may have fewer.
    for (const auto& [answer, count] : uses)
        if (count > 1)
            EXPECT_EQ(cluesOf[answer].size(), static_cast<size_t>(kClueTiers))
                << answer << " is used " << count << " times";
    // The mean tier (1 plain, 2 wordplay, 3 allusive) of the graded clues rises
    // from the first third of a section to the last.
    for (const auto& [section, puzzles] : AllPuzzles().sections) {
        SCOPED_TRACE(section.uniqueId);
        double sum[3] = {0, 0, 0};
        int count[3] = {0, 0, 0};
        for (size_t i = 0; i < puzzles.size(); ++i) {
            // Integer division splits the section in play order: with 15 puzzles, indexes 0 to 4
            // give 0, 5 to 9 give 1 and 10 to 14 give 2.
            const size_t third = i * 3 / puzzles.size();
            for (const auto& [answer, clue] : puzzles[i].entries) {
                const auto& clues = cluesOf[answer];
                // Without a full set of clues there is no tier to read from the position, so the
                // answer is left out of the mean.
                if (clues.size() != static_cast<size_t>(kClueTiers)) continue;
                // The clue's place in the bank's list is its tier: the first clue adds 1, the
                // third adds 3.
                sum[third] += static_cast<double>(std::find(clues.begin(), clues.end(), clue) -
                                                  clues.begin() + 1);
                ++count[third];
            }
        }
        // Guards the divisions below against a count of zero.
        for (int k = 0; k < 3; ++k) ASSERT_GT(count[k], 0) << "no graded clue in third " << k;
        const double first = sum[0] / count[0], middle = sum[1] / count[1], last = sum[2] / count[2];
        EXPECT_LT(first, middle);
        EXPECT_LT(middle, last);
        // Rising means are not enough: the ends must lie near 1 and 3. A first third with 30 plain
        // and 10 wordplay clues has a mean of (30 + 20) / 40 = 1.25 and passes.
        EXPECT_LT(first, 1.5);
        EXPECT_GT(last, 2.5);
    }
}

TEST(CrosswordContent, AnswersAndCluesUseAmericanSpelling) {
    // British forms a bank written in American English must not hold.
    const std::vector<std::string> british = {
        "colour", "honour", "favour", "flavour", "neighbour", "harbour", "labour", "humour",
        "rumour", "armour", "centre", "theatre", "metre", "litre", "fibre", "grey", "tyre",
        "pyjamas", "cheque", "aluminium", "plough", "mould", "jewellery", "draught", "kerb",
        "catalogue", "programme", "defence", "offence", "licence", "travelled", "cancelled",
        "moustache", "sceptic", "manoeuvre", "organise", "realise", "apologise", "colours",
        "favourite", "behaviour", "odour", "vapour", "storey", "sombre", "calibre", "lustre"};
    // Splits text into lower-case words, breaking at anything that is not a letter: "Cat's cousin"
    // gives cat, s and cousin. Lower case lets the bank's capital answers match the list above.
    auto words = [](const std::string& text) {
        std::set<std::string> out;
        std::string w;
        // The added space ends the last word, which would otherwise not be stored.
        for (char c : text + " ") {
            // The cast is needed because isalpha and tolower are undefined for negative char
            // values, which bytes outside ASCII can be.
            if (std::isalpha(static_cast<unsigned char>(c))) {
                w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            } else if (!w.empty()) {
                out.insert(w);
                w.clear();
            }
        }
        return out;
    };
    const ClueBank bank = ParseClueBank(Read(kContent / "Crossword" / "clue_bank.tsv"));
    for (const ClueEntry& e : bank.entries) {
        std::set<std::string> all = words(e.answer);
        for (const std::string& c : e.clues) {
            std::set<std::string> w = words(c);
            all.insert(w.begin(), w.end());
        }
        // Whole words are compared, so "grey" does not refuse "greyhound", and a plural or other
        // form has to be listed itself.
        for (const std::string& b : british) EXPECT_FALSE(all.count(b)) << e.answer << ": " << b;
    }
}

// British spellings and inflections a solver would call a stretch, listed as
// answers: none in any grid, in the bank or in the word list grids are filled
// from (so a rebuild cannot bring one back).
TEST(CrosswordContent, NoGridHoldsABritishSpellingOrAWeakInflection) {
    // Matches are exact and in capitals, so each form is listed separately, as TYRE and TYRES are.
    const std::set<std::string> refused = {
        // British spellings.
        "LORRY", "LORRIES", "MATT", "TYRE", "TYRES", "KERB", "KERBS", "COLOUR", "COLOURS",
        "HONOUR", "FAVOUR", "FLAVOUR", "HUMOUR", "LABOUR", "ARMOUR", "ODOUR", "VAPOUR", "RUMOUR",
        "GLAMOURED", "CENTRE", "CENTRES", "THEATRE", "THEATRES", "METRE", "METRES", "LITRE",
        "FIBRE", "SABRE", "SABRES", "SOMBRE", "LUSTRE", "GREY", "GREYER", "GREYEST", "COSY",
        "COSIES", "CHEQUE", "GAOL", "PLOUGH", "PLOUGHED", "PLOUGHING", "MOULD", "SMOULDERS",
        "SULPHUR", "FOETAL", "FAECES", "ARTEFACT", "ARTEFACTS", "ANALOGUE", "CATALOGUE",
        "CHILLI", "CHILLIES", "ENROLMENT", "WILFULLY", "JEWELLERS", "REVELLERS", "TRAVELLED",
        "CANCELLED", "BIASSED", "UNBIASSED", "FOCUSSED", "ENQUIRE", "ENQUIRED", "ENQUIRES",
        "ENQUIRIES", "ENQUIRING", "ENQUIRY", "LEARNT", "SPOILT", "SPILT", "ANALYSE",
        "PARALYSE", "ORGANISE", "REALISE", "DEFENCE", "OFFENCE", "LICENCE", "PYJAMAS",
        "WHISKYS", "NAPPY", "ALUMINIUM", "MANOEUVRE", "PROGRAMME",
        // Weak inflections.
        "YESSING", "YESSED", "TWINGED", "BEEVES", "SAUNAED", "POLKAED", "MASCARAED", "VOODOOED",
        "DITTOED", "PHOTOED", "TANGOED", "BUFFALOED", "HONIED", "LAZIED", "BUSIED", "DIZZIED",
        "PHONIED", "SAVVIED", "SAFARIED", "GLORIED", "BERRIED", "BELLIED", "PRETTIED",
        "CAUCUSSED", "CHORUSSED", "TOGAE", "AORTAE", "HERNIAE", "NOISED", "VISED", "DEMISED",
        "ALTHO", "DAYDREAMT", "OUTPUTTED", "NEGLIG", "BIRDED", "MOONED", "SLEETED", "SPOONED",
        "EARTHED", "IMAGED", "LADED", "NERVED", "PLED", "TRUING", "EDDYING", "ONUSES", "ZANIES",
        "SALMONS", "STIFFS", "IMPENDS", "BERTHED", "DIRTIES", "TREBLING", "ALINED", "PREVUE",
        "HEROINS", "LOONEYS", "TAXIES", "TUBED", "SOLI", "LEMME", "GONNA", "WANNA", "KINDA",
        "ORIENTATE", "LOONEYIES", "PELVES", "LEXICA", "UPHILLS", "REBIND", "GELT"};
    for (const auto& [section, puzzles] : AllPuzzles().sections)
        for (size_t i = 0; i < puzzles.size(); ++i)
            for (const auto& [answer, clue] : puzzles[i].entries)
                EXPECT_FALSE(refused.count(answer)) << answer << " in " << section.crosswordFiles[i];
    const ClueBank bank = ParseClueBank(Read(kContent / "Crossword" / "clue_bank.tsv"));
    for (const ClueEntry& e : bank.entries) EXPECT_FALSE(refused.count(e.answer)) << e.answer;
    // The list is compared line by line, one word to a line.
    std::istringstream words(
        Read(std::filesystem::path(TOVANI_SOURCE_DIR) / "tools" / "crossword" / "words.txt"));
    for (std::string w; std::getline(words, w);) EXPECT_FALSE(refused.count(w)) << w;
}

TEST(CrosswordContent, TheClueBankHasFifteenHundredFairCluesOfOurOwn) {
    const ClueBank bank = ParseClueBank(Read(kContent / "Crossword" / "clue_bank.tsv"));
    // Each problem the parser noted becomes its own failure, so one run shows them together.
    for (const std::string& p : bank.problems) ADD_FAILURE() << p;
    EXPECT_GE(bank.entries.size(), 1500u);
    // The limit is in bytes, so a character outside ASCII takes up more than one of the 60.
    for (const ClueEntry& e : bank.entries)
        for (const std::string& clue : e.clues) EXPECT_LE(clue.size(), 60u) << e.answer;
}

TEST(CrosswordContent, ParsingEveryShippedPuzzleTakesWellUnderASecond) {
    // The texts are loaded before the clock starts, so the time limit covers parsing and not the
    // disk.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const SectionInfo& s : Sections().sections)
        for (const std::string& f : s.crosswordFiles)
            texts.emplace_back(s.uniqueId, Read(kContent / f));
    const auto start = std::chrono::steady_clock::now();
    // The index runs on across sections instead of starting again at 0, which does not matter here
    // because the test looks only at whether parsing succeeds.
    for (size_t i = 0; i < texts.size(); ++i)
        ASSERT_TRUE(
            ParseCrosswordText(texts[i].second, texts[i].first, static_cast<int>(i)).crossword);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 0.25);
}

// The cases fix how far the rule reaches: the answer as a word (Cat's), the answer inside a longer
// word (Bobcats, Lampshade) and a word that shares its stem (baker's for BAKED) all give it away,
// while "bread" for BAKED does not. The bank literal then checks that a bad line is reported and
// dropped without losing the good ones around it.
TEST(ClueBank, AClueMayNotGiveItsAnswerAway) {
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
    ClueBank bank = ParseClueBank(
        "# comment\nCAT\tFeline pet\nCAT\tMouser\nab\tlower\nDOG\t\nEEL\tEel\nNOTAB\n"
        "OWL\tNight hunter\tHooter\tAthena's bird\n"  // three graded clues
        "ANT\tPicnic pest\tTiny worker\n"                // two: neither one nor three
        "BEE\tHoney maker\tHoney maker\tBuzzer\n"       // the same clue twice
        "HEN\tLayer\tBrooder\tA hen's tale\n"           // the third gives it away
        "EMU\tBig bird\t\tOutback runner\n");           // an empty middle clue
    // CAT with its first clue and OWL remain. The size is asserted because entries[1] is read
    // next.
    ASSERT_EQ(bank.entries.size(), 2u);
    EXPECT_EQ(bank.entries[1].answer, "OWL");
    EXPECT_EQ(bank.entries[1].clues,
              (std::vector<std::string>{"Night hunter", "Hooter", "Athena's bird"}));
    // One problem for each refused line: the second CAT, ab, DOG, EEL, NOTAB, ANT, BEE, HEN and
    // EMU. The comment line is skipped without one.
    EXPECT_EQ(bank.problems.size(), 9u);
}

}  // namespace
}  // namespace crossword::test
