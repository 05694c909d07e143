// Bad content on the word search scene: a broken entry is logged and skipped, and a puzzle
// that cannot be made sends the player back to the category list with a log line.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "WordSearchFixture.h"
#include "engine/services/Resources.h"

namespace wordsearch::test {
namespace {

class BadContent : public ::testing::Test {
  protected:
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir_ / "WordSearch");
        std::ofstream(dir_ / "WordSearch" / name) << text;
    }
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("wordsearch_content_" + std::to_string(::getpid()));
        engine::Resources::SetContentDir(dir_);
    }
    void TearDown() override {
        engine::Resources::SetContentDir({});
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(BadContent, APuzzleThatCannotBeMadeGoesBackToTheListWithALogLine) {
    // Eight four-letter words without a shared letter need 32 cells; a 5 x 5 grid has 25.
    Write("categories.txt",
          "Tight | tight.txt | 5x8\n"
          "no fields here\n"
          "Fine | fine.txt | 8x3\n");
    Write("tight.txt", "ABCD EFGH IJKL MNOP QRST UVWX BYZA CDEF");
    Write("fine.txt", "CAT DOG OWL");
    WordSearchGame g(3);
    g.Load();
    EXPECT_TRUE(g.h.log().Contains("expected \"name | word file | puzzles\""));
    ASSERT_EQ(g.game().categories.size(), 2u);
    g.ChooseCategory(0);
    // The 3,000 restarts run in slices of real time a frame, so a slow
    // (sanitizer) build needs more frames to reach the end of them.
    const std::string given = "could not be made after 3000 restarts";
    for (int frame = 0; frame < 60 * 60 && !g.h.log().Contains(given); ++frame) g.h.Step();
    g.h.StepSeconds(3);
    EXPECT_TRUE(
        g.h.log().Contains("could not be made after 3000 restarts; back to the category list"));
    EXPECT_TRUE(g.h.IsActive("categoryPanel"));
    EXPECT_FALSE(g.h.IsActive("LowerPanelCntrl"));
    EXPECT_EQ(g.h.prefs().GetInt("category", -1), 0);
    // The list is made afresh, not added to.
    EXPECT_EQ(g.h.Find("GameUI/categoryPanel/categoryList")->childCount(), 2);
    // The other category still plays.
    g.ChooseCategory(1);
    // Generation runs in slices of real time, so a slow (sanitizer) build
    // needs more frames before the new words are in.
    for (int frame = 0; frame < 600 && g.game().wordList().words().size() != 3u; ++frame)
        g.h.Step();
    g.WaitForPlay();
    EXPECT_EQ(g.game().wordList().words().size(), 3u);
}

TEST_F(BadContent, NoContentShowsAnEmptyListWithoutACrash) {
    WordSearchGame g(3);
    g.h.prefs().SetInt("category", 2);
    g.Load();
    g.h.StepSeconds(1);
    EXPECT_TRUE(g.h.log().Contains("cannot read WordSearch/categories.txt"));
    EXPECT_TRUE(g.h.IsActive("categoryPanel"));
}

}  // namespace
}  // namespace wordsearch::test
