// The sudoku scene on the headless harness, with helpers to wait for play, drag number tiles
// from the palette onto cells and read what the board shows.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "games/sudoku/scene/DragNumber.h"
#include "games/sudoku/scene/Sudoku.h"
#include "games/sudoku/scene/SudokuScene.h"
#include "kit/SoundManagerMS.h"

namespace sudoku::test {

inline constexpr const char* kScene = "Sudoku";

class SudokuGame {
  public:
    explicit SudokuGame(uint64_t seed = 3) : h(seed) {
        h.Register(kScene, BuildSudokuScene);
        h.Register("CS_StartMenu", [](engine::Scene&) { engine::GameObject::Create("StartMenu"); });
    }

    // Loads the scene; the help panel counts as seen unless asked otherwise.
    void Load(bool tutorialSeen = true) {
        if (tutorialSeen) h.prefs().SetInt("Sudokufirstlaunch", 1);
        ASSERT_TRUE(h.Load(kScene));
    }

    Sudoku& game() { return *engine::FindObjectOfType<Sudoku>(true); }

    // Steps until the puzzle is shown, the covers are gone and every palette child is in.
    void WaitForPlay(double maxSeconds = 30) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60); ++frame) {
            if (game().BoardReady() && !game().fade && h.IsActive("hint")) {
                h.StepSeconds(0.3);  // the last tile settles
                return;
            }
            h.Step();
        }
        FAIL() << "the puzzle never came into play";
    }

    engine::GameObject* Cell(int index) { return game().CellObject(index); }
    std::string CellText(int index) {
        auto* label = game().cells.at(static_cast<size_t>(index)).label.get();
        return label ? label->text : "<no label>";
    }
    engine::Color CellColor(int index) { return Cell(index)->GetComponent<engine::Image>()->color; }
    engine::Vector2 CellCentre(int index) { return h.CenterOf(Cell(index)); }

    // The palette tile that writes `digit` (0: the eraser).
    std::string TileName(int digit) {
        return digit == 0 ? "eraser" : "number" + std::to_string(digit);
    }
    engine::GameObject* Tile(int digit) { return h.Find(TileName(digit)); }
    engine::Vector2 TileCentre(int digit) { return h.CenterOf(Tile(digit)); }

    // Drags a tile to a point (top-left canvas coordinates), then lets it settle back home.
    void DragTileTo(int digit, engine::Vector2 to) {
        const engine::Vector2 from = TileCentre(digit);
        h.Drag(from.x, from.y, to.x, to.y, 0.15);
        h.StepSeconds(0.6);
    }
    void Drop(int digit, int cell) { DragTileTo(digit, CellCentre(cell)); }

    // Fills every non-clue cell with its solution digit, except `skip`.
    void FillSolution(int skip = -1) {
        for (int i : game().notClues) {
            if (i != skip) Drop(game().cells[static_cast<size_t>(i)].solution, i);
        }
    }

    // A digit that is wrong for the cell.
    int WrongDigit(int index) { return game().cells[static_cast<size_t>(index)].solution % 9 + 1; }

    // The clip the sound manager's channel last played.
    std::string LastSound() {
        auto* sm = engine::FindObjectOfType<tovani::SoundManagerMS>(true);
        return sm && sm->mySources && sm->mySources->clip ? sm->mySources->clip->name() : "";
    }

    int Wins() { return h.prefs().GetInt("SudokuWinScore", 0); }
    int Attempts() { return h.prefs().GetInt("SudokuAttemptScore", -1); }

    engine::testing::Harness h;
};

}  // namespace sudoku::test
