// The topic and picture readers on made-up files, and the shipped files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "games/hangman/rules/HangmanContent.h"

namespace hangman {
namespace {

// Reads the whole file from the source tree. A file that cannot be opened gives an empty text and
// no error here, so it is up to the calling test to notice.
std::string Shipped(const char* name) {
    std::ifstream in(std::filesystem::path(TOVANI_SOURCE_DIR) / "content" / "Hangman" / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Matches a fragment of a message, so tests can pin the part that matters, such as a line number
// or a quoted name, without fixing the full wording.
bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const auto& p : problems)
        if (p.find(text) != std::string::npos) return true;
    return false;
}

TEST(SplitWords, EmptyEntriesFromDoubledOrTrailingSeparatorsAreSkipped) {
    // Two kinds of entry vanish here: the empty one between the doubled separators, and the one
    // holding a single blank, which is empty once trimmed.
    EXPECT_EQ(SplitWords("CAT__DOG_ _EMU_", "_"), (std::vector<std::string>{"CAT", "DOG", "EMU"}));
    // A separator given as two characters still splits at the slash. Blanks around an entry are
    // trimmed, while the one inside "ICE CREAM" stays.
    EXPECT_EQ(SplitWords("ICE CREAM/ JAM /", "/x"), (std::vector<std::string>{"ICE CREAM", "JAM"}));
    // With no separator given, the underscore is used.
    EXPECT_EQ(SplitWords("A_B", ""), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(SplitWords("___", "_").empty());
    EXPECT_TRUE(SplitWords("", "_").empty());
}

TEST(ReadTopics, SoundTopicsAreKeptAndTheRestReported) {
    // Each unsound line spoils as little as possible. "LOST" follows a topic without a name and
    // must not slip into "Pets"; "Nothing" is dropped because no word is left in it; "Odd" is kept
    // although its colour and its "shade" line are reported.
    const auto read = ReadTopics(
        "# comment\n"
        "color: #ffffff\n"
        "topic: Pets\n"
        "color: #ff8000\n"
        "words: CAT__DOG_\n"
        "words: GUINEA PIG_123_-_CAF\xC3\x89\n"
        "topic:\n"
        "words: LOST\n"
        "topic: Nothing\n"
        "words: __ _\n"
        "topic: Odd\n"
        "split: /\n"
        "color: orange\n"
        "shade: dark\n"
        "words: ONE/TWO\n");
    ASSERT_EQ(read.topics.size(), 2u);
    const HMTopic& pets = read.topics[0];
    EXPECT_EQ(pets.topic, "Pets");
    // The second "words" line adds to the first. Of its four entries just "GUINEA PIG" survives:
    // two have no letter and one has a letter outside A to Z.
    EXPECT_EQ(pets.words, (std::vector<std::string>{"CAT", "DOG", "GUINEA PIG"}));
    EXPECT_FLOAT_EQ(pets.topicColor.r, 1.f);
    // Hex 80 is 128, and 128 / 255 is about 0.502, so the green part is compared with a tolerance.
    EXPECT_NEAR(pets.topicColor.g, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(pets.topicColor.b, 0.f);
    EXPECT_EQ(read.topics[1].words, (std::vector<std::string>{"ONE", "TWO"}));
    for (const char* p : {"line 2: \"color\" before", "\"123\"", "\"-\"", "CAF", "without a name",
                          "\"Nothing\" (no word)", "\"orange\"", "\"shade\""}) {
        EXPECT_TRUE(Mentions(read.problems, p)) << p;
    }
}

TEST(ReadGallows, PicturesBuildOnEachOtherAndBadLinesAreSkipped) {
    const auto read = ReadGallows(
        "line 0 0 1 1 1 wood\n"
        "state\n"
        "line 0 90 100 90 4 ground\n"
        "state\n"
        "disc 50 50 5 figure\n"
        "ring 50 50 0 2 figure\n"
        "line 1 2 3 wood\n"
        "line 1 2 3 4 5 purple\n"
        "spiral 1 2 3\n"
        "win\n"
        "ring 50 40 8 2 figure\n");
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.states.size(), 2u);
    EXPECT_EQ(read.states[0].size(), 1u);
    // The second picture starts with the ground line of the first and adds its own disc, which
    // makes two. The win picture starts empty, so its ring stands alone.
    EXPECT_EQ(read.states[1].size(), 2u);
    EXPECT_EQ(read.states[1][1].kind, Shape::Kind::Disc);
    ASSERT_EQ(read.win.size(), 1u);
    EXPECT_EQ(read.win[0].kind, Shape::Kind::Ring);
    // The five are the line before any "state", the ring with a 0 where the good ring has 8, the
    // line one number short, the unknown paint "purple" and the unknown shape "spiral".
    EXPECT_EQ(read.problems.size(), 5u);
    EXPECT_TRUE(Mentions(read.problems, "before the first \"state\""));
}

// Every picture repeats the one before it: a long file must not make the
// drawing grow with the square of its length.
TEST(ReadGallows, ALongFileStaysWithinThePictureAndPieceLimits) {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "state\nline 0 0 9 9 1 wood\n";
    text += "win\n";
    for (int i = 0; i < 3000; ++i) text += "disc 5 5 5 face\n";
    const auto read = ReadGallows(text);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.states.size(), static_cast<size_t>(kMaxPictures));
    // Each picture adds one line to a copy of the one before, so picture n holds n pieces and the
    // last one kept holds as many as there are pictures. With 32 pictures that is 528 pieces in
    // all; 3000 pictures would need about 4.5 million.
    EXPECT_EQ(read.states.back().size(), static_cast<size_t>(kMaxPictures));
    // The win picture after the skipped pictures is still read, to its limit.
    EXPECT_EQ(read.win.size(), static_cast<size_t>(kMaxPieces));
    EXPECT_TRUE(Mentions(read.problems, "more than 32 pictures"));
    EXPECT_TRUE(Mentions(read.problems, "more than 256 pieces in one picture"));
    // The one extra entry is the closing note that there were more problems, checked below.
    EXPECT_LE(read.problems.size(), static_cast<size_t>(kMaxGallowsProblems) + 1);
    EXPECT_TRUE(Mentions(read.problems, "more gallows problems"));
}

TEST(ReadGallows, FewerThanTwoPicturesIsAnErrorAndTheBuiltInDrawingIsSound) {
    // No picture at all, a single one, and a win picture alone: the win picture does not count
    // towards the two that are needed.
    for (const char* text : {"", "state\nline 0 0 9 9 1 wood\n", "win\ndisc 5 5 5 face\n"}) {
        const auto read = ReadGallows(text);
        EXPECT_FALSE(read.ok()) << text;
        EXPECT_TRUE(Mentions(read.problems, "at least 2 are needed"));
    }
    const auto builtIn = ReadGallows(BuiltInGallows());
    EXPECT_TRUE(builtIn.problems.empty());
    EXPECT_GE(builtIn.states.size(), 7u);
    EXPECT_FALSE(builtIn.win.empty());
}

TEST(ShippedContent, EveryTopicHasFortyPlayableEntries) {
    const auto read = ReadTopics(Shipped("topics.txt"));
    // Each problem becomes a failure of its own, so the test output lists every bad line at once.
    for (const auto& p : read.problems) ADD_FAILURE() << p;
    EXPECT_GE(read.topics.size(), 10u);
    std::set<std::string> names;
    for (const HMTopic& t : read.topics) {
        // insert() gives false in second when the name is already in the set, so a topic listed
        // twice fails here.
        EXPECT_TRUE(names.insert(t.topic).second) << "twice: " << t.topic;
        EXPECT_GE(t.words.size(), 40u) << t.topic;
        std::set<std::string> seen;
        for (const std::string& w : t.words) {
            EXPECT_TRUE(PlayableEntry(w)) << w;
            EXPECT_TRUE(seen.insert(w).second) << t.topic << " has " << w << " twice";
            // Long entries would not fit the word row at a readable size.
            EXPECT_LE(w.size(), 20u) << w;
            for (char c : w)
                EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == ' ' || c == '-' || c == '\'') << w;
        }
        // Light colours only: the topic is shown on the dark board.
        EXPECT_GT(t.topicColor.r + t.topicColor.g + t.topicColor.b, 1.2f) << t.topic;
    }
}

TEST(ShippedContent, TheGallowsHasSevenPicturesAndEndsInALoss) {
    const auto read = ReadGallows(Shipped("gallows.txt"));
    for (const auto& p : read.problems) ADD_FAILURE() << p;
    ASSERT_GE(read.states.size(), 7u);
    EXPECT_FALSE(read.win.empty());
    // Every picture adds something, and the last one has the crossed-out eyes.
    for (size_t i = 1; i < read.states.size(); ++i)
        EXPECT_GT(read.states[i].size(), read.states[i - 1].size()) << i;
    int face = 0;
    for (const Shape& s : read.states.back()) face += s.paint == Paint::Face ? 1 : 0;
    EXPECT_GE(face, 4);
    // Face paint marks the lost game, so an earlier picture using it would show the loss too soon.
    // The last picture is left out of this loop.
    for (size_t i = 0; i + 1 < read.states.size(); ++i)
        for (const Shape& s : read.states[i]) EXPECT_NE(s.paint, Paint::Face) << i;
}

}  // namespace
}  // namespace hangman
