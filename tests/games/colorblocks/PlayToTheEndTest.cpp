// A whole game played through the pointer alone: every turn by taps, every
// placement by a drag, until no piece fits; then the result and the stored
// best are checked, and a new game starts from the result screen.
#include "BlocksFixture.h"

namespace colorblocks::test {
namespace {

struct Move {
    PentominoHolder* piece = nullptr;
    int turn = 0;
    CellIndex cell;  // where the piece's first square lands
};

// The first placement that fits, piece by piece in slot order.
Move FindMove(GameManagerBlocks& gm, pentominoBar& bar) {
    for (int slot = 0; slot < 3; ++slot) {
        for (auto& p : bar.pentominoHolderList) {
            if (!p || p->slotIndex != slot) continue;
            const PieceSquares squares = p->Squares();
            for (int turn = 0; turn < 4; ++turn) {
                for (int r = 0; r < gm.board.Rows(); ++r) {
                    for (int c = 0; c < gm.board.Columns(); ++c) {
                        if (!gm.board.Fits(squares, {r, c}, turn)) continue;
                        const CellIndex o = TurnOffset(squares[0].pentominoUnitIndex, turn);
                        return {p.get(), turn, {r + o.row, c + o.col}};
                    }
                }
            }
        }
    }
    return {};
}

TEST_F(BlocksFixture, AGameIsPlayedToTheEndByPointerAlone) {
    h.prefs().SetInt(keys::kHighScore, 4);
    Play();
    int placements = 0;
    while (gm().gameState() == GameStateBlocks::Playing && placements < 400) {
        const Move move = FindMove(gm(), bar());
        if (!move.piece) {
            h.StepSeconds(0.2);  // a refill or the end test is on its way
            continue;
        }
        const int taps = ((move.turn - move.piece->rotatePosition) % 4 + 4) % 4;
        for (int i = 0; i < taps; ++i) TapPiece(move.piece);
        const int before = gm().board.OccupiedCount();
        const int squares = static_cast<int>(move.piece->pentominoUnitList.size());
        const int scoreBefore = score().Score();
        DragTo(move.piece, 0, move.cell);
        ++placements;
        // Landed: either the squares are all there, or some cleared and scored.
        const int gained = score().Score() - scoreBefore;
        ASSERT_EQ(gm().board.OccupiedCount(), before + squares - gained)
            << "placement " << placements;
        h.StepSeconds(0.6);
    }
    ASSERT_GT(placements, 10);
    h.StepSeconds(4);
    ASSERT_EQ(gm().gameState(), GameStateBlocks::GameOver) << placements << " placements";
    EXPECT_TRUE(Shown("gameOverTitle"));
    EXPECT_EQ(h.TextOf("gameOverScore"), std::to_string(score().Score()));
    EXPECT_EQ(h.prefs().GetInt(keys::kHighScore, 0), std::max(4, score().Score()));
    EXPECT_EQ(Shown("newBestScore"), score().Score() > 4);
    ASSERT_TRUE(h.TapObject("restartBtn"));
    h.StepSeconds(0.5);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::Playing);
    EXPECT_EQ(gm().board.OccupiedCount(), 0);
}

}  // namespace
}  // namespace colorblocks::test
