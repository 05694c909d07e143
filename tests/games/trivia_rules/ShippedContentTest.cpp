// Every shipped question set: well-formed, enough questions, exactly one
// right answer among at most four, three wrong ones, a follow-up, unique
// question texts, safe picture names that exist, five bonus levels. And
// reading all of them is quick.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "base/ContentName.h"
#include "games/trivia/rules/QuestionSetXml.h"

namespace fs = std::filesystem;
using namespace Orbet;

namespace {

// Taken from the source tree through a build-time define, so the result does not depend on the
// folder the test is started from.
const fs::path kContent = fs::path(TOVANI_SOURCE_DIR) / "content";
// Used twice: as the slot limit handed to the reader and as the exact number of answers each
// question must have.
constexpr int kAnswerSlots = 4;
constexpr size_t kQuestionsPerSet = 60;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string and no error here, so callers have to judge the result of parsing it.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Looks only at the top level of the folder and throws if the folder is missing. Directory order
// is unspecified, so the sort keeps failure output and question pairs in the same order on each
// run.
std::vector<fs::path> Sets() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(kContent / "Trivia"))
        if (e.path().extension() == ".xml") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Handed to ReadQuestionSet as its picture lookup. Names are relative to the content folder and
// carry no extension. Appending ".png" to the text, not replacing an extension, keeps a name with
// a dot whole: "a.b" becomes "a.b.png".
bool PictureExists(std::string_view path) {
    return fs::exists(kContent / (std::string(path) + ".png"));
}

}  // namespace

TEST(ShippedQuestionSets, EverySetIsSound) {
    const auto sets = Sets();
    // Must stop the test: with an empty list the loop below would check nothing.
    ASSERT_GE(sets.size(), 10u);  // with the generated arithmetic, eleven categories
    size_t pictures = 0, pictureAnswers = 0;
    for (const fs::path& file : sets) {
        SCOPED_TRACE(file.filename().string());
        const QuestionSetRead read =
            ReadQuestionSet(Read(file), {}, false, PictureExists, kAnswerSlots);
        // The checks below rely on parsed questions, so a failed read ends the whole test and
        // later sets are not looked at.
        ASSERT_TRUE(read.ok) << read.error;
        // The message part runs only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(read.warnings.empty()) << read.warnings.front();
        EXPECT_EQ(read.unsafeNames, 0);
        EXPECT_EQ(read.largestMissingSlot, 0);
        EXPECT_EQ(CheckOutsideSet(read), "");
        EXPECT_GE(read.questions.size(), kQuestionsPerSet);
        std::set<std::string> texts;
        // Ordered by bonus, which lets the loop after the questions walk the levels from lowest to
        // highest.
        std::map<float, size_t> bonuses;
        size_t setPictures = 0;
        for (const auto& q : read.questions) {
            SCOPED_TRACE(q.question);
            EXPECT_TRUE(texts.insert(q.question).second) << "asked twice";
            EXPECT_FALSE(q.followup.empty());
            EXPECT_EQ(q.answers.size(), static_cast<size_t>(kAnswerSlots));
            int right = 0;
            std::set<std::string> shown;
            for (const auto& a : q.answers) {
                right += a.isCorrect ? 1 : 0;
                EXPECT_TRUE(!a.answer.empty() || !a.image.empty()) << "an empty answer";
                // Text and picture are joined into one key, so picture answers that all have empty
                // text still differ: "|a" and "|b".
                EXPECT_TRUE(shown.insert(a.answer + "|" + a.image).second) << a.answer;
                if (!a.image.empty()) ++pictureAnswers;
            }
            EXPECT_EQ(right, 1);
            ++bonuses[q.bonus];
            if (!q.image.empty()) ++setPictures;
            for (const std::string* name : {&q.image, &q.followupImage}) {
                if (!name->empty()) {
                    EXPECT_TRUE(tovani::base::IsSafeContentName(*name)) << *name;
                }
            }
        }
        // Five bonus levels of equal size, easier questions first.
        ASSERT_EQ(bonuses.size(), 5u);
        // Whole hundreds are exact in a float, so plain equality works. The expected levels are
        // 100, 200, 300, 400 and 500.
        float level = 100;
        for (const auto& [bonus, count] : bonuses) {
            EXPECT_EQ(bonus, level);
            // Integer division also forces a total that divides by five: 60 questions need 12 per
            // level, while 62 would still ask for 12 and leave two over, so some level fails.
            EXPECT_EQ(count, read.questions.size() / 5) << bonus;
            level += 100;
        }
        // The counts say nothing about order. This requires the file itself to be sorted: with 60
        // questions, the first 12 are worth 100, the next 12 worth 200.
        for (size_t i = 1; i < read.questions.size(); ++i)
            EXPECT_GE(read.questions[i].bonus, read.questions[i - 1].bonus) << i;
        EXPECT_GE(setPictures, 1u) << "a set without a picture question";
        pictures += setPictures;
    }
    EXPECT_GE(pictures, 16u);
    EXPECT_GE(pictureAnswers, 8u);
}

TEST(ShippedQuestionSets, ReadingAllOfThemIsQuick) {
    std::vector<std::string> texts;
    // Loaded before the clock starts, so reading the XML from disk is not timed. Picture lookups
    // made during parsing are.
    for (const fs::path& file : Sets()) texts.push_back(Read(file));
    const auto start = std::chrono::steady_clock::now();
    size_t questions = 0;
    for (const std::string& t : texts)
        questions += ReadQuestionSet(t, {}, false, PictureExists, 4).questions.size();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Keeps the time honest: sets that failed to parse would be quick too. The floor is 9 * 60 =
    // 540 questions.
    EXPECT_GE(questions, 9 * kQuestionsPerSet);
    // Well under a second even in a sanitizer build.
    EXPECT_LT(ms, 500.0);
}

namespace {

// The words that carry a question's meaning: lower case, three letters or
// more, without the small words every question shares.
std::set<std::string> Words(const std::string& text) {
    static const std::set<std::string> kCommon = {
        "the",  "and",   "for",   "from",   "with", "what",  "which", "who", "whom",
        "how",  "many",  "much",  "does",   "did",  "was",   "were",  "are", "its",
        "this", "that",  "these", "those",  "into", "has",   "have",  "had", "than",
        "then", "there", "their", "they",   "them", "his",   "her",   "she", "our",
        "you",  "your",  "one",   "called", "name", "named", "known", "most"};
    std::set<std::string> out;
    std::string word;
    // Goes one step past the end, where a made-up space closes the last word. Without it a text
    // ending in a letter would lose that word.
    for (size_t i = 0; i <= text.size(); ++i) {
        // The cast matters because isalnum and tolower are undefined for negative char values,
        // which non-ASCII bytes can be.
        const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        if (std::isalnum(c)) {
            word += static_cast<char>(std::tolower(c));
        } else {
            // "Who was the first man to fly in space?" leaves first, man, fly and space.
            if (word.size() >= 3 && !kCommon.count(word)) out.insert(word);
            word.clear();
        }
    }
    return out;
}

bool IsCount(const std::string& answer) {
    static const std::set<std::string> kNumbers = {"one",    "two",    "three",  "four", "five",
                                                   "six",    "seven",  "eight",  "nine", "ten",
                                                   "eleven", "twelve", "fifteen"};
    std::string lower;
    for (unsigned char c : answer) lower += static_cast<char>(std::tolower(c));
    // The whole answer must be a number: "1,000" counts, "12 days" does not. An empty answer also
    // passes, so two questions whose right answers are pictures without text are not taken to
    // share an answer.
    return kNumbers.count(lower) || lower.find_first_not_of("0123456789.,-") == std::string::npos;
}

struct Asked {
    std::string category, question, right;
    std::set<std::string> words;  // of the question and all four answers
};

// The share of words two questions have in common (of all words either has).
double Overlap(const Asked& a, const Asked& b) {
    size_t shared = 0;
    for (const std::string& w : a.words) shared += b.words.count(w);
    // Shared words are in both sizes, so they are subtracted once. Sets of 12 and 12 with 10
    // shared give 10 / 14, about 0.71.
    return static_cast<double>(shared) /
           static_cast<double>(a.words.size() + b.words.size() - shared);
}

// Two questions of different categories are one question asked twice when
// they share most of their words, or share their right answer (a name, not a
// count) and a good part of their words.
bool NearDuplicate(const Asked& a, const Asked& b) {
    const double overlap = Overlap(a, b);
    const bool sameAnswer = a.right == b.right && !IsCount(a.right);
    // The two bees questions in the test below share 4 of 13 words, about 0.31: too few alone, but
    // enough with the common answer "Honey".
    return overlap >= 0.45 || (sameAnswer && overlap >= 0.2);
}

std::vector<Asked> AllAsked() {
    std::vector<Asked> out;
    for (const fs::path& file : Sets()) {
        const QuestionSetRead read =
            ReadQuestionSet(Read(file), {}, false, PictureExists, kAnswerSlots);
        for (const auto& q : read.questions) {
            // The file name without its extension serves as the category, so each file is one
            // category.
            Asked a{file.stem().string(), q.question, "", Words(q.question)};
            for (const auto& answer : q.answers) {
                if (answer.isCorrect) a.right = answer.answer;
                for (const std::string& w : Words(answer.answer)) a.words.insert(w);
            }
            out.push_back(std::move(a));
        }
    }
    return out;
}

}  // namespace

TEST(ShippedQuestionSets, NearDuplicateRuleCatchesAQuestionAskedTwice) {
    auto asked = [](std::string cat, std::string q, std::vector<std::string> answers) {
        // The first answer listed is the right one. The question is copied, not moved, because
        // Words(q) still reads it afterwards.
        Asked a{std::move(cat), q, answers[0], Words(q)};
        for (const std::string& answer : answers)
            for (const std::string& w : Words(answer)) a.words.insert(w);
        return a;
    };
    struct Case {
        Asked a, b;
        bool duplicate;
    };
    // The guitar and snowflake pair shares 4 of 9 words, about 0.44, just under the first limit,
    // and "Six" is a count, so the lower limit does not apply. The pizza pair shares 4 of 12, but
    // its right answers are Naples and Rome.
    const Case cases[] = {
        // The same fact asked in two categories, in other words.
        {asked("History", "Who was the first man to fly in space?",
               {"Yuri Gagarin", "Neil Armstrong", "Alan Shepard", "John Glenn"}),
         asked("Space", "Who was the first person to travel into space?",
               {"Yuri Gagarin", "Neil Armstrong", "Alan Shepard", "John Glenn"}),
         true},
        {asked("Food", "What do bees make that people spread on toast?",
               {"Honey", "Butter", "Jam", "Marmalade"}),
         asked("Nature", "What do bees make from the nectar of flowers?",
               {"Honey", "Jam", "Milk", "Silk"}),
         true},
        {asked("Science", "What force pulls objects towards the Earth?",
               {"Gravity", "Magnetism", "Friction", "Static electricity"}),
         asked("Space",
               "What is the name of the force that keeps the planets in orbit around the Sun?",
               {"Gravity", "Magnetism", "Friction", "Wind"}),
         true},
        // A shared count is no shared fact.
        {asked("Music", "How many strings does a standard guitar have?",
               {"Six", "Four", "Five", "Eight"}),
         asked("Nature", "How many arms does this snowflake have?",
               {"Six", "Four", "Eight", "Five"}),
         false},
        // Same answer, different questions.
        {asked("Food", "Which Italian city is the home of the pizza margherita?",
               {"Naples", "Rome", "Milan", "Turin"}),
         asked("Geography", "What is the capital city of Italy?",
               {"Rome", "Milan", "Venice", "Naples"}),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(NearDuplicate(c.a, c.b), c.duplicate) << c.a.question;
}

TEST(ShippedQuestionSets, NoQuestionIsAskedAgainInAnotherCategory) {
    const std::vector<Asked> all = AllAsked();
    ASSERT_GE(all.size(), 9 * kQuestionsPerSet);
    // Compares each pair once, as the rule is symmetric. 540 questions make 145,530 pairs, which
    // is why the word sets are built beforehand in AllAsked.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Within one category, questions may be worded alike; there only identical texts are
            // rejected, by EverySetIsSound.
            if (all[i].category == all[j].category) continue;
            EXPECT_FALSE(NearDuplicate(all[i], all[j]))
                << all[i].category << ": " << all[i].question << "\n"
                << all[j].category << ": " << all[j].question << "\n"
                << "share " << Overlap(all[i], all[j]) << " of their words";
        }
}
