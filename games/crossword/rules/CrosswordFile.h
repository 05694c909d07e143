// The puzzle file: reading it into a Crossword, and writing one from a filled
// grid (the constructor's output).
//
// Format (carriage returns removed, split at line feeds):
//   line 0            the puzzle name
//   line 1            N, the grid size
//   N*N cell lines    row-major; at least 12 tab-separated fields:
//                     0 "1" = block, 1 "1" = numbered, 2 the number,
//                     3 the letter, 4-6 across start row, column and length,
//                     7-8 free, 9-11 down start row, column and length
//   A, then A lines   across clues: number, a free field, the clue text
//   D, then D lines   down clues, the same
//
// The reader checks everything it relies on: a file with a missing line or
// field, a bad number, a size out of range, a white cell without a letter, or
// a word that leaves the grid, runs over a block or misses its own cell is
// refused with the reason, so a damaged resource can never crash the game.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/crossword/rules/Crossword.h"

namespace crossword {

// Largest grid the reader takes; far above any shipped puzzle, it only keeps
// a damaged size line from asking for a huge allocation.
inline constexpr int kMaxCrosswordSize = 64;

struct ParseResult {
    std::optional<Crossword> crossword;
    std::string error;  // why the text was refused; empty on success
};

// Parses the text of a puzzle file. The result has no letters entered, the
// check off, timer 0 and not completed.
ParseResult ParseCrosswordText(std::string_view text, const std::string& sectionUniqueId,
                               int levelIndex);

// A filled grid to write: rows of letters with '#' for a block, and the clue
// text of each across and down answer by its starting cell's number.
struct FilledGrid {
    std::string name;
    std::vector<std::string> rows;
    std::map<int, std::string> acrossClues, downClues;
};

// Numbers a grid in reading order: a white cell is numbered when it starts an
// across or a down word of two or more cells. Returns the number per cell (0 =
// none), row-major.
std::vector<int> NumberGrid(const std::vector<std::string>& rows);

// The puzzle file text of a filled grid (ends with a line feed).
std::string WriteCrosswordText(const FilledGrid& grid);

// The answers of a grid, by number: across and down words of two or more cells.
struct GridWord {
    int number = 0;
    Direction direction = Direction::Across;
    Pos start;
    std::string answer;  // lower case
};
std::vector<GridWord> GridWords(const std::vector<std::string>& rows);

// The block pattern of a square grid under the turn or mirror that gives the
// smallest text ('#' block, '.' open), so that two grids that are turned or
// flipped copies of one shape compare equal.
std::string CanonicalShape(const std::vector<std::string>& rows);

}  // namespace crossword
