// The content reader on small made-up files, and every shipped file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "games/wordsearch/rules/WordGrid.h"
#include "games/wordsearch/rules/WordSearchContent.h"
#include "games/wordsearch/rules/WordSearchRules.h"

namespace wordsearch {
namespace {

std::function<std::optional<std::string>(const std::string&)> Files(
    std::map<std::string, std::string> files) {
    // The map is captured by value, so the loader stays valid after Files returns. An unknown name
    // gives nullopt, which is how a missing file is reported to the reader.
    return [files](const std::string& name) -> std::optional<std::string> {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}

bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const auto& p : problems)
        if (p.find(text) != std::string::npos) return true;
    return false;
}

TEST(WordSearchContent, SoundEntriesAreKeptAndTheRestReported) {
    const std::string list =
        "# a comment\n"
        "\n"
        "Pets | pets.txt | 7x3 8x4 4x2 17x3 6x9 axb 6x0\n"
        "Missing | nothere.txt | 8x5\n"
        "Broken line without fields\n"
        "Empty | empty.txt | 8x1\n";
    const auto read = ReadCategories(
        list,
        Files({{"pets.txt", "cat dog  Hamster\nparrot rabbit cat o'hare ox gerbilfishgoldfishy"},
               {"empty.txt", "12 @@"}}),
        false);
    ASSERT_EQ(read.categories.size(), 1u);
    const category& pets = read.categories[0];
    EXPECT_EQ(pets.name, "Pets");
    // Words are put in capitals and keep their order in the file, and the second "cat" is dropped.
    // "ox" and the 19-letter word fall outside the accepted lengths.
    EXPECT_EQ(pets.words, (std::vector<std::string>{"CAT", "DOG", "HAMSTER", "PARROT", "RABBIT"}));
    ASSERT_EQ(pets.wordPuzzles.size(), 2u);
    EXPECT_EQ(pets.wordPuzzles[0].size, 7);
    EXPECT_EQ(pets.wordPuzzles[0].numberOfWords, 3);
    EXPECT_EQ(pets.wordPuzzles[1].size, 8);
    for (const char* problem : {"\"o'hare\"", "\"ox\"", "\"gerbilfishgoldfishy\"", "\"4x2\"",
                                "\"17x3\"", "\"6x9\" (only 2 words", "\"axb\"", "\"6x0\"",
                                "nothere.txt", "line 5", "\"Empty\" (no puzzle left)"}) {
        EXPECT_TRUE(Mentions(read.problems, problem)) << problem;
    }
}

// Every shipped category: its words are capitals that fit its grids, and every puzzle is
// generated, with words drawn as the scene draws them, well within the reset limit.
TEST(WordSearchContent, EveryShippedPuzzleCanBeMade) {
    const std::filesystem::path dir =
        std::filesystem::path(TOVANI_SOURCE_DIR) / "content" / "WordSearch";
    // This has the same contract as Files above, but reads from the source tree's content folder.
    auto load = [&dir](const std::string& name) -> std::optional<std::string> {
        std::ifstream in(dir / name);
        if (!in) return std::nullopt;
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const auto list = load("categories.txt");
    ASSERT_TRUE(list);
    const auto read = ReadCategories(*list, load, false);
    // These failures do not stop the test, so one run lists each problem found in the shipped
    // files.
    for (const auto& p : read.problems) ADD_FAILURE() << p;
    ASSERT_GE(read.categories.size(), 10u);
    // The starting values lie outside the expected sizes, so the first puzzle replaces both.
    int smallest = 99, largest = 0;
    for (const category& c : read.categories) {
        EXPECT_GE(c.words.size(), 30u) << c.name;
        for (size_t i = 0; i < c.wordPuzzles.size(); ++i) {
            const wordPuzzle& p = c.wordPuzzles[i];
            smallest = std::min(smallest, p.size);
            largest = std::max(largest, p.size);
            for (uint32_t seed = 1; seed <= 3; ++seed) {
                // The seed varies with the puzzle as well as the round: seed 2 and puzzle 5 give
                // 15838 + 5 = 15843. The values are fixed, so a failure can be repeated.
                tovani::base::RandomRange random(seed * 7919 + static_cast<uint32_t>(i));
                const auto words = DrawWords(c.words, p.numberOfWords, p.size, false, random);
                // The draw can come back empty, so it is checked before *words is used for the
                // grid.
                ASSERT_TRUE(words) << c.name << " puzzle " << i;
                WordGrid grid(p.size, *words, kAllDirections, kDefaultTriesBeforeResetting, random);
                while (!grid.Step()) {
                }
                EXPECT_TRUE(grid.Succeeded()) << c.name << " puzzle " << i;
                // Staying under a tenth of the limit keeps a wide margin for seeds not tried here.
                EXPECT_LT(grid.resetCount(), kMaxResets / 10) << c.name << " puzzle " << i;
            }
        }
    }
    // These pin the range of shipped grid sizes, so adding a smaller or larger puzzle means
    // changing them too.
    EXPECT_EQ(smallest, 8);
    EXPECT_EQ(largest, 14);
}

}  // namespace
}  // namespace wordsearch
