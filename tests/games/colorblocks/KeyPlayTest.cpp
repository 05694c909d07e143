// Color Blocks by keys alone: a piece is chosen in the bar, lifted over the
// board, moved and turned, and dropped where every square finds a free cell;
// a drop over taken cells keeps it lifted, and Backspace sends it home.
#include "tests/games/colorblocks/BlocksFixture.h"

namespace colorblocks::test {
namespace {

using engine::KeyCode;

int FreeCells(const BlocksBoard& b) {
    int n = 0;
    for (int r = 0; r < b.Rows(); ++r)
        for (int c = 0; c < b.Columns(); ++c) n += b.IsFree({r, c});
    return n;
}

class KeyPlayTest : public BlocksFixture {};

TEST_F(KeyPlayTest, ChooseLiftMoveTurnAndDropAPiece) {
    Play();
    PentominoHolder* piece = SetPiece(0, 18, {pentominoColor::Red});  // one square
    ASSERT_NE(piece, nullptr);
    const int before = FreeCells(gm().board);
    h.Key(KeyCode::RightArrow);  // the first key chooses the first piece
    h.Key(KeyCode::Return);      // lifts it over the middle of the board
    h.Key(KeyCode::LeftArrow);
    h.Key(KeyCode::UpArrow);
    h.Key(KeyCode::R);
    h.Key(KeyCode::Return);  // drops it
    h.Step(40);
    EXPECT_EQ(FreeCells(gm().board), before - 1);
    const int mid = gm().board.Rows() / 2, col = gm().board.Columns() / 2;
    EXPECT_FALSE(gm().board.IsFree({mid - 1, col - 1})) << "one cell up and one left of the middle";
}

TEST_F(KeyPlayTest, ADropOverTakenCellsWaitsAndBackspaceSendsThePieceHome) {
    Play();
    PentominoHolder* piece = SetPiece(0, 18, {pentominoColor::Red});
    ASSERT_NE(piece, nullptr);
    const int mid = gm().board.Rows() / 2, col = gm().board.Columns() / 2;
    Occupy({mid, col}, pentominoColor::Blue);
    const int before = FreeCells(gm().board);
    h.Key(KeyCode::RightArrow);
    h.Key(KeyCode::Return);
    h.Key(KeyCode::Return);  // the middle is taken: nothing lands
    h.Step(40);
    EXPECT_EQ(FreeCells(gm().board), before);
    h.Key(KeyCode::Backspace);
    h.Step(60);
    const Vector3 home = piece->defaultPosition, at = piece->transform()->position();
    EXPECT_NEAR(at.x, home.x, 0.05f);
    EXPECT_NEAR(at.y, home.y, 0.05f);
    EXPECT_EQ(FreeCells(gm().board), before);
}

}  // namespace
}  // namespace colorblocks::test
