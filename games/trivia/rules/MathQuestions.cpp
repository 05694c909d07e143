/*
 * Turns a settings record into arithmetic questions and answers small layout and unlock queries
 * for the category screens. A question's index gives its level, the level sets the operand range,
 * bonus and time, and the index itself decides which operators are open. Randomness comes in as a
 * parameter and nothing is kept between calls, so the same settings and draws give the same
 * questions.
 */
#include "games/trivia/rules/MathQuestions.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"

namespace Orbet {

using Types::Answer;
using Types::Question;

// The floor of 1 on n keeps the bounds of std::clamp in order when the product is zero or
// negative.
void MathSettings::Clamp() {
    const int n = std::max(1, totalLevels * questionsPerLevel);
    for (int* v : {&useAdditionAtLevel, &useSubtractionAtLevel, &useMultiplicationAtLevel,
                   &useDivisionAtLevel})
        *v = std::clamp(*v, 1, n);
}

// The thresholds are 1-based question numbers while `i` is 0-based: a subtraction threshold of 10
// admits minus from i = 9, the tenth question.
std::vector<std::string> PossibleOperations(const MathSettings& s, int i) {
    std::vector<std::string> ops;
    if (i >= s.useAdditionAtLevel - 1) ops.emplace_back(kPlus);
    if (i >= s.useSubtractionAtLevel - 1) ops.emplace_back(kMinus);
    if (i >= s.useMultiplicationAtLevel - 1) ops.emplace_back(kTimes);
    if (i >= s.useDivisionAtLevel - 1) ops.emplace_back(kDivide);
    return ops;
}

namespace {
double RoundTwoDecimals(double v) {
    return tovani::base::RoundHalfEven(v * 100.0) / 100.0;
}
}  // namespace

// Any operator other than minus, times and divide falls through to addition. Rounding the quotient
// here makes 7 ÷ 3 exactly the 2.33 from which the wrong answers are then spaced.
double MathResult(double first, const std::string& op, double second) {
    if (op == kMinus) return first - second;
    if (op == kTimes) return first * second;
    if (op == kDivide) return second == 0 ? 0 : RoundTwoDecimals(first / second);
    return first + second;
}

std::string MathNumber(double value) {
    return QuizRules::FormatNumber(RoundTwoDecimals(value));
}

std::vector<Question> CreateMathQuestions(const MathSettings& s, const RandomSource& random) {
    std::vector<Question> out;
    // A zero or negative factor makes n 0, so the loop body never divides by a questionsPerLevel
    // of 0.
    const int n = std::max(0, s.totalLevels) * std::max(0, s.questionsPerLevel);
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int level = i / s.questionsPerLevel;
        std::vector<std::string> ops = PossibleOperations(s, i);
        // Settings that allow no operator yet still ask a sum.
        if (ops.empty()) ops.emplace_back(kPlus);
        // The upper bound is exclusive: with the defaults, level 0 draws operands from 1 to 8 and
        // level 1 from 1 to 18. The floor of 2 leaves at least the value 1 to draw.
        const int range = std::max(2, s.numbersRange + level * s.numbersRangeIncrease);
        const int first = random(1, range);
        const std::string& op = ops[static_cast<size_t>(std::clamp(
            random(0, static_cast<int>(ops.size())), 0, static_cast<int>(ops.size()) - 1))];
        const int second = random(1, range);
        const double result = MathResult(first, op, second);

        Question q;
        q.question = std::to_string(first) + " " + op + " " + std::to_string(second);
        q.bonus = s.bonusPerQuestion + static_cast<float>(level) * s.bonusIncrease;
        q.time = s.timePerQuestion + static_cast<float>(level) * s.timeIncrease;
        Answer right;
        right.answer = MathNumber(result);
        right.isCorrect = true;
        q.answers.push_back(right);
        // The answers are result + d·(k² − r²) for k = 0, 1, 2, ...: the same
        // ladder of values every time (gaps 1, 3, 5, ...), turned up or down
        // (d = ±1), with the result on a random rung r. Which of the shown
        // values is right cannot be read from the values themselves.
        const int count = std::max(1, s.answersPerQuestion);
        const int rung = std::clamp(random(0, count), 0, count - 1);
        const double direction = random(0, 2) == 1 ? 1.0 : -1.0;
        // With result 10, four answers, rung 1 and direction up, the right answer 10 is followed
        // by 9, 13 and 18. Squares of different k differ, so no wrong answer equals the result.
        for (int k = 0; k < count; ++k) {
            if (k == rung) continue;
            Answer wrong;
            wrong.answer =
                MathNumber(result + direction * static_cast<double>(k * k - rung * rung));
            q.answers.push_back(wrong);
        }
        out.push_back(std::move(q));
    }
    return out;
}

// Whole division can leave a gap: 7 categories get 51 degrees each, 357 in total.
int SliceAngle(int categories) {
    if (categories <= 0) return 0;
    return 360 / categories;
}

float SliceSize(int categories) {
    return categories <= 0 ? 0.0f : 1.0f / static_cast<float>(categories);
}

// Entry 0 has no previous entry, so only startingCategories can open it.
bool IsCategoryOpen(int index, int startingCategories, bool previousCompleted) {
    return index < startingCategories || (index > 0 && previousCompleted);
}

GridShape ChooseGridShape(float screenWidth, float screenHeight, const GridShapes& shapes) {
    GridShape g;
    // Truncation makes the ratio a layout test: 1920 x 1080 gives 1 and the wide layout, 1080 x
    // 1920 gives 0 and the tall one.
    const int ratio = screenHeight > 0 ? static_cast<int>(screenWidth / screenHeight) : 0;
    if (screenHeight > 0 && ratio > 0) {
        g.cellWidth = shapes.horizontalCellWidth;
        g.cellHeight = shapes.horizontalCellHeight;
        g.columns = shapes.horizontalGridSize;
    } else {
        g.cellWidth = shapes.verticalCellWidth;
        g.cellHeight = shapes.verticalCellHeight;
        g.columns = shapes.verticalGridSize;
    }
    if (screenHeight > 0) g.aspectRatio = ratio;
    return g;
}

}  // namespace Orbet
