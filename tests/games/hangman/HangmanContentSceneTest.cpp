// Bad content on the hangman scene: it is logged and the game still plays, with the built-in
// drawing when the shipped one has too few pictures.
#include <filesystem>
#include <fstream>

#include "HangmanFixture.h"
#include "engine/services/Resources.h"

namespace hangman::test {
namespace {

class BadContent : public ::testing::Test {
  protected:
    void Write(const std::string& name, const std::string& text) {
        // The folder is made only here, so a test that never writes runs with no content folder at
        // all.
        std::filesystem::create_directories(dir_ / "Hangman");
        std::ofstream(dir_ / "Hangman" / name) << text;
    }
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("hangman_content_" + std::to_string(::getpid()));
        engine::Resources::SetContentDir(dir_);
    }
    void TearDown() override {
        // The content folder is reset before the files go, so later tests are not left pointing at
        // a removed folder.
        engine::Resources::SetContentDir({});
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(BadContent, EmptyEntriesAndAOnePictureDrawingAreLoggedAndSkipped) {
    // Underscores are stripped from words, so "__ _" leaves nothing and its topic is skipped.
    // Birds is then the only topic and OWL its only word, whatever the seed.
    Write("topics.txt", "topic: Empty\nwords: __ _\ntopic: Birds\nwords: __OWL__\n");
    Write("gallows.txt", "state\nline 0 0 10 10 2 wood\n");
    HangmanGame g(2);
    g.Load();
    EXPECT_TRUE(g.h.log().Contains("\"Empty\" (no word)"));
    EXPECT_TRUE(g.h.log().Contains("too few pictures"));
    EXPECT_EQ(g.Word(), "OWL");
    EXPECT_EQ(g.h.TextOf("UITopicText"), "BIRDS");
    // The file holds a single picture, so seven or more means the built-in drawing took over.
    EXPECT_GE(g.game().hangmanStates.size(), 7u);
    for (char c : std::string("OWL")) g.Press(c);
    EXPECT_TRUE(g.game().solved);
}

TEST_F(BadContent, NoTopicsAtAllStillGivesAWord) {
    HangmanGame g(2);
    g.Load();
    EXPECT_TRUE(g.h.log().Contains("cannot read Hangman/topics.txt"));
    EXPECT_FALSE(g.Word().empty());
    EXPECT_GT(g.game().currentWordLength, 0);
}

}  // namespace
}  // namespace hangman::test
