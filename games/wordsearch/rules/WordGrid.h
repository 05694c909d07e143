// The word-search grid and its generator: every word is laid in a straight line in one of the
// enabled directions, preferably crossing a letter already on the grid, and the free cells are
// then filled with random letters "A" to "Z".
//
// One attempt (`placedCharacters`) lays every word in order; a word that neither crosses a
// letter nor fits from `triesBeforeResetting` random starts clears the grid, counts a reset and
// fails the attempt. A 14 x 14 puzzle takes some 15 microseconds, but unlucky word lists can
// need thousands of attempts, so the scene runs the work a word at a time in slices, one slice
// per frame:
//
//   WordGrid grid(size, words, directions, triesBeforeResetting, base::RandomRange(seed));
//   while (!grid.RunFor(std::chrono::milliseconds(4))) co_await engine::NextFrame{};
//   if (grid.Succeeded()) show(grid.characters(), grid.allWordData());
//
// The result depends only on the seed, never on how the attempts fall into frames. After
// kMaxResets failed attempts the generator gives up (`Finished() && !Succeeded()`).
//
// Cells are numbered row by row: index = y * size + x, row 0 at the top.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "base/RandomRange.h"

namespace wordsearch {

// The eight steps, in the order of `enabledDirections`.
enum Direction { Up = 0, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };
inline constexpr int kDirectionCount = 8;
using Directions = std::array<bool, kDirectionCount>;
inline constexpr Directions kAllDirections{true, true, true, true, true, true, true, true};

// The step of a direction in cell-index units on a grid `size` cells wide.
int DirectionStep(int direction, int size);

// Failed attempts before the generator gives up on a word list.
inline constexpr int kMaxResets = 3000;
// Generation work per frame in the scene: a slice overruns it by at most one attempt, and
// bench/wordsearch measures that the longest slice stays well inside a 16 ms frame.
inline constexpr auto kFrameSlice = std::chrono::microseconds(4000);
// Random starts per word before an attempt is abandoned.
inline constexpr int kDefaultTriesBeforeResetting = 40;

// One word of the puzzle and where it lies.
struct wordData {
    std::string word;
    bool found = false;
    int startPosition = -1;
    int endPosition = -1;
};

class WordGrid {
  public:
    // Words are used as given (the content reader upper-cases them).
    WordGrid(int size, std::vector<std::string> words, Directions enabledDirections,
             int triesBeforeResetting, tovani::base::RandomRange random);

    // --- The generator's steps ---
    // Every cell free.
    void resetCharacters();
    // One attempt at laying every word; true when all are placed (and the grid is filled).
    bool placedCharacters();
    bool addedWordUsingCorrespondingCharacter(const std::string& word, int wordIndex);
    bool addedWordRandomly(const std::string& word, int wordIndex);
    // Lays `word` with its letter `letterIndex` on cell `anchor`, trying every enabled
    // direction once in random order; restores the grid after each refused direction.
    bool validDirection(const std::string& word, int wordIndex, int anchor, int letterIndex);
    std::vector<int> shuffledDirections(std::vector<int> directions);
    // Whether `character` may go on `characterPosition` as letter `indexInWord` stepping in
    // `direction` from `previousCharacterPosition`; writes it when it may.
    bool canAddCharacter(char character, int direction, int characterPosition,
                         int previousCharacterPosition, int wordStartPosition, int indexInWord);
    // Fills the free cells with random letters.
    void loadGrid();

    // --- Driving it ---
    // One attempt (or what is left of the one under way) unless finished; true once finished.
    bool Step();
    // One word of the attempt under way unless finished; true once finished.
    bool StepWord();
    // Words until finished or until `budget` has passed (at least one word); true once
    // finished. A slice overruns the budget by at most one word's placement.
    bool RunFor(std::chrono::microseconds budget);
    bool Finished() const { return finished_; }
    bool Succeeded() const { return succeeded_; }

    int size() const { return size_; }
    int resetCount() const { return resetCount_; }
    int tries() const { return tries_; }
    // One letter per cell; '\0' for a free cell before `loadGrid`.
    const std::vector<char>& characters() const { return characters_; }
    const std::vector<wordData>& allWordData() const { return allWordData_; }

  private:
    enum class Placement { Placed, AllPlaced, Reset };
    // Lays the next word of the attempt under way; a word that cannot be laid resets the grid.
    Placement PlaceNextWord();
    bool OnGrid(int position) const { return position >= 0 && position < size_ * size_; }

    int size_;
    std::vector<std::string> words_;
    Directions enabledDirections_;
    int triesBeforeResetting_;
    tovani::base::RandomRange random_;
    std::vector<char> characters_;
    std::vector<wordData> allWordData_;
    // Cells written while trying one direction, with what they held before.
    std::vector<std::pair<int, char>> written_;
    size_t nextWord_ = 0;  // the next word of the attempt under way
    int tries_ = 0;
    int resetCount_ = 0;
    bool finished_ = false;
    bool succeeded_ = false;
};

}  // namespace wordsearch
