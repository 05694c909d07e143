// Moves on the Classic 2048 scene: the cells follow the rules' board, the
// shipped animated move glides the tiles before the values change, and
// input during an animated move does nothing.
#include "Game2048CFixture.h"

namespace classic2048::test {
namespace {

using engine::KeyCode;

// Row 0 holds 2 2 0 0 and row 2 holds 4 0 0 0; everything else is empty.
constexpr Grid kTwoRows{{{2, 2, 0, 0}, {0, 0, 0, 0}, {4, 0, 0, 0}, {0, 0, 0, 0}}};

TEST(Move2048C, StartShowsTwoTilesAndEveryCellEmptyElse) {
    Game2048C g;
    g.Load();
    int tiles = 0;
    for (int r = 0; r < kDefaultSize; ++r)
        for (int c = 0; c < kDefaultSize; ++c) tiles += g.gm().board().At(r, c) != 0;
    EXPECT_EQ(tiles, 2);
    EXPECT_EQ(g.gm().EmptyTiles.size(), 14u);
    g.ExpectCellsShowBoard();
    EXPECT_EQ(g.gm().state, GameState2048C::Playing);
    EXPECT_GT(g.gm().delay, 0.f);  // the shipped scene animates its moves
}

TEST(Move2048C, AnimatedMoveGlidesTilesThenShowsMergeAndNewTile) {
    Game2048C g;
    g.Load();
    g.gm().SetBoard(kTwoRows);
    // Slower than shipped, so a whole key press and swipe fit into the move.
    const float delay = 0.2f;
    g.gm().delay = delay;

    g.h.Key(KeyCode::RightArrow);  // two frames: the move starts on the first
    EXPECT_EQ(g.gm().state, GameState2048C::WaitingForMoveToEnd);
    // Halfway: the tiles glide right, the cells still hold their old values.
    g.h.StepSeconds(delay);
    Tile2048C* first = g.Cell(0, 0);
    EXPECT_EQ(first->Number(), 2);
    EXPECT_EQ(g.Cell(0, 3)->Number(), 0);
    const float cell =
        g.Cell(0, 1)->transform()->localPosition().x - first->transform()->localPosition().x;
    const float glided = first->TileImage->transform()->anchoredPosition.x;
    EXPECT_GT(glided, 0.5f * cell);
    EXPECT_LT(glided, 3 * cell);
    EXPECT_FLOAT_EQ(first->TileImage->transform()->anchoredPosition.y, 0);

    // A key and a swipe during the move do nothing.
    g.h.Key(KeyCode::LeftArrow);
    g.h.Drag(kBoardX, kBoardY, kBoardX - 300, kBoardY, 0.05);
    g.FinishMove();
    EXPECT_EQ(g.gm().state, GameState2048C::Playing);

    Grid expected = kTwoRows;
    expected = Slid(expected, MoveDirection::Right);
    EXPECT_TRUE(IsSlidPlusOneTile(expected, g.gm().board().Values()));
    g.ExpectCellsShowBoard();
    EXPECT_EQ(g.Score(), 4);
    EXPECT_TRUE(g.Cell(0, 3)->mergedThisTurn);
    EXPECT_EQ(g.Cell(0, 3)->TileAnimator->currentState(), Tile2048C::kMerge);
    int appearing = 0;
    for (int r = 0; r < kDefaultSize; ++r)
        for (int c = 0; c < kDefaultSize; ++c)
            appearing += g.Cell(r, c)->TileAnimator->currentState() == Tile2048C::kAppear;
    EXPECT_EQ(appearing, 1);
    EXPECT_EQ(g.gm().EmptyTiles.size(), 13u);
    // Both moves were asked for while playing or not: the merge sound came
    // only with the move that was taken.
    EXPECT_EQ(g.Count("merge"), 1);

    // The pops settle back to the tile's resting size.
    g.h.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(g.Cell(0, 3)->TileImage->transform()->localScale().x, 1);
}

TEST(Move2048C, AnimatedMoveLastsOneDelayPerCellOfTheLongestSlide) {
    Game2048C g(7, 0.005);
    g.Load();
    g.gm().SetBoard(kTwoRows);  // the 4 of row 2 travels three cells
    const float delay = g.gm().delay;
    g.h.Key(KeyCode::RightArrow);
    g.h.StepSeconds(3 * delay - 0.02);
    EXPECT_EQ(g.gm().state, GameState2048C::WaitingForMoveToEnd);
    g.h.StepSeconds(0.03);
    EXPECT_EQ(g.gm().state, GameState2048C::Playing);
}

// The frame that reads the key already shows the tiles on their way: a
// slide is seen from its first frame, not a frame late.
TEST(Move2048C, AnimatedMoveShowsInTheFrameThatReadsTheKey) {
    Game2048C g;
    g.Load();
    g.gm().SetBoard(kTwoRows);
    engine::InputEvent key(engine::InputEvent::Type::KeyDown);
    key.key = KeyCode::RightArrow;
    g.h.backend().Push(key);
    g.h.Step(1);
    ASSERT_EQ(g.gm().state, GameState2048C::WaitingForMoveToEnd);
    const float dx = g.Cell(2, 0)->TileImage->transform()->anchoredPosition.x;
    EXPECT_GT(dx, 0) << "the 4 moves right in the key's own frame";
}

TEST(Move2048C, ImmediateMoveChangesTheCellsInTheSameFrame) {
    Game2048C g;
    g.Load();
    g.gm().delay = 0;
    g.gm().SetBoard(kTwoRows);
    g.gm().Move(MoveDirection::Right);
    EXPECT_EQ(g.gm().state, GameState2048C::Playing);
    EXPECT_TRUE(IsSlidPlusOneTile(Slid(kTwoRows, MoveDirection::Right), g.gm().board().Values()));
    g.ExpectCellsShowBoard();
    EXPECT_EQ(g.Score(), 4);
}

TEST(Move2048C, MoveThatChangesNothingAddsNoTileButPlaysTheMergeSound) {
    Game2048C g;
    g.Load();
    const Grid packed{{{2, 4, 0, 0}, {8, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    g.gm().SetBoard(packed);
    g.Key(MoveDirection::Left);
    EXPECT_EQ(g.gm().board().Values(), packed);
    EXPECT_EQ(g.Shown(), packed);
    EXPECT_EQ(g.Score(), 0);
    EXPECT_EQ(g.Count("merge"), 1);
}

TEST(Move2048C, KeysAndSwipesMoveInTheirDirection) {
    for (bool swipe : {false, true}) {
        for (MoveDirection d :
             {MoveDirection::Right, MoveDirection::Left, MoveDirection::Up, MoveDirection::Down}) {
            SCOPED_TRACE(std::string(swipe ? "swipe " : "key ") +
                         std::to_string(static_cast<int>(d)));
            Game2048C g;
            g.Load();
            const Grid start{{{0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 0}}};
            g.gm().SetBoard(start);
            if (swipe) {
                g.Swipe(d);
            } else {
                g.Key(d);
            }
            EXPECT_TRUE(IsSlidPlusOneTile(Slid(start, d), g.gm().board().Values()));
            g.ExpectCellsShowBoard();
        }
    }
}

TEST(Move2048C, OnlyOneKeyPerFrameInTheOrderRightLeftUpDown) {
    Game2048C g;
    g.Load();
    g.gm().delay = 0;
    const Grid start{{{0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    g.gm().SetBoard(start);
    for (KeyCode k : {KeyCode::UpArrow, KeyCode::LeftArrow}) {
        engine::InputEvent e{engine::InputEvent::Type::KeyDown};
        e.key = k;
        g.h.backend().Push(e);
    }
    g.h.Step();
    EXPECT_TRUE(IsSlidPlusOneTile(Slid(start, MoveDirection::Left), g.gm().board().Values()));
}

}  // namespace
}  // namespace classic2048::test
