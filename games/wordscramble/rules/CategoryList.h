// The shipped lists the game reads at scene start, all under content/WordScramble/:
//
//   categories.json  the regular categories in display order:
//     [{"name":"Fruit","displayName":"Fruit","description":"3x3 - 6x6","icon":"fruit",
//       "levelCount":20}, ...]
//   daily.json       the daily-puzzle pool: {"displayName":"Daily Puzzle","icon":"daily",
//                     "levelCount":40}; its boards are "DailyPuzzle_0" ... "DailyPuzzle_39"
//   icons.txt        the category icons as pixel art (below)
//
// Names are the keys of board ids and of the save file, so they hold no "," "_" or
// double quote. A malformed list gives an error and no entries, never a half list.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Hexloom::WordGame {

struct CategoryEntry {
    std::string name;
    std::string displayName;
    std::string description;
    std::string icon;
    int levelCount = 0;
};

// Level counts above this are refused as damage (a list cannot ask for millions of items).
inline constexpr int kMaxLevelCount = 1000;

struct CategoryListResult {
    std::vector<CategoryEntry> categories;
    std::string error;  // empty when the list was read
};

CategoryListResult ParseCategoryList(std::string_view text);

struct DailyPoolResult {
    std::optional<CategoryEntry> daily;  // name "DailyPuzzle"
    std::string error;
};

DailyPoolResult ParseDailyPool(std::string_view text);

// icons.txt: blocks of
//
//   icon fruit
//   color R c03a2b
//   color G 3f9f3f
//   ....GG....
//   ...RRRR...
//   end
//
// "." is transparent; every other character must have a color line; rows have equal width.
struct IconArt {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBBAA, row 0 at the top
};

struct IconSetResult {
    std::map<std::string, IconArt> icons;
    std::vector<std::string> errors;  // one per icon that was skipped
};

IconSetResult ParseIconSet(std::string_view text);

}  // namespace Hexloom::WordGame
