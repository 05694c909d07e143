// The arithmetic generator and the category screens' arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "games/trivia/rules/MathQuestions.h"

using namespace Orbet;

// Exercises the arithmetic question generator and the sizing and unlocking arithmetic of the
// category screens. The generator takes its randomness as a function of a low and an exclusive
// high bound, so the tests hand it either a seeded engine or a script that answers by call order.
// Its tests rely on the right answer standing at index 0 and work back from the question and
// answer texts. The screen tests are tables of inputs and expected values, and the tests share no
// state.
TEST(MathQuestions, HundredQuestionsWithinEachOperatorsRanges) {
    MathSettings s;
    std::mt19937 rng(7);
    auto random = [&](int lo, int hi) {
        // The distribution includes both of its ends while the generator's hi is exclusive, hence
        // hi - 1: a draw from (1, 39) gives 1 to 38.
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
        // Extraction splits at spaces, so the text must be number, operator, number with spaces
        // between; a multi-byte sign such as "÷" still arrives as one token.
        ASSERT_TRUE(in >> first >> op >> second) << q.question;
        // Ten questions make a level: index 30 is level 3, with range 39 and operands from 1 to
        // 38.
        const int level = i / 10;
        const int range = 9 + level * 10;
        EXPECT_GE(first, 1);
        EXPECT_LE(first, range - 1);
        EXPECT_GE(second, 1);
        EXPECT_LE(second, range - 1);
        // Question numbers are 1-based: "-" from 10, "×" from 20, "÷" from 30.
        const int number = i + 1;
        // The checks set a lower bound for each operator's first use; "+" is accepted at any
        // number, also after the others have joined.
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
        // The answer is recomputed from the operands as printed, which ties it to the question
        // shown. The rounding itself is checked against fixed texts in NumbersAndRounding.
        EXPECT_EQ(q.answers[0].answer, MathNumber(MathResult(first, op, second)));
        // Compared as shown text, because two different values that print alike would still look
        // like one answer twice.
        std::set<std::string> distinct;
        for (size_t k = 0; k < q.answers.size(); ++k) {
            distinct.insert(q.answers[k].answer);
            if (k > 0) {
                EXPECT_FALSE(q.answers[k].isCorrect);
            }
        }
        EXPECT_EQ(distinct.size(), 4u) << q.question;
    }
    EXPECT_EQ(opsSeen.size(), 4u);
    // Level 3 (questions 31 to 40) draws from 1 to 38 and is worth 400.
    EXPECT_FLOAT_EQ(questions[30].bonus, 400);
}

TEST(MathQuestions, SevenDividedByThreeOnEachRungOfTheLadder) {
    MathSettings s;
    s.totalLevels = 1;
    s.questionsPerLevel = 1;
    s.useDivisionAtLevel = 1;
    s.useAdditionAtLevel = 100;  // only "÷" at question 1
    s.useSubtractionAtLevel = 100;
    s.useMultiplicationAtLevel = 100;
    // The rung is the place of the right value on the ladder, and up is the direction. Climbing,
    // the rungs lie 0, 1, 4 and 9 above the start: on rung 1 the start is 2.33 - 1 = 1.33 and the
    // others are 5.33 and 10.33. Going down from rung 0 gives 1.33, -1.67 and -6.67. The wrong
    // values are listed in ladder order with the right one left out.
    struct Case {
        int rung, up;
        std::vector<std::string> wrong;
    };
    // The shown values are always four rungs 1, 3 and 5 apart; 2.33 sits on
    // any of them, the ladder going up or down from the lowest rung.
    const Case cases[] = {{0, 1, {"3.33", "6.33", "11.33"}},  {1, 1, {"1.33", "5.33", "10.33"}},
                          {2, 1, {"-1.67", "-0.67", "7.33"}}, {3, 1, {"-6.67", "-5.67", "-2.67"}},
                          {0, 0, {"1.33", "-1.67", "-6.67"}}, {3, 0, {"11.33", "10.33", "7.33"}}};
    for (const Case& c : cases) {
        int call = 0;
        // Answers by position in the sequence: first operand, operator, second operand, rung,
        // direction. A change in the order of the generator's draws breaks this script even if the
        // questions stay valid.
        auto random = [&](int lo, int) {
            switch (call++) {
                case 0:
                    return 7;
                case 1:
                    return lo;  // the one operator
                case 2:
                    return 3;
                case 3:
                    return c.rung;
                default:
                    return c.up;
            }
        };
        auto q = CreateMathQuestions(s, random);
        ASSERT_EQ(q.size(), 1u);
        EXPECT_EQ(q[0].question, "7 \xC3\xB7 3");
        ASSERT_EQ(q[0].answers.size(), 4u);
        EXPECT_EQ(q[0].answers[0].answer, "2.33");
        EXPECT_TRUE(q[0].answers[0].isCorrect);
        for (size_t k = 0; k < 3; ++k)
            EXPECT_EQ(q[0].answers[k + 1].answer, c.wrong[k]) << c.rung << c.up << k;
    }
}

// Over many generated quizzes, no rule that looks only at the four shown
// values finds the right one more often than a guess: not its rank among
// them, not the old tell (the only value 1, 4 and 9 away from the others),
// not the one nearest the middle, nor the rank within each spacing shape.
TEST(MathQuestions, ShownValuesGiveNoHintOfTheRightOne) {
    MathSettings s;
    std::mt19937 rng(2027);
    auto random = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi - 1)(rng);
    };
    // For each rule, the number of questions in which it would have picked the right value.
    std::map<std::string, int> hits;
    std::map<std::string, std::array<int, 4>> rankByShape;
    int total = 0;
    for (int quiz = 0; quiz < 2000; ++quiz) {
        for (const auto& q : CreateMathQuestions(s, random)) {
            std::vector<double> v;
            for (const auto& a : q.answers) v.push_back(std::stod(a.answer));
            const double right = v[0];
            // The sorted copy gives the rank, while v keeps the right value in front.
            std::vector<double> sorted = v;
            std::sort(sorted.begin(), sorted.end());
            const int rank =
                static_cast<int>(std::find(sorted.begin(), sorted.end(), right) - sorted.begin());
            ++total;
            for (int r = 0; r < 4; ++r) hits["rank " + std::to_string(r)] += rank == r;
            // Differences are rounded because values parsed from two-decimal text are not exact in
            // binary. On a climbing ladder 0, 1, 4, 9 only the start is 1, 4 and 9 away from the
            // rest; from 1 the distances are 1, 3 and 8.
            auto distancesAre149 = [&](double x) {
                std::vector<long> d;
                for (double y : v)
                    if (y != x) d.push_back(std::lround(std::fabs(y - x)));
                std::sort(d.begin(), d.end());
                return d == std::vector<long>{1, 4, 9};
            };
            hits["old tell"] +=
                distancesAre149(right) && std::count_if(v.begin(), v.end(), distancesAre149) == 1;
            const double mean = (v[0] + v[1] + v[2] + v[3]) / 4;
            // The mean of 0, 1, 4, 9 is 3.5, so this rule picks the value at 4 and hits when the
            // right one is on that rung. The strict comparison keeps the lower value on a tie.
            double nearest = sorted[0];
            for (double x : sorted)
                if (std::fabs(x - mean) < std::fabs(nearest - mean)) nearest = x;
            hits["nearest the mean"] += nearest == right;
            // The rounded gaps in ascending order name the shape: "135" for a ladder going up,
            // "531" for one going down.
            std::string shape;
            for (int g = 0; g < 3; ++g)
                shape += std::to_string(std::lround(sorted[g + 1] - sorted[g]));
            ++rankByShape[shape][static_cast<size_t>(rank)];
        }
    }
    ASSERT_EQ(total, 200000);
    // A guess hits 25 %; 200,000 questions put three standard errors at 0.3 %.
    for (const auto& [rule, n] : hits) {
        std::cout << rule << " finds the right answer in " << 100.0 * n / total << " %\n";
        // The wide tolerance of one percentage point leaves room for standard libraries whose
        // distributions turn the same engine output into different numbers.
        EXPECT_NEAR(n / double(total), 0.25, 0.01) << rule;
    }
    EXPECT_EQ(rankByShape.size(), 2u) << "the ladder up and the ladder down";
    // Checked within each shape too, since ranks that are even overall could still lean one way in
    // one shape and the other way in the other.
    for (const auto& [shape, ranks] : rankByShape) {
        const int n = ranks[0] + ranks[1] + ranks[2] + ranks[3];
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(ranks[static_cast<size_t>(r)] / double(n), 0.25, 0.01) << shape << r;
    }
}

// Whole results carry no decimals, others at most two. 1/8 is exactly 0.125 in binary, a true tie,
// so it tells rounding to even (0.12) from rounding half up (0.13).
TEST(MathQuestions, NumbersAndRounding) {
    struct Case {
        double first;
        const char* op;
        double second;
        const char* text;
    };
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
    s.Clamp();
    EXPECT_EQ(s.useAdditionAtLevel, 1);
    EXPECT_EQ(s.useDivisionAtLevel, 100);
    // The second argument counts questions from 0: index 0 is question 1, where "+" alone has
    // started, and index 99 is question 100, where the clamped "÷" joins.
    EXPECT_EQ((PossibleOperations(s, 0)), (std::vector<std::string>{kPlus}));
    EXPECT_EQ(PossibleOperations(s, 99).size(), 4u);
}

TEST(CategoryScreens, WheelSlices) {
    struct Case {
        int n;
        int angle;
        float size;
    };
    // Angles are whole degrees with the fraction dropped, so seven slices of 51 cover 357 of 360.
    // No slices gives 0 for both values instead of a division by zero.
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
    // Indexes count from 0, so 0 to 2 are open whatever happened before, and 3 and 4 need the one
    // before them won.
    const Case cases[] = {{0, false, true}, {2, false, true},  {3, false, false},
                          {3, true, true},  {4, false, false}, {4, true, true}};
    for (const Case& c : cases)
        EXPECT_EQ(IsCategoryOpen(c.index, 3, c.previousWon), c.open) << c.index << c.previousWon;
    // Reaching the required number exactly is enough to unlock.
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
    // A square screen counts as wide. A height of 0 takes the one-column shape although the width
    // is larger.
    for (const Case& c : {Case{1920, 1080, 3, 260, 120, 1}, Case{1080, 1920, 1, 180, 80, 0},
                          Case{800, 800, 3, 260, 120, 1}, Case{100, 0, 1, 180, 80, 0}}) {
        GridShape g = ChooseGridShape(c.w, c.h, shapes);
        EXPECT_EQ(g.columns, c.columns) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(g.cellWidth, c.cw);
        EXPECT_FLOAT_EQ(g.cellHeight, c.ch);
        EXPECT_EQ(g.aspectRatio, c.ratio);
    }
}
