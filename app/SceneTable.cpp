#include "app/SceneTable.h"

#include "games/2048classic/scene/Classic2048Scene.h"
#include "games/minesweeper/scene/MSGameScene.h"
#include "games/sudoku/scene/SudokuScene.h"
#include "hub/StartMenuScene.h"
#include "ui/demo/UIDemo.h"

namespace tovani {

// In the start menu's order. Scenes still to come: "WordScramble", "Crossword",
// "CS_Game" (trivia), "2048Falling", "ColorBlocks", "WordSearch", "Memory",
// "SlidingPuzzle", "Hangman", "MainMenu" / "LevelMenu" / "Game" (energy link),
// "ChimpTest", "TileRecall".
const std::vector<SceneEntry>& SceneTable() {
    static const std::vector<SceneEntry> table = {
        {"CS_StartMenu", BuildStartMenuScene},
        {"MSGame", ::minesweeper::BuildMSGameScene},
        {"Sudoku", ::sudoku::BuildSudokuScene},
        {"Quorvel/Scenes/2048Classic", ::classic2048::Build2048ClassicScene},
        // Not on the start menu: the screen framework's demonstration.
        {"UIDemo", ::BuildUIDemoScene},
    };
    return table;
}

void RegisterAllScenes(engine::Engine& engine) {
    for (const SceneEntry& e : SceneTable()) engine.RegisterScene(e.name, e.build);
}

}  // namespace tovani
