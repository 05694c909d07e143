// The games of the start menu, in the order the menu lists them: the card's
// object name, title, one-line description and the scene it opens. The 2048
// entry opens the sub-panel that lists the two 2048 games.
#pragma once

#include <span>
#include <string_view>

namespace tovani {

enum class GameIcon {
    WordScramble,
    Crossword,
    Trivia,
    Minesweeper,
    Sudoku,
    Game2048,
    ColorBlocks,
    WordSearch,
    Memory,
    Sliding,
    Hangman,
    EnergyLink,
    Chimp,
    TileRecall,
    Classic2048,
    Falling2048,
};

struct GameEntry {
    std::string_view id;  // object name of its card: id + "Card"
    std::string_view title;
    std::string_view blurb;
    std::string_view scene;  // empty: the 2048 sub-panel
    GameIcon icon;
    int colorIndex;  // into palette::kGameColors
};

namespace catalog {
// clang-format off
inline constexpr GameEntry kGames[] = {
    {"WordScramble",  "Word Scramble",  "Trace the hidden words", "WordScramble",  GameIcon::WordScramble, 0},
    {"Crossword",     "Crossword",      "Fill in the grid",       "Crossword",     GameIcon::Crossword,    1},
    {"TriviaQuiz",    "Trivia Quiz",    "Test what you know",     "CS_Game",       GameIcon::Trivia,       2},
    {"Minesweeper",   "Minesweeper",    "Clear the minefield",    "MSGame",        GameIcon::Minesweeper,  3},
    {"Sudoku",        "Sudoku",         "Nine by nine logic",     "Sudoku",        GameIcon::Sudoku,       4},
    {"2048",          "2048",           "Classic and falling",    "",              GameIcon::Game2048,     5},
    {"ColorBlocks",   "Color Blocks",   "Place and clear pieces", "ColorBlocks",   GameIcon::ColorBlocks,  6},
    {"WordSearch",    "Word Search",    "Find every word",        "WordSearch",    GameIcon::WordSearch,   7},
    {"Memory",        "Memory",         "Match the pairs",        "Memory",        GameIcon::Memory,       8},
    {"SlidingPuzzle", "Sliding Puzzle", "Slide tiles into place", "SlidingPuzzle", GameIcon::Sliding,      9},
    {"Hangman",       "Hangman",        "Guess the word",         "Hangman",       GameIcon::Hangman,      10},
    {"EnergyLink",    "Energy Link",    "Connect the nodes",      "MainMenu",      GameIcon::EnergyLink,   11},
    {"ChimpTest",     "Chimp Test",     "Remember the numbers",   "ChimpTest",     GameIcon::Chimp,        12},
    {"TileRecall",    "Tile Recall",    "Recall the lit tiles",   "TileRecall",    GameIcon::TileRecall,   13},
};
inline constexpr GameEntry k2048Games[] = {
    {"Classic2048",   "Classic 2048",   "Slide and merge to 2048",  "Quorvel/Scenes/2048Classic", GameIcon::Classic2048, 5},
    {"Falling2048",   "Falling 2048",   "Drop tiles, merge on landing", "2048Falling",          GameIcon::Falling2048, 5},
};
// clang-format on
}  // namespace catalog

inline std::span<const GameEntry> MenuGames() {
    return catalog::kGames;
}
inline std::span<const GameEntry> Menu2048Games() {
    return catalog::k2048Games;
}

}  // namespace tovani
