/*
 * Answers progress questions from a set of completed board ids and the level counts of the
 * categories. The queries go through IsLevelCompleted, which builds its key with FormatBoardId, so
 * ids must be stored in that same format to be recognised. Nothing is cached: each call counts or
 * walks the levels again.
 */
#include "games/wordscramble/rules/Progress.h"

#include "games/wordscramble/rules/WordBoard.h"

namespace Hexloom::WordGame {

bool IsLevelCompleted(const CompletedSet& completed, const std::string& category, int index) {
    return completed.count(FormatBoardId(category, index)) > 0;
}

int GetCompletedLevelCount(const CompletedSet& completed, const CategoryLevels& category) {
    int count = 0;
    for (int i = 0; i < category.levelCount; ++i)
        if (IsLevelCompleted(completed, category.name, i)) ++count;
    return count;
}

// Levels are pooled rather than averaging the categories: 3 of 4 and 1 of 6 give 4 / 10 = 0.4.
float OverallProgress(const CompletedSet& completed, const std::vector<CategoryLevels>& regular) {
    int done = 0, total = 0;
    for (const CategoryLevels& c : regular) {
        done += GetCompletedLevelCount(completed, c);
        total += c.levelCount;
    }
    return total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.f;
}

std::vector<LevelType> LevelTypes(const CompletedSet& completed, const CategoryLevels& category) {
    std::vector<LevelType> types;
    bool openSeen = false;
    for (int i = 0; i < category.levelCount; ++i) {
        // This test precedes the completion test, so a gap locks what follows: with levels 0 and 2
        // of 4 completed, the result is Completed, Normal, Locked, Locked.
        if (openSeen) {
            types.push_back(LevelType::Locked);
        } else if (IsLevelCompleted(completed, category.name, i)) {
            types.push_back(LevelType::Completed);
        } else {
            types.push_back(LevelType::Normal);
            openSeen = true;
        }
    }
    return types;
}

ContinueTarget GetContinueTarget(const CompletedSet& completed,
                                 const std::vector<CategoryLevels>& regular,
                                 const std::string& activeCategory, int activeLevelIndex) {
    // An active daily puzzle is not a regular level, so it falls through to the search below.
    if (!activeCategory.empty() && activeCategory != kDailyPuzzleId)
        return {activeCategory, activeLevelIndex, true};
    for (const CategoryLevels& c : regular)
        for (int i = 0; i < c.levelCount; ++i)
            if (!IsLevelCompleted(completed, c.name, i)) return {c.name, i, false};
    if (!regular.empty()) return {regular.front().name, 0, false};
    return {};
}

}  // namespace Hexloom::WordGame
