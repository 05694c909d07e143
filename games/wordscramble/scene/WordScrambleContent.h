// Reading the shipped content: board files and the category and daily lists
// with their icons (formats in rules/WordBoard.h and rules/CategoryList.h).
// Anything missing or malformed is logged and left out; the game then shows
// what it could read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "games/wordscramble/rules/WordBoard.h"

namespace Hexloom::WordGame {

struct CategoryInfo;
struct LevelInfo;

inline constexpr const char* kBoardFolder = "WordGameBoardFiles/";
inline constexpr const char* kCategoryListFile = "WordScramble/categories.json";
inline constexpr const char* kDailyPoolFile = "WordScramble/daily.json";
inline constexpr const char* kIconFile = "WordScramble/icons.txt";

// The board "WordGameBoardFiles/<id>", or nullopt when it is missing or unreadable (a bad
// file is logged with its reason and counts as missing).
std::optional<WordBoard> LoadWordBoard(const std::string& boardId);

struct ShippedLists {
    std::vector<CategoryInfo> categories;
    std::vector<LevelInfo> dailyPuzzles;
    engine::SpritePtr dailyIcon;
    std::string dailyDisplayName;
};

ShippedLists LoadShippedLists();

}  // namespace Hexloom::WordGame
