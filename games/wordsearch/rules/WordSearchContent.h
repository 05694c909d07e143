// The shipped word-search content and its reader.
//
// content/WordSearch/categories.txt lists the categories, one per line, in menu order:
//
//   # comment lines and blank lines are skipped
//   Animals | animals.txt | 8x6 8x7 9x7 10x8 ...
//
// that is the category's name, its word file (next to categories.txt) and its puzzles in play
// order, each "SIZExWORDS": the grid side and how many words are drawn from the word file.
// A word file holds the category's words separated by spaces (line breaks count as spaces).
//
// The reader keeps what is sound and reports the rest as problems: a word that is shorter
// than kMinWordLength, longer than kMaxGridSize or not made of letters alone is skipped (words
// are upper-cased, repeats dropped); a puzzle whose size is outside [kMinGridSize,
// kMaxGridSize] or whose grid cannot get enough words from the list is skipped; a category
// left with no puzzle is skipped.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wordsearch {

inline constexpr int kMinGridSize = 5;
inline constexpr int kMaxGridSize = 16;
inline constexpr int kMinWordLength = 3;

struct wordPuzzle {
    int size = 0;
    std::vector<std::string> words;  // used unchanged when text-file words are off
    int numberOfWords = 0;           // drawn from the category's word list otherwise
};

struct category {
    std::string name;
    std::vector<std::string> words;  // the category's word list
    std::vector<wordPuzzle> wordPuzzles;
};

struct ContentRead {
    std::vector<category> categories;
    std::vector<std::string> problems;  // one line per skipped entry
};

// Reads a category list; `loadWordFile` returns a word file's text by its name (nothing when
// it cannot be read). Problems name the entry and why it was skipped.
ContentRead ReadCategories(
    const std::string& listText,
    const std::function<std::optional<std::string>(const std::string&)>& loadWordFile,
    bool includeWordsWithSameLength);

// The valid, upper-cased, distinct words of a word file; `problems` gets a line per word
// skipped.
std::vector<std::string> ReadWordList(const std::string& text, const std::string& fileName,
                                      std::vector<std::string>& problems);

}  // namespace wordsearch
