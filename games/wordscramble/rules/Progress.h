// The progress queries the screens ask: completed levels, the lock state of a
// category's levels, the overall fraction and the level the main screen's big
// button starts. Completion is a set of board ids ("Fruit_3").
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Hexloom::WordGame {

inline constexpr const char* kDailyPuzzleId = "DailyPuzzle";

// A category as the rules see it: its key and how many levels it has.
struct CategoryLevels {
    std::string name;
    int levelCount = 0;
};

using CompletedSet = std::set<std::string>;

bool IsLevelCompleted(const CompletedSet& completed, const std::string& category, int index);
int GetCompletedLevelCount(const CompletedSet& completed, const CategoryLevels& category);
// Completed levels over all levels of the given (regular) categories; 0 with no levels.
float OverallProgress(const CompletedSet& completed, const std::vector<CategoryLevels>& regular);

enum class LevelType : int { Normal = 0, Locked = 1, Completed = 2 };

// Walking the levels in order: completed levels before the first uncompleted one are
// Completed, the first uncompleted one is Normal (playable), every later one is Locked,
// completed or not.
std::vector<LevelType> LevelTypes(const CompletedSet& completed, const CategoryLevels& category);

struct ContinueTarget {
    std::string category;  // empty when there are no categories at all
    int levelIndex = 0;
    bool resume = false;  // true: "CONTINUE" the active level; false: "PLAY"
};

// The active regular level when there is one; otherwise the first uncompleted level of the
// first regular category that has one; otherwise level 0 of the first category.
ContinueTarget GetContinueTarget(const CompletedSet& completed,
                                 const std::vector<CategoryLevels>& regular,
                                 const std::string& activeCategory, int activeLevelIndex);

}  // namespace Hexloom::WordGame
