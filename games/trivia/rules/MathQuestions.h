// Generated arithmetic questions whose numbers, bonus and time grow level by
// level (CategoryMath), and the small pieces of arithmetic the category
// screens need: wheel slices, grid unlocks, the lock button, the grid shape.
#pragma once

#include <string>
#include <vector>

#include "games/trivia/rules/QuizRules.h"
#include "games/trivia/rules/Types.h"

namespace Orbet {

struct MathSettings {
    int totalLevels = 10;
    int questionsPerLevel = 10;
    int answersPerQuestion = 4;
    int numbersRange = 9;
    int numbersRangeIncrease = 10;
    float bonusPerQuestion = 100;
    float bonusIncrease = 100;
    float timePerQuestion = 5;
    float timeIncrease = 2;
    int useAdditionAtLevel = 1;
    int useSubtractionAtLevel = 10;
    int useMultiplicationAtLevel = 20;
    int useDivisionAtLevel = 30;

    // What editing the settings does: each "use ... at" clamped to 1 .. the
    // number of questions.
    void Clamp();
};

inline constexpr const char* kPlus = "+";
inline constexpr const char* kMinus = "-";
inline constexpr const char* kTimes = "\xC3\x97";   // ×
inline constexpr const char* kDivide = "\xC3\xB7";  // ÷

// The operators question `i` (0-based) may use, in the order + - × ÷.
std::vector<std::string> PossibleOperations(const MathSettings& s, int i);

// The result of one operation; a quotient is rounded to two decimals (halves
// to even). Division by zero cannot come up: operands start at 1.
double MathResult(double first, const std::string& op, double second);

// Two decimals at most, in the shortest form: 4, -3, 0.33, 2.33.
std::string MathNumber(double value);

// `random(min, maxExclusive)`. Answer 0 is the result. The wrong answers
// come from two more draws after the operands: the result's rung r =
// random(0, answersPerQuestion) on the ladder k² (k = 0, 1, 2, ...), and its
// direction random(0, 2) (1 up, 0 down); answer values are result ± (k² − r²)
// for every k other than r, in order of k.
std::vector<Types::Question> CreateMathQuestions(const MathSettings& s, const RandomSource& random);

// Wheel slices: 360 / n in whole degrees (0 for no category).
int SliceAngle(int categories);
float SliceSize(int categories);

// Grid entry i is open from the start, or once the previous one was won.
bool IsCategoryOpen(int index, int startingCategories, bool previousCompleted);

// The lock button stays locked while the stored value is below the threshold.
inline bool IsLevelLocked(float stored, float valueToUnlock) {
    return stored < valueToUnlock;
}

struct GridShape {
    float cellWidth = 0;
    float cellHeight = 0;
    int columns = 1;
    int aspectRatio = 0;  // whole-number width / height
};
struct GridShapes {
    float horizontalCellWidth = 260, horizontalCellHeight = 120;
    int horizontalGridSize = 3;
    float verticalCellWidth = 180, verticalCellHeight = 80;
    int verticalGridSize = 1;
};
// A screen at least as wide as high uses the wide layout.
GridShape ChooseGridShape(float screenWidth, float screenHeight, const GridShapes& shapes);

}  // namespace Orbet
