// The start-menu pictures of the games that came with the collection, drawn
// from shapes and the icon set inside a square box (children of `box`,
// centred, scaled to `size`). A new game may draw its own instead.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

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

// `ink` draws the picture (usually white on the game's colour); `accent` is
// the game's colour, for details drawn on white.
void DrawGameIcon(GameIcon icon, engine::GameObject* box, float size, engine::Color ink,
                  engine::Color accent);

// DrawGameIcon for one picture, as a card's IconDrawer.
template <GameIcon I>
void DrawIcon(engine::GameObject* box, float size, engine::Color ink, engine::Color accent) {
    DrawGameIcon(I, box, size, ink, accent);
}

}  // namespace tovani
