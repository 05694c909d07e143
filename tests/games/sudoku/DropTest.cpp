// Number tiles: what a drop writes, where it is refused (near a clue, away from every cell,
// after the reveal), the outline while dragging, and the way home.
#include "SudokuFixture.h"

namespace sudoku::test {
namespace {

int FirstClue(Sudoku& game) {
    for (int i = 0; i < kCells; ++i)
        if (game.session().IsClue(i)) return i;
    return -1;
}

bool Outlined(SudokuGame& g, int cell) {
    return g.Cell(cell)->GetChild(2)->activeSelf();
}

TEST(SudokuDrop, NearAClueOrAwayFromTheBoardWritesNothingAndTheTileGoesHome) {
    SudokuGame g(8);
    g.Load();
    g.WaitForPlay();
    Sudoku& game = g.game();
    auto* tile = g.Tile(7)->GetComponent<DragNumber>();
    const engine::Vector2 home = g.TileCentre(7);
    const int clue = FirstClue(game);
    ASSERT_GE(clue, 0);
    const std::string clueText = g.CellText(clue);
    const engine::Vector2 c = g.CellCentre(clue);

    // On the clue, and off its centre but still nearer to it than to any other cell and
    // within reach: the drop is the clue's, so nothing is written anywhere.
    const float reach = tile->maxDropDistance;
    const engine::Vector2 targets[] = {
        c, {c.x + reach * 0.4f, c.y}, {c.x, c.y - reach * 0.4f}, {540, 1900}};
    for (const engine::Vector2& at : targets) {
        SCOPED_TRACE("drop at " + std::to_string(at.x) + "," + std::to_string(at.y));
        g.DragTileTo(7, at);
        EXPECT_EQ(g.CellText(clue), clueText);
        EXPECT_EQ(game.session().EmptyCount(), static_cast<int>(game.notClues.size()));
        for (int i : game.notClues) ASSERT_EQ(g.CellText(i), "") << "cell " << i;
        EXPECT_FALSE(tile->returnToStart);
        EXPECT_NEAR(g.TileCentre(7).x, home.x, 0.5f);
        EXPECT_NEAR(g.TileCentre(7).y, home.y, 0.5f);
    }

    // A glide home takes a while: a frame after the release the tile is on its way.
    const engine::Vector2 far{home.x, home.y + 500};
    g.h.Drag(home.x, home.y, far.x, far.y, 0.15);
    EXPECT_TRUE(tile->returnToStart);
    g.h.Step(2);
    EXPECT_LT(g.TileCentre(7).y, far.y - 1);
    EXPECT_GT(g.TileCentre(7).y, home.y + 1);
    g.h.StepSeconds(0.6);
    EXPECT_FALSE(tile->returnToStart);
    EXPECT_NEAR(g.TileCentre(7).y, home.y, 0.5f);
}

TEST(SudokuDrop, WithinReachOfAnOpenCellWritesReplacesAndErases) {
    SudokuGame g(9);
    g.Load();
    g.WaitForPlay();
    Sudoku& game = g.game();
    const int open = game.notClues.front();
    const engine::Vector2 c = g.CellCentre(open);
    const float reach = g.Tile(3)->GetComponent<DragNumber>()->maxDropDistance;
    const engine::Vector2 home = g.TileCentre(3);

    // While dragged, the cell the tile would drop on is outlined, a clue never.
    const int clue = FirstClue(game);
    g.h.Down(home.x, home.y);
    g.h.Move(home.x, home.y - 200);
    g.h.Move(g.CellCentre(clue).x, g.CellCentre(clue).y);
    for (int i = 0; i < kCells; ++i) ASSERT_FALSE(Outlined(g, i)) << "cell " << i;
    g.h.Move(c.x + reach * 0.3f, c.y);
    EXPECT_TRUE(Outlined(g, open));
    g.h.Up(c.x + reach * 0.3f, c.y);
    EXPECT_FALSE(Outlined(g, open));
    EXPECT_EQ(g.CellText(open), "3");
    EXPECT_EQ(game.session().Entry(open), 3);
    EXPECT_EQ(g.LastSound(), "click");
    // The tile rests on the cell, then goes home.
    EXPECT_NEAR(g.TileCentre(3).x, c.x, 0.5f);
    g.h.StepSeconds(0.5);
    EXPECT_NEAR(g.TileCentre(3).x, home.x, 0.5f);
    EXPECT_NEAR(g.TileCentre(3).y, home.y, 0.5f);

    g.Drop(8, open);
    EXPECT_EQ(g.CellText(open), "8");
    EXPECT_EQ(game.session().Entry(open), 8);
    g.Drop(0, open);  // the eraser
    EXPECT_EQ(g.CellText(open), "");
    EXPECT_EQ(game.session().Entry(open), 0);
}

TEST(SudokuDrop, RefusedOnceTheSolutionIsShown) {
    SudokuGame g(10);
    g.Load();
    g.WaitForPlay();
    Sudoku& game = g.game();
    const int open = game.notClues.front();
    const int wrong = g.WrongDigit(open);
    game.showSolutionAnswers();
    g.h.StepSeconds(2);
    const std::string shown = g.CellText(open);
    EXPECT_EQ(shown, std::to_string(game.cells[static_cast<size_t>(open)].solution));
    EXPECT_FALSE(game.AcceptsDrop(open));
    EXPECT_FALSE(game.WriteDigit(open, wrong));
    EXPECT_EQ(g.CellText(open), shown);
}

}  // namespace
}  // namespace sudoku::test
