// Reading and writing question sets, and the checks on sets from outside.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "base/ContentName.h"
#include "games/trivia/rules/QuestionSetXml.h"
#include "tests/games/trivia_rules/QuizFixture.h"

using namespace Orbet;
using Orbet::Types::Question;

namespace {

// Builds question sets as XML text, has them read, checked and written, and compares the results.
// Record puts its arguments in unescaped, so tests can pass nested markup, comments or entity
// references, and must escape a plain "&" themselves where one is meant. ReadQuestionSet returns
// the questions together with an error, warnings and counts; CheckOutsideSet then turns such a
// result into an empty text or a reason for refusal. WriteQuestionSet is held to an exact layout
// and to reading back as the same questions.
std::string Record(const std::string& text, const std::string& answers,
                   const std::string& extra = "<Bonus>100</Bonus><Time>5</Time>") {
    return "<record><Question>" + text + "</Question><Answers>" + answers + "</Answers>" + extra +
           "</record>";
}

// One right and one wrong answer, for tests that are about something else. The right one matters:
// without it CheckOutsideSet would refuse the set.
const std::string kTwo =
    "<Answer1 correct=\"true\">yes</Answer1><Answer2 correct=\"false\">no</Answer2>";

}  // namespace

TEST(QuestionSetRead, RootNameIsNotCheckedAndNestedRecordsCount) {
    // "three" lies inside the record of "two". The outer record keeps its own text and its earlier
    // place, so the order is that of the opening tags.
    const std::string xml = "<quiz><group>" + Record("one", kTwo) +
                            "<record><Question>two</Question><deeper>" + Record("three", kTwo) +
                            "</deeper></record></group>" + Record("four", kTwo) + "</quiz>";
    auto read = ReadQuestionSet(xml);
    ASSERT_TRUE(read.ok) << read.error;
    std::vector<std::string> texts;
    for (const auto& q : read.questions) texts.push_back(q.question);
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "two", "three", "four"}));
}

// Far deeper than any stack of recursive calls could go (a downloaded set of
// a few megabytes can nest this deep).
TEST(QuestionSetRead, DeepNestingIsReadWithoutRecursion) {
    // One nesting is 300,000 times the 7 characters of "<a>" and "</a>", about 2.1 MB, and the
    // main document holds it twice.
    constexpr int kDepth = 300000;
    std::string open, close;
    for (int i = 0; i < kDepth; ++i) {
        open += "<a>";
        close += "</a>";
    }
    // A record at the bottom of the nesting, and a question text nested as deep.
    const std::string xml = "<d>" + open + Record("<b>" + open + "deep" + close + "</b>", kTwo) +
                            close + Record("after", kTwo) + "</d>";
    // The question's text is gathered through its nested elements, so "deep" comes out without the
    // tags around it. The record after the nesting shows that the reader finds its way back up.
    auto read = ReadQuestionSet(xml);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.questions.size(), 2u);
    EXPECT_EQ(read.questions[0].question, "deep");
    EXPECT_EQ(read.questions[1].question, "after");
    EXPECT_EQ(CheckOutsideSet(read), "");
    // Deep nesting without any record is a set with no questions.
    EXPECT_EQ(CheckOutsideSet(ReadQuestionSet("<d>" + open + close + "</d>")),
              "The question list holds no questions");
}

TEST(QuestionSetRead, AnswerPositionsFlagsAndValues) {
    // The place inside Answers decides the index, not the number in the name. The comment and
    // <Other> each take up a place, so <MyAnswer> lands at index 3 and <Answer5> at index 4.
    const std::string xml =
        "<data-set>" +
        Record("Q",
               "<Answer1 correct=\"TRUE\">a</Answer1><!-- a note --><Other>x</Other>"
               "<MyAnswer>b</MyAnswer><Answer5 correct=\" False \" image=\"pic\" "
               "sound=\"clip\">c</Answer5>",
               "<Bonus> 250 </Bonus><Time>-3</Time><Video>clip.mp4</Video><Image>qpic</Image>"
               "<Followup image=\"fpic\">More.</Followup><Unknown>1</Unknown>") +
        "</data-set>";
    auto read = ReadQuestionSet(xml);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.questions.size(), 1u);
    const Question& q = read.questions[0];
    ASSERT_EQ(q.answers.size(), 5u);
    // The flag is read without regard to case or surrounding spaces, and a missing flag means
    // false.
    EXPECT_TRUE(q.answers[0].isCorrect);       // TRUE
    EXPECT_EQ(q.answers[1], Types::Answer{});  // the comment
    EXPECT_EQ(q.answers[2], Types::Answer{});  // not an Answer
    EXPECT_EQ(q.answers[3].answer, "b");       // contains "Answer"
    EXPECT_FALSE(q.answers[3].isCorrect);      // no attribute
    EXPECT_FALSE(q.answers[4].isCorrect);
    EXPECT_EQ(q.answers[4].image, "pic");
    EXPECT_EQ(q.answers[4].sound, "clip");
    // Spaces around a number are ignored, and a negative number is accepted.
    EXPECT_FLOAT_EQ(q.bonus, 250);
    EXPECT_FLOAT_EQ(q.time, -3);
    EXPECT_EQ(q.image, "qpic");
    EXPECT_EQ(q.followup, "More.");
    EXPECT_EQ(q.followupImage, "fpic");
    // The video gives a warning that names its question; the unknown element passes without one.
    ASSERT_EQ(read.warnings.size(), 1u);  // the video
    EXPECT_NE(read.warnings[0].find("\"Q\""), std::string::npos);
}

TEST(QuestionSetRead, BadValuesFailTheWholeLoad) {
    // A good record first: one bad value anywhere fails the whole set.
    auto afterGood = [](const std::string& bad) {
        return "<data-set>" + Record("fine", kTwo) + bad + "</data-set>";
    };
    // Numbers must be whole and fit 32 bits, so a fraction, a word, an excess value and an empty
    // element are each refused, as is a flag other than true or false. The last three are cut
    // short, not XML, or empty.
    const std::string bad[] = {
        afterGood(Record("Q", kTwo, "<Bonus>12.5</Bonus>")),
        afterGood(Record("Q", kTwo, "<Time>soon</Time>")),
        afterGood(Record("Q", kTwo, "<Bonus>99999999999</Bonus>")),
        afterGood(Record("Q", kTwo, "<Bonus></Bonus>")),
        afterGood(Record("Q", "<Answer1 correct=\"yes\">a</Answer1>")),
        "<data-set><record>",
        "no xml at all",
        "",
    };
    for (const std::string& xml : bad) {
        SCOPED_TRACE(xml);
        // Two old questions are passed with append on, and the failed result still holds none. A
        // caller that wants to keep its old list after a failure must hold on to it itself.
        auto read = ReadQuestionSet(xml, trivia_test::MakeQuestions(2), true);
        EXPECT_FALSE(read.ok);
        EXPECT_FALSE(read.error.empty());
        EXPECT_TRUE(read.questions.empty());
    }
}

TEST(QuestionSetRead, AppendKeepsTheOldQuestionsFirst) {
    std::string xml = "<data-set>";
    for (int i = 0; i < 3; ++i) xml += Record("new" + std::to_string(i), kTwo);
    xml += "</data-set>";
    auto old = trivia_test::MakeQuestions(5);
    auto appended = ReadQuestionSet(xml, old, true);
    ASSERT_TRUE(appended.ok);
    ASSERT_EQ(appended.questions.size(), 8u);
    // The old five keep positions 0 to 4, so the three new ones begin at 5.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(appended.questions[i].question, old[i].question);
    EXPECT_EQ(appended.questions[5].question, "new0");
    EXPECT_EQ(appended.questions[7].question, "new2");
    // Without append the old list plays no part in the result.
    EXPECT_EQ(ReadQuestionSet(xml, old, false).questions.size(), 3u);
}

TEST(QuestionSetRead, ResourcesMustBeSafeAndPresent) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Only plain names pass: an empty name, either kind of slash, a colon or two dots in a row are
    // refused. The dots count even inside a word, as in "x..y".
    const Case cases[] = {{"flag_japan", true}, {"a.png", true},        {"", false},
                          {"../secret", false}, {"..", false},          {"a/b", false},
                          {"a\\b", false},      {"/etc/passwd", false}, {"C:evil", false},
                          {"x..y", false}};
    for (const Case& c : cases)
        EXPECT_EQ(tovani::base::IsSafeContentName(c.name), c.safe) << c.name;

    // One resource for each outcome: an image that exists, a sound that does not, and an answer
    // image whose name is refused.
    const std::string xml = "<data-set>" +
                            Record("Q", "<Answer1 correct=\"true\" image=\"../../x\">a</Answer1>",
                                   "<Image>present</Image><Sound>absent</Sound>") +
                            "</data-set>";
    // The callback receives the folder together with the name, here "Images/present", so it must
    // compare whole paths.
    auto exists = [](std::string_view path) { return path == "Images/present"; };
    auto read = ReadQuestionSet(xml, {}, false, exists);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.questions[0].image, "present");
    EXPECT_EQ(read.questions[0].sound, "");
    EXPECT_EQ(read.questions[0].answers[0].image, "");
    // The refused name alone is counted; the missing sound is dropped without adding to the
    // number. The read still succeeds.
    EXPECT_EQ(read.unsafeNames, 1);
    // The question has a text and a correct answer, so the refused name is what makes the check
    // fail.
    EXPECT_NE(CheckOutsideSet(read), "");
}

TEST(QuestionSetRead, DeclaredEntitiesAreNeverExpanded) {
    // One entity holds its text inside the document and the other points at a file. Expanding
    // either would change the question's text, so both are placed in it.
    const std::string xml =
        "<!DOCTYPE data-set [<!ENTITY boom \"BOOM\"><!ENTITY ext SYSTEM \"file:///etc/passwd\">]>"
        "<data-set>" +
        Record("&boom;&ext;", kTwo) + "</data-set>";
    auto read = ReadQuestionSet(xml);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.questions.size(), 1u);
    // Left as the references they were: nothing declared is substituted.
    EXPECT_EQ(read.questions[0].question, "&boom;&ext;");
}

TEST(QuestionSetRead, TooManyAnswersForTheSlotsIsReported) {
    // Five answers against the four slots passed as the last argument below; the second record
    // fits and must not lower the result.
    std::string five;
    for (int i = 1; i <= 5; ++i)
        five += "<Answer" + std::to_string(i) + ">x" + std::to_string(i) + "</Answer" +
                std::to_string(i) + ">";
    const std::string xml = "<d>" + Record("five", five) + Record("two", kTwo) + "</d>";
    auto read = ReadQuestionSet(xml, {}, false, {}, 4);
    ASSERT_TRUE(read.ok);
    // The slot is an index from 0, so 4 stands for a fifth object, and the message adds one to say
    // 5. The value 0 means that nothing is missing and gives an empty message.
    EXPECT_EQ(read.largestMissingSlot, 4);
    EXPECT_EQ(MissingSlotsMessage(read.largestMissingSlot),
              "Some of the questions in the Xml file have more answers than the maximum number of "
              "Answer Objects you have in the game. Increase the number of Answer Objects to 5 to "
              "accomodate the extra answers. Read more about it in the documentation file.");
    EXPECT_EQ(ReadQuestionSet(xml, {}, false, {}, 5).largestMissingSlot, 0);
    EXPECT_EQ(MissingSlotsMessage(0), "");
}

TEST(QuestionSetWrite, ExactLayout) {
    Question q;
    q.question = "Fish & <chips>";
    q.image = "pic";
    // The fields are text, image, sound and the correct flag, in that order. Empty images and
    // sounds must leave out their attribute or element altogether, as the first answer and the
    // missing <Sound> show.
    q.answers = {{"one", "", "", true}, {"two \"2\"", "ai", "as", false}};
    q.followup = "It's so.";
    q.followupSound = "fs";
    q.bonus = 12.5f;
    q.time = 100;
    EXPECT_EQ(
        WriteQuestionSet({q}),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<data-set xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
        "  <record>\n"
        "    <Question>Fish &amp; &lt;chips&gt;</Question>\n"
        "    <Image>pic</Image>\n"
        "    <Answers>\n"
        "      <Answer1 correct=\"true\">one</Answer1>\n"
        "      <Answer2 image=\"ai\" sound=\"as\" correct=\"false\">two &quot;2&quot;</Answer2>\n"
        "    </Answers>\n"
        "    <Followup sound=\"fs\">It&apos;s so.</Followup>\n"
        "    <Bonus>12.5</Bonus>\n"
        "    <Time>100</Time>\n"
        "  </record>\n"
        "</data-set>\n");
}

TEST(QuestionSetWrite, RoundTripKeepsEverythingAndRenumbersAnswers) {
    const std::string xml = "<set>" +
                            Record("A & B?",
                                   "<MyAnswer correct=\"true\" image=\"i1\">x &amp; y</MyAnswer>"
                                   "<AnswerZ sound=\"s2\">z</AnswerZ>",
                                   "<Image>qi</Image><Sound>qs</Sound><Followup image=\"fi\" "
                                   "sound=\"fs\">F</Followup><Bonus>300</Bonus><Time>20</Time>") +
                            Record("plain", kTwo) + "</set>";
    auto first = ReadQuestionSet(xml);
    ASSERT_TRUE(first.ok);
    // The writer numbers answers by position, so "MyAnswer" and "AnswerZ" come out as Answer1 and
    // Answer2. The names are lost, but the reader keeps no names, so the questions still compare
    // equal.
    const std::string written = WriteQuestionSet(first.questions);
    EXPECT_NE(written.find("<Answer1 image=\"i1\" correct=\"true\">x &amp; y</Answer1>"),
              std::string::npos);
    EXPECT_NE(written.find("<Answer2 sound=\"s2\" correct=\"false\">z</Answer2>"),
              std::string::npos);
    auto second = ReadQuestionSet(written);
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.questions, first.questions);
    EXPECT_EQ(second.questions[0].question, "A & B?");
    // Writing what was read from written text changes nothing more, so repeated saving is stable.
    EXPECT_EQ(WriteQuestionSet(second.questions), written);
}

// Every value the reader accepts (a whole 32-bit number, held as a float) is
// written so that the reader reads back the same float: no exponent form.
TEST(QuestionSetWrite, EveryReadableNumberReadsBack) {
    // Chosen where number formatting tends to go wrong: around six digits, where default
    // formatting turns to exponents, and at 16777217, the first whole number a float cannot hold.
    // INT_MAX becomes 2147483648 as a float, one more than the reader accepts as text, and INT_MAX
    // - 64 rounds down to 2147483520.
    std::vector<int> values = {0,       1,        -1,      99999,   100000,       -100000,
                               1000000, 16777217, INT_MAX, INT_MIN, INT_MAX - 64, INT_MIN + 1};
    // Stops at shift 30, since 1 << 31 does not fit a signed int.
    for (int shift = 0; shift < 31; ++shift) {
        const int p = 1 << shift;
        for (int v : {p, p - 1, p + 1, -p, -p - 1}) values.push_back(v);
    }
    // One digit followed by zeros. The bound is tested before the multiplication, so v cannot
    // overflow: for 3 the last value added is 30000000.
    for (int d = 1; d <= 9; ++d)
        for (int v = d; v > 0 && v <= INT_MAX / 10; v *= 10)
            values.push_back(v), values.push_back(-v);
    // Unsigned arithmetic wraps by definition, so the fixed seed gives the same values in every
    // run, negative ones included after the cast.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        values.push_back(static_cast<int>(seed));
    }
    std::string xml = "<d>";
    for (int v : values)
        xml += Record(
            "q", kTwo,
            "<Bonus>" + std::to_string(v) + "</Bonus><Time>" + std::to_string(v) + "</Time>");
    xml += "</d>";
    auto first = ReadQuestionSet(xml);
    ASSERT_TRUE(first.ok) << first.error;
    const std::string written = WriteQuestionSet(first.questions);
    // No other part of the written text contains "e+", so finding it would mean a number in
    // exponent form.
    EXPECT_EQ(written.find("e+"), std::string::npos);
    auto second = ReadQuestionSet(written);
    ASSERT_TRUE(second.ok) << second.error;
    ASSERT_EQ(second.questions.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        // Compared with the first reading and not with the integer, which the float may have
        // rounded already.
        ASSERT_EQ(second.questions[i].bonus, first.questions[i].bonus) << values[i];
        ASSERT_EQ(second.questions[i].time, first.questions[i].time) << values[i];
    }
    // What the reader could never have produced still writes as a plain number.
    Question odd;
    odd.question = "odd";
    odd.answers = {{"a", "", "", true}};
    for (auto [value, text] : std::initializer_list<std::pair<float, const char*>>{
             {1e10f, "2147483647"}, {-1e10f, "-2147483648"}, {0.25f, "0.25"}, {-0.0f, "0"}}) {
        // Values beyond the 32-bit range are held to its nearest end, a fraction stays as it is,
        // and negative zero loses its sign.
        odd.bonus = value;
        EXPECT_NE(WriteQuestionSet({odd}).find(std::string("<Bonus>") + text + "</Bonus>"),
                  std::string::npos)
            << text;
    }
}

TEST(QuestionSetCheck, OutsideSetsNeedACorrectAnswerEverywhere) {
    struct Case {
        std::string xml;
        bool accepted;
    };
    // One question without a correct answer refuses the whole set, even beside a good one. An
    // empty list, an empty question text and a failed read are refused as well.
    const Case cases[] = {
        {"<d>" + Record("ok", kTwo) + "</d>", true},
        {"<d>" + Record("ok", kTwo) + Record("none", "<Answer1>a</Answer1>") + "</d>", false},
        {"<d></d>", false},
        {"<d>" + Record("", kTwo) + "</d>", false},
        {"<d", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckOutsideSet(ReadQuestionSet(c.xml)).empty(), c.accepted) << c.xml;
}
