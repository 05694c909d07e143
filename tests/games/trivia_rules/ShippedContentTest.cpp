// Every shipped question set: well-formed, enough questions, exactly one
// right answer among at most four, three wrong ones, a follow-up, unique
// question texts, safe picture names that exist, five bonus levels. And
// reading all of them is quick.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "games/trivia/rules/QuestionSetXml.h"

namespace fs = std::filesystem;
using namespace Orbet;

namespace {

// TOVANI_SOURCE_DIR has to be defined by the build as a string, so the tests find the content
// whatever directory they run from.
const fs::path kContent = fs::path(TOVANI_SOURCE_DIR) / "content";
constexpr int kAnswerSlots = 4;
constexpr size_t kQuestionsPerSet = 50;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string rather than an error.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<fs::path> Sets() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(kContent / "Trivia"))
        if (e.path().extension() == ".xml") out.push_back(e.path());
    // Directory order is unspecified, so sorting keeps the order of failures the same between
    // runs.
    std::sort(out.begin(), out.end());
    return out;
}

// Picture names in the sets are relative to the content folder and carry no extension. The reader
// gets this function as a callback.
bool PictureExists(std::string_view path) {
    return fs::exists(kContent / (std::string(path) + ".png"));
}

}  // namespace

TEST(ShippedQuestionSets, EverySetIsSound) {
    const auto sets = Sets();
    // Without this minimum, an empty folder would pass because the loop below would check nothing.
    ASSERT_GE(sets.size(), 8u);
    size_t pictures = 0, pictureAnswers = 0;
    for (const fs::path& file : sets) {
        SCOPED_TRACE(file.filename().string());
        const QuestionSetRead read =
            ReadQuestionSet(Read(file), {}, false, PictureExists, kAnswerSlots);
        ASSERT_TRUE(read.ok) << read.error;
        // The message is evaluated only when the check fails, so front is not called on an empty
        // list.
        EXPECT_TRUE(read.warnings.empty()) << read.warnings.front();
        EXPECT_EQ(read.unsafeNames, 0);
        EXPECT_EQ(read.largestMissingSlot, 0);
        EXPECT_EQ(CheckOutsideSet(read), "");
        EXPECT_GE(read.questions.size(), kQuestionsPerSet);
        std::set<std::string> texts;
        std::set<float> bonuses;
        size_t setPictures = 0;
        for (const auto& q : read.questions) {
            SCOPED_TRACE(q.question);
            // The quiz remembers asked questions by their text, so two questions with the same
            // text would share one mark.
            EXPECT_TRUE(texts.insert(q.question).second) << "asked twice";
            EXPECT_FALSE(q.followup.empty());
            EXPECT_EQ(q.answers.size(), static_cast<size_t>(kAnswerSlots));
            int right = 0;
            std::set<std::string> shown;
            for (const auto& a : q.answers) {
                right += a.isCorrect ? 1 : 0;
                EXPECT_TRUE(!a.answer.empty() || !a.image.empty()) << "an empty answer";
                // Text and picture are compared together, so answers with no text still count as
                // different when their pictures differ.
                EXPECT_TRUE(shown.insert(a.answer + "|" + a.image).second) << a.answer;
                if (!a.image.empty()) ++pictureAnswers;
            }
            EXPECT_EQ(right, 1);
            bonuses.insert(q.bonus);
            if (!q.image.empty()) ++setPictures;
            for (const std::string* name : {&q.image, &q.followupImage}) {
                if (!name->empty()) {
                    EXPECT_TRUE(IsSafeResourceName(*name)) << *name;
                }
            }
        }
        // Equality works both ways: each of the five levels must occur in every set, and no other
        // bonus may.
        EXPECT_EQ(bonuses, (std::set<float>{100, 200, 300, 400, 500}));
        EXPECT_GE(setPictures, 1u) << "a set without a picture question";
        pictures += setPictures;
    }
    EXPECT_GE(pictures, 16u);
    EXPECT_GE(pictureAnswers, 8u);
}

TEST(ShippedQuestionSets, ReadingAllOfThemIsQuick) {
    std::vector<std::string> texts;
    // The files are loaded before the clock starts, so the measured time covers parsing and the
    // picture lookups but not reading the XML from disk.
    for (const fs::path& file : Sets()) texts.push_back(Read(file));
    const auto start = std::chrono::steady_clock::now();
    size_t questions = 0;
    for (const std::string& t : texts)
        questions += ReadQuestionSet(t, {}, false, PictureExists, 4).questions.size();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Eight sets of fifty questions make 400. This keeps a reader that returns early with nothing
    // from passing as quick.
    EXPECT_GE(questions, 400u);
    // Well under a second even in a sanitizer build.
    EXPECT_LT(ms, 500.0);
}
