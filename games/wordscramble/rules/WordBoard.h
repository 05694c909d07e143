// A word board as it ships: n x n cells, each with or without a letter, and
// the target words in word-grid order. Boards are read from text resources
// "WordGameBoardFiles/<id>" of four fields separated by ",":
//
//   Fruit_0,3,PEAR_APPLE,11P11E11A11R11A11P11P11L11E
//
//   1  the board's id
//   2  n, a decimal integer
//   3  the words joined with "_"
//   4  the cells in row-major order, 3 characters each: "1" when the cell is
//      marked used, "1" when it has a letter, then the letter (any placeholder
//      when there is none)
//
// Further fields are ignored. Letters are single ASCII bytes (the shipped boards
// use A-Z only); a board with any other letter is refused. Words and letters
// contain neither "," nor "_".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Hexloom::WordGame {

struct WordTile {
    bool used = false;
    bool hasLetter = false;
    char letter = '\0';
};

struct WordBoard {
    std::string id;
    int size = 0;                     // n
    std::vector<std::string> words;   // in word-grid order
    std::vector<WordTile> wordTiles;  // n * n, cell index = column + row * n
};

// Boards larger than this are refused: the board must stay readable on a phone,
// and the save file's arrays stay small.
inline constexpr int kMaxBoardSize = 12;

// The longest word the shipped boards use: one row of the word grid holds it at the
// grid's tile size (9 x 72 units and gaps on a 1000-unit row).
inline constexpr size_t kMaxWordLetters = 9;

// "{category}_{index}" with every space replaced by "_": ("Fruit 2", 0) -> "Fruit_2_0".
std::string FormatBoardId(std::string_view category, int index);

// Reads a board file. Text that does not describe a playable board (too few fields, a size
// that is not a number in 1..kMaxBoardSize, a cell count other than n * n, no words or an
// empty word, the same word twice, a letter cell without a printable letter, a letter or
// word outside ASCII such as a UTF-8 "É") gives nullopt
// and, when `error` is given, the reason.
std::optional<WordBoard> ParseWordBoard(std::string_view text, std::string* error = nullptr);

// The board file text of a board (the exact inverse of ParseWordBoard for boards it accepts).
std::string WriteWordBoard(const WordBoard& board);

}  // namespace Hexloom::WordGame
