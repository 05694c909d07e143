// The arithmetic generator and the category screens' arithmetic.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "games/trivia/rules/MathQuestions.h"

using namespace Orbet;

// Takes each generated question's text apart again and works the sum out anew, so the right answer
// is checked against what the question says. The seed is fixed, but standard libraries may turn
// the same engine output into different integers, so the checks are on ranges and not on
// particular questions.
TEST(MathQuestions, HundredQuestionsWithinEachOperatorsRanges) {
    MathSettings s;
    std::mt19937 rng(7);
    // The generator's upper bound is excluded, while uniform_int_distribution includes its own,
    // hence hi - 1. Without it a 9 could turn up in level 0, where 8 is the limit.
    auto random = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi - 1)(rng);
    };
    auto questions = CreateMathQuestions(s, random);
    ASSERT_EQ(questions.size(), 100u);
    std::set<std::string> opsSeen;
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        const auto& q = questions[static_cast<size_t>(i)];
        std::istringstream in(q.question);
        int first = 0, second = 0;
        std::string op;
        ASSERT_TRUE(in >> first >> op >> second) << q.question;
        // Levels count from 0 and last ten questions. Level 0 has range 9: numbers 1 to 8, 100
        // points, 5 seconds. Level 9 has range 99: numbers 1 to 98, 1000 points, 23 seconds.
        const int level = i / 10;
        const int range = 9 + level * 10;
        EXPECT_GE(first, 1);
        EXPECT_LE(first, range - 1);
        EXPECT_GE(second, 1);
        EXPECT_LE(second, range - 1);
        // Question numbers are 1-based: "-" from 10, "×" from 20, "÷" from 30.
        const int number = i + 1;
        // Operators start by question number, not by level, so the two do not change together:
        // question 10 (i = 9) may already subtract while its numbers still come from level 0.
        if (op == kMinus) {
            EXPECT_GE(number, 10);
        } else if (op == kTimes) {
            EXPECT_GE(number, 20);
        } else if (op == kDivide) {
            EXPECT_GE(number, 30);
        } else {
            EXPECT_EQ(op, kPlus);
        }
        opsSeen.insert(op);
        EXPECT_FLOAT_EQ(q.bonus, 100.0f + level * 100.0f);
        EXPECT_FLOAT_EQ(q.time, 5.0f + level * 2.0f);
        ASSERT_EQ(q.answers.size(), 4u);
        EXPECT_TRUE(q.answers[0].isCorrect);
        EXPECT_EQ(q.answers[0].answer, MathNumber(MathResult(first, op, second)));
        std::set<std::string> distinct;
        for (size_t k = 0; k < q.answers.size(); ++k) {
            distinct.insert(q.answers[k].answer);
            if (k > 0) {
                EXPECT_FALSE(q.answers[k].isCorrect);
            }
        }
        // A wrong answer equal to the right one, or to another wrong one, would leave fewer than
        // four texts in the set.
        EXPECT_EQ(distinct.size(), 4u) << q.question;
    }
    EXPECT_EQ(opsSeen.size(), 4u);
    // Level 3 (questions 31 to 40) draws from 1 to 38 and is worth 400.
    EXPECT_FLOAT_EQ(questions[30].bonus, 400);
}

// Runs the generator on a scripted random source, once for each of the eight combinations of the
// three signs that place the wrong answers.
TEST(MathQuestions, SevenDividedByThree) {
    MathSettings s;
    s.totalLevels = 1;
    s.questionsPerLevel = 1;
    s.useDivisionAtLevel = 1;
    s.useAdditionAtLevel = 100;  // only "÷" at question 1
    s.useSubtractionAtLevel = 100;
    s.useMultiplicationAtLevel = 100;
    for (int signs = 0; signs < 8; ++signs) {
        int call = 0;
        // The script depends on the order of the generator's draws: first number, operator, second
        // number, then one sign for each wrong answer. A draw added or moved in the generator
        // shifts every later value here.
        auto random = [&](int lo, int) {
            const int c = call++;
            if (c == 0) return 7;
            if (c == 1) return lo;  // the one operator
            if (c == 2) return 3;
            return (signs >> (c - 3)) & 1;
        };
        auto q = CreateMathQuestions(s, random);
        ASSERT_EQ(q.size(), 1u);
        EXPECT_EQ(q[0].question, "7 \xC3\xB7 3");
        EXPECT_EQ(q[0].answers[0].answer, "2.33");
        // The wrong answers lie 1, 4 and 9 away from the right one, and a set bit means above it.
        // With signs = 5 (binary 101) they are 3.33, -1.67 and 11.33.
        EXPECT_EQ(q[0].answers[1].answer, signs & 1 ? "3.33" : "1.33");
        EXPECT_EQ(q[0].answers[2].answer, signs & 2 ? "6.33" : "-1.67");
        EXPECT_EQ(q[0].answers[3].answer, signs & 4 ? "11.33" : "-6.67");
    }
}

TEST(MathQuestions, NumbersAndRounding) {
    struct Case {
        double first;
        const char* op;
        double second;
        const char* text;
    };
    // Whole results are written without decimals, others with two. 1 ÷ 8 is exactly 0.125 in
    // binary, so it is a true tie and shows the rounding rule: 0.12, not 0.13.
    const Case cases[] = {{7, kPlus, 3, "10"},     {3, kMinus, 6, "-3"},    {6, kTimes, 7, "42"},
                          {1, kDivide, 3, "0.33"}, {2, kDivide, 3, "0.67"}, {8, kDivide, 4, "2"},
                          {1, kDivide, 8, "0.12"}};  // 12.5 to even
    for (const Case& c : cases)
        EXPECT_EQ(MathNumber(MathResult(c.first, c.op, c.second)), c.text) << c.text;
}

TEST(MathQuestions, SettingsClampTheOperatorStarts) {
    MathSettings s;
    s.useAdditionAtLevel = 0;
    s.useDivisionAtLevel = 500;
    // Starts are held between 1 and 100. PossibleOperations takes an index from 0, so index 99 is
    // question 100, where a division start of 100 just counts.
    s.Clamp();
    EXPECT_EQ(s.useAdditionAtLevel, 1);
    EXPECT_EQ(s.useDivisionAtLevel, 100);
    EXPECT_EQ((PossibleOperations(s, 0)), (std::vector<std::string>{kPlus}));
    EXPECT_EQ(PossibleOperations(s, 99).size(), 4u);
}

TEST(CategoryScreens, WheelSlices) {
    struct Case {
        int n;
        int angle;
        float size;
    };
    // The angle is cut to whole degrees: 360 / 7 is 51.4 and gives 51. No slices gives 0 for both
    // values instead of a division by zero.
    for (const Case& c : {Case{6, 60, 1 / 6.0f}, Case{7, 51, 1 / 7.0f}, Case{8, 45, 0.125f},
                          Case{1, 360, 1.0f}, Case{0, 0, 0.0f}}) {
        EXPECT_EQ(SliceAngle(c.n), c.angle) << c.n;
        EXPECT_FLOAT_EQ(SliceSize(c.n), c.size) << c.n;
    }
}

TEST(CategoryScreens, GridUnlocksInTurn) {
    // Five categories, three open from the start.
    struct Case {
        int index;
        bool previousWon;
        bool open;
    };
    // The first three (0 to 2) are open whatever came before; from index 3 on, only a win in the
    // previous category opens one.
    const Case cases[] = {{0, false, true}, {2, false, true},  {3, false, false},
                          {3, true, true},  {4, false, false}, {4, true, true}};
    for (const Case& c : cases)
        EXPECT_EQ(IsCategoryOpen(c.index, 3, c.previousWon), c.open) << c.index << c.previousWon;
    // Reaching the required amount exactly is enough: 999 of 1000 is locked, 1000 is not.
    EXPECT_TRUE(IsLevelLocked(0, 1000));
    EXPECT_TRUE(IsLevelLocked(999, 1000));
    EXPECT_FALSE(IsLevelLocked(1000, 1000));
}

TEST(CategoryScreens, GridShapeFollowsTheScreen) {
    GridShapes shapes;
    struct Case {
        float w, h;
        int columns;
        float cw, ch;
        int ratio;
    };
    // A square screen gets the wide shape, and a height of 0 falls back to the single column.
    for (const Case& c : {Case{1920, 1080, 3, 260, 120, 1}, Case{1080, 1920, 1, 180, 80, 0},
                          Case{800, 800, 3, 260, 120, 1}, Case{100, 0, 1, 180, 80, 0}}) {
        GridShape g = ChooseGridShape(c.w, c.h, shapes);
        EXPECT_EQ(g.columns, c.columns) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(g.cellWidth, c.cw);
        EXPECT_FLOAT_EQ(g.cellHeight, c.ch);
        EXPECT_EQ(g.aspectRatio, c.ratio);
    }
}
