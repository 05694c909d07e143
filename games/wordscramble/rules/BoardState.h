// The play state of one board: which cells still hold a letter, which words
// were found, which letters hints revealed. One per started, uncompleted board;
// it is what the save file keeps, and all the rules below work on it alone.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "games/wordscramble/rules/WordBoard.h"

namespace Hexloom::WordGame {

enum class TileState : int { NotUsed = 0, Found = 1, UsedButNotFound = 2 };

struct BoardState {
    std::string wordBoardId;
    int wordBoardSize = 0;
    std::vector<std::string> words;
    std::vector<bool> foundWords;                       // one per word
    std::vector<TileState> tileStates;                  // n * n
    std::vector<char> tileLetters;                      // n * n; '\0' for an empty cell
    int nextHintIndex = 0;                              // word at which the next hint search starts
    std::vector<std::pair<int, int>> hintLettersShown;  // (word index, letter index)

    bool operator==(const BoardState&) const = default;
};

// A fresh state of a board: nothing found, no hints, every letter cell on the board.
BoardState CreateNewBoardState(const WordBoard& board);

// True when a state (from the save file) is one the game can play: size in 1..kMaxBoardSize,
// n * n tile states (each 0, 1 or 2) and letters, one found flag per word, no empty word,
// a hint rotation index in [0, words) and every hinted letter inside its word. Otherwise
// false and, when `error` is given, the reason.
bool ValidateBoardState(const BoardState& state, std::string* error = nullptr);

// Eight-neighbour adjacency on an n x n board (a cell is not its own neighbour).
bool IsAdjacent(int a, int b, int n);

// The found word's cells become Found and every word equal to it is marked found.
void MarkWordFound(BoardState& state, const std::string& word, const std::vector<int>& cells);

// Every word back to not found and every Found cell back on the board; hinted letters and
// the hint rotation stay.
void RestartBoardState(BoardState& state);

// For every word not yet found, a path of neighbouring cells still on the board spells it
// (each word on its own: different words may share cells). True without a state.
bool CheckBoard(const BoardState* state);

// True when every letter cell of the board has been used by a found word.
bool AllLettersFound(const BoardState& state);

}  // namespace Hexloom::WordGame
