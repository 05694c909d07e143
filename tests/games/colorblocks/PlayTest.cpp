// Playing Color Blocks through the scene: the start screen, dealing,
// turning by tap and by key, dragging and dropping, clearing and scoring.
#include <set>

#include "BlocksFixture.h"
#include "engine/core/Time.h"
#include "kit/PrefKeys.h"

namespace colorblocks::test {
namespace {

using C = pentominoColor;

// Before PLAY no board cells exist at all; they are created when the game starts, which is why
// gridUnitList goes from empty to 100 entries.
TEST_F(BlocksFixture, TheStartScreenWaitsForPlayThenTheBoardAndBarAppear) {
    Load();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::Prepare);
    for (const char* on : {"title", "playBtn", "backGround", "header", "bestScore"})
        EXPECT_TRUE(Shown(on)) << on;
    for (const char* off : {"score", "pauseBtn", "pauseDialog", "gameOverTitle", "pentominoBar"})
        EXPECT_FALSE(Shown(off)) << off;
    EXPECT_TRUE(gm().gridUnitList.empty());

    ASSERT_TRUE(h.TapObject("playBtn"));
    h.Step(30);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::Playing);
    for (const char* on : {"score", "pauseBtn", "header", "pentominoBar"})
        EXPECT_TRUE(Shown(on)) << on;
    for (const char* off : {"title", "playBtn", "backGround"}) EXPECT_FALSE(Shown(off)) << off;
    EXPECT_EQ(h.TextOf("score"), "0");
    // An ASSERT, because the corner cells looked up next exist only on a full 10 by 10 board.
    ASSERT_EQ(gm().gridUnitList.size(), 100u);
    // The board is centred on its anchor; row 0 is the top row.
    const Vector3 first = gm().CellAt({0, 0})->transform()->position();
    const Vector3 last = gm().CellAt({9, 9})->transform()->position();
    const Vector3 anchor = gm().gridAnchor->transform()->position();
    EXPECT_NEAR((first.x + last.x) / 2, anchor.x, 1e-4);
    EXPECT_NEAR((first.y + last.y) / 2, anchor.y, 1e-4);
    EXPECT_GT(first.y, last.y);
    EXPECT_EQ(bar().PieceCount(), 3);
    for (int slot = 0; slot < 3; ++slot) {
        PentominoHolder* p = Piece(slot);
        ASSERT_NE(p, nullptr);
        // Two scales are involved: the holder rests at 0.7 in the bar, while its squares grow from
        // small to 1 inside it. The 30 frames above give that growth time to finish.
        EXPECT_NEAR(p->transform()->localScale().x, 0.7f, 1e-5);
        EXPECT_FALSE(p->pentominoUnitList.empty());
        // Centred on its own origin, grown to full size.
        Vector3 mean{0, 0, 0};
        // This is the plain sum, not divided by the number of squares; a sum of zero means an
        // average of zero just the same.
        for (auto& u : p->pentominoUnitList) mean = mean + u->transform()->localPosition();
        EXPECT_NEAR(mean.x, 0, 1e-3);
        EXPECT_NEAR(mean.y, 0, 1e-3);
        EXPECT_NEAR(p->pentominoUnitList[0]->transform()->localScale().x, 1, 1e-3);
    }
}

TEST_F(BlocksFixture, ATapTurnsAPieceCounterClockwiseAndFourTapsBringItBack) {
    Play();
    PentominoHolder* piece = SetPiece(0, 21, {C::Black, C::White, C::Red});
    // The angle is kept within -180 to 180, so the third quarter turn reads -90 rather than 270.
    const float expected[4] = {90, 180, -90, 0};
    for (int i = 0; i < 4; ++i) {
        TapPiece(piece);
        h.StepSeconds(2);  // the turn eases out
        EXPECT_EQ(piece->rotatePosition, (i + 1) % 4);
        EXPECT_FLOAT_EQ(piece->rotateZAngle, expected[i]);
        // Compares angles modulo a full turn. Adding 720 keeps the fmod operand positive, and the
        // next line folds results above 180 to the negative side: a rotation of 270 against -90
        // gives 1080, so 0, and 359.99 against 0 gives -0.01.
        float d = std::fmod(piece->transform()->localRotation() - expected[i] + 720, 360.0f);
        if (d > 180) d -= 360;
        EXPECT_NEAR(d, 0, 0.05) << "tap " << i + 1;
        EXPECT_FALSE(piece->isRotating);
    }
    EXPECT_EQ(gm().board.OccupiedCount(), 0);
}

TEST_F(BlocksFixture, KeysTurnTheHeldPieceAndThePieceInASlot) {
    Play();
    PentominoHolder* piece = SetPiece(1, 19, {C::Black, C::White});
    // Number keys count from 1 and slots from 0, so Alpha2 turns the piece in slot 1.
    h.Key(engine::KeyCode::Alpha2);
    h.StepSeconds(2);
    EXPECT_EQ(piece->rotatePosition, 1);
    // Held by the pointer, R turns it; Space does too.
    const Vector3 p = piece->pentominoUnitList[0]->transform()->position();
    // Taken after the turn has eased out, since the square has moved and the press must land on
    // where it is now.
    const Vector2 at = ToCanvas({p.x, p.y});
    h.Down(at.x, at.y);
    h.Step(2);
    h.Key(engine::KeyCode::R);
    h.Key(engine::KeyCode::Space);
    h.StepSeconds(2);
    // One turn from the slot key plus one each from R and Space.
    EXPECT_EQ(piece->rotatePosition, 3);
    h.Up(at.x, at.y);  // a release without a drag is a tap: one more turn
    h.StepSeconds(2);
    EXPECT_EQ(piece->rotatePosition, 0);
}

TEST_F(BlocksFixture, APieceLandsInItsOwnShapeEvenReleasedBetweenCells) {
    Play();
    PentominoHolder* piece = SetPiece(0, 21, {C::Black, C::White, C::Red});  // "#./##"
    TapPiece(piece);                                                         // turned once: ".#/##"
    // Lets the turn finish, so the drawn piece agrees with rotateZAngle, which DragTo uses to work
    // out where the square sits.
    h.StepSeconds(2);
    DragTo(piece, 0, {4, 4});
    EXPECT_EQ(gm().board.OccupiedCount(), 3);
    // Layout (0,0),(1,0),(1,1) turned once: (0,0),(0,1),(-1,1) from (4,4).
    EXPECT_EQ(gm().board.ColorAt({4, 4}), C::Black);
    // A counter-clockwise turn maps an offset (row, column) to (-column, row): (1,0) becomes (0,1)
    // and (1,1) becomes (-1,1), since rows count downwards.
    EXPECT_EQ(gm().board.ColorAt({4, 5}), C::White);
    EXPECT_EQ(gm().board.ColorAt({3, 5}), C::Red);
    EXPECT_EQ(bar().PieceCount(), 2);
    EXPECT_EQ(Count("tick"), 1);
    EXPECT_EQ(gm().CellAt({4, 4})->pentominoUnitAtThisPosition->pentominoUnitColor, C::Black);
    // The preview is gone once it has landed.
    for (auto& cell : gm().gridUnitList) EXPECT_EQ(cell->look->color, gm().gridDefaultColor);
}

TEST_F(BlocksFixture, ADropThatDoesNotFitFliesBackAndChangesNothing) {
    Play();
    Occupy({5, 5}, C::Blue);
    struct Case {
        const char* what;
        CellIndex cell;
    };
    // The entry covers (0,0), (1,0) and (1,1) from its first square. From (2,9) the last one falls
    // on column 10, outside 0..9; from (4,5) the second one falls on the occupied (5,5).
    for (const Case& c : {Case{"a square past the right edge", {2, 9}},
                          Case{"a square over an occupied cell", {4, 5}}}) {
        PentominoHolder* piece = SetPiece(0, 21, {C::Black, C::White, C::Red});
        const int before = gm().board.OccupiedCount();
        DragTo(piece, 0, c.cell);
        h.StepSeconds(2);
        EXPECT_EQ(gm().board.OccupiedCount(), before) << c.what;
        // Comparing the pointer shows that the very same piece is still in the bar, not a fresh
        // one dealt into the slot.
        EXPECT_EQ(Piece(0), piece) << c.what;
        const Vector3 at = piece->transform()->position();
        EXPECT_NEAR(at.x, piece->defaultPosition.x, 0.02) << c.what;
        EXPECT_NEAR(at.y, piece->defaultPosition.y, 0.02) << c.what;
        // Carrying brings the piece to full size, so the bar's 0.7 has to be restored as well as
        // the position.
        EXPECT_NEAR(piece->transform()->localScale().x, 0.7f, 1e-5) << c.what;
        EXPECT_EQ(score().Score(), 0);
    }
}

TEST_F(BlocksFixture, PlacingASquareBetweenTwoPairsClearsFiveAndScoresFive) {
    Play();
    Occupy({3, 2}, C::Red);
    Occupy({3, 3}, C::Red);
    Occupy({3, 5}, C::Red);
    Occupy({3, 6}, C::Red);
    // Two pairs with a gap at column 4 are separate groups, and a pair is too small to clear, so
    // nothing has scored yet.
    ASSERT_EQ(score().Score(), 0);
    // Occupy lands its squares through the game's own snap call, so the record is emptied to count
    // the sounds of the drop below alone.
    sounds.clear();
    PentominoHolder* piece = SetPiece(0, 18, {C::Red});
    DragTo(piece, 0, {3, 4});
    // The dropped square joins both pairs into one group, columns 2 to 6, worth one point per
    // square.
    EXPECT_EQ(score().Score(), 5);
    EXPECT_EQ(h.TextOf("score"), "5");
    EXPECT_EQ(gm().board.OccupiedCount(), 0);
    for (int c = 2; c <= 6; ++c) {
        EXPECT_FALSE(gm().CellAt({3, c})->pentominoUnitAtThisPosition) << c;
    }
    // One sound for the whole group, not one per square.
    EXPECT_EQ(Count("point"), 1);
    EXPECT_EQ(Count("tick"), 1);
    // The removal copies play and go.
    h.StepSeconds(1.2);
    EXPECT_EQ(h.Find("RemovedUnit"), nullptr);
    // A pair stays.
    Occupy({7, 7}, C::Green);
    Occupy({7, 8}, C::Green);
    EXPECT_EQ(gm().board.OccupiedCount(), 2);
    EXPECT_EQ(score().Score(), 5);
}

TEST_F(BlocksFixture, PlacingTheLastPieceRefillsTheBarAndTestsForAnEnd) {
    Play();
    // Slots 0 to 2 get the colours 1 to 3, all different, so the landings clear nothing and the
    // final count stays at 3.
    for (int slot = 0; slot < 3; ++slot) SetPiece(slot, 18, {static_cast<C>(slot + 1)});
    DragTo(Piece(0), 0, {0, 0});
    DragTo(Piece(1), 0, {0, 2});
    DragTo(Piece(2), 0, {0, 4});
    EXPECT_EQ(bar().PieceCount(), 0);
    // The two waits of 0.2 s lie on either side of the 0.3 s refill delay: the bar is still empty
    // after the first and full after the second.
    h.StepSeconds(0.2);
    EXPECT_EQ(bar().PieceCount(), 0);
    h.StepSeconds(0.2);  // 0.3 s after the last landing
    EXPECT_EQ(bar().PieceCount(), 3);
    EXPECT_EQ(gm().board.OccupiedCount(), 3);
}

TEST_F(BlocksFixture, AFlickTooSlowIsATapAndNotADrag) {
    Play();
    PentominoHolder* piece = SetPiece(0, 19, {C::Black, C::White});
    const Vector3 p = piece->pentominoUnitList[0]->transform()->position();
    const Vector2 at = ToCanvas({p.x, p.y});
    h.Down(at.x, at.y);
    // 4 canvas units a frame: well under the threshold per physics step.
    for (int i = 1; i <= 20; ++i) h.Move(at.x, at.y - 4.0f * static_cast<float>(i));
    // The pointer has moved 80 canvas units in all, more than one world unit, yet no drag began:
    // the speed of the movement decides, not the distance covered.
    EXPECT_FALSE(piece->beingDrag);
    h.Up(at.x, at.y - 80);
    h.StepSeconds(2);
    EXPECT_EQ(piece->rotatePosition, 1);
    EXPECT_EQ(gm().board.OccupiedCount(), 0);
}

TEST_F(BlocksFixture, APieceIsTakenWhereThePressBeganEvenWhenTheFingerIsAlreadyAway) {
    Play();
    PentominoHolder* piece = SetPiece(1, 19, {C::Black, C::White});
    const Vector3 p = piece->pentominoUnitList[0]->transform()->position();
    const Vector2 at = ToCanvas({p.x, p.y});
    // The first move comes in the frame after the press, 2.5 units away.
    h.Down(at.x, at.y);
    for (int i = 1; i <= 6; ++i) h.Move(at.x, at.y - 120.0f * static_cast<float>(i));
    // By the first move the pointer has left the piece, so looking beneath its current position
    // would find nothing; the place of the press has to be used.
    EXPECT_TRUE(piece->beingDrag);
    // The dragged piece is held in a static shared by all holders, so it must name this one.
    EXPECT_EQ(PentominoHolder::pentominoObjectBeingDrag.get(), piece);
}

TEST_F(BlocksFixture, APointerPassingThroughTheWorldOriginKeepsDragging) {
    Play();
    PentominoHolder* piece = SetPiece(1, 18, {C::Red});
    const Vector3 p = piece->pentominoUnitList[0]->transform()->position();
    const Vector2 at = ToCanvas({p.x, p.y});
    h.Down(at.x, at.y);
    for (int i = 1; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8;
        // Canvas (540, 960) is world (0, 0), as ToCanvas shows, and the last step with t = 1 lands
        // exactly on it.
        h.Move(at.x + (540 - at.x) * t, at.y + (960 - at.y) * t);  // ends on the origin
    }
    h.Step(3);
    ASSERT_TRUE(piece->beingDrag);
    // A hit at (0, 0, 0) is a valid position; whether the ray hit is told by this flag and not by
    // the position being non-zero.
    EXPECT_TRUE(gm().lastRayHit);
    EXPECT_NEAR(gm().lastRayPos.x, 0, 1e-4);
    EXPECT_NEAR(gm().lastRayPos.y, 0, 1e-4);
    // From the origin on, the pointer is still followed.
    for (int i = 1; i <= 6; ++i) h.Move(540 + 40.0f * static_cast<float>(i), 960);
    h.Step(40);
    EXPECT_NEAR(gm().lastRayPos.x, 240.0f / 48, 1e-3);
    const Vector3 now = piece->transform()->position();
    EXPECT_NEAR(now.x, 240.0f / 48, 0.25);
    // The pointer is at world y = 0, so the piece hangs at movingOffset.y from it. The tolerance
    // of 0.25 allows for the piece trailing the pointer.
    EXPECT_NEAR(now.y, gm().movingOffset.y, 0.25);
    // Releases where the last move ended, 540 + 6 * 40 = 780, so the piece drops from where it was
    // followed to.
    h.Up(780, 960);
    h.Step(2);
    EXPECT_EQ(gm().board.OccupiedCount(), 1);
}

TEST_F(BlocksFixture, APieceFlyingBackCanBeTakenAgainMidFlight) {
    Play();
    PentominoHolder* piece = SetPiece(0, 19, {C::Black, C::White});
    DragTo(piece, 0, {0, 9});  // the second square is off the board
    ASSERT_EQ(gm().board.OccupiedCount(), 0);
    h.Step(12);  // on its way back, slowing down
    const Vector3 flying = piece->transform()->position();
    // Makes sure the piece is still well away from its slot; had it already arrived, the second
    // drag would merely test a resting piece.
    ASSERT_GT(std::hypot(flying.x - piece->defaultPosition.x, flying.y - piece->defaultPosition.y),
              1.0f);
    // DragTo reads the square's position at the time of the call, so the press meets the piece
    // where it is in flight.
    DragTo(piece, 0, {6, 3});
    EXPECT_EQ(gm().board.ColorAt({6, 3}), C::Black);
    EXPECT_EQ(gm().board.ColorAt({6, 4}), C::White);
}

TEST_F(BlocksFixture, APressOnTheScreensIsNotATouchOfThePieceBeneath) {
    Play();
    PentominoHolder* piece = SetPiece(1, 0, {C::Black, C::White, C::Black, C::White, C::Black});
    ASSERT_TRUE(h.TapObject("OpenSlidingtutorial"));
    h.Step(2);
    // The help's close button lies over the top square of the piece.
    const Vector2 close = h.CenterOf(h.Find("CloseSlidingtutorial"));
    const Vector3 top = piece->pentominoUnitList[0]->transform()->position();
    // Spacing is in world units and one unit is 48 canvas units, so this demands that button and
    // square are less than a cell apart. Without that overlap the unchanged rotation below would
    // prove nothing.
    ASSERT_LT(
        std::hypot(close.x - ToCanvas({top.x, top.y}).x, close.y - ToCanvas({top.x, top.y}).y),
        gm().spacing * 48);
    ASSERT_TRUE(h.TapObject("CloseSlidingtutorial"));
    h.StepSeconds(1);
    EXPECT_FALSE(Shown("BlocksTutorial"));
    // A press that got through to the piece would have counted as a tap and turned it once.
    EXPECT_EQ(piece->rotatePosition, 0);
    TapPiece(piece);  // the next touch is the piece's again
    EXPECT_EQ(piece->rotatePosition, 1);
}

TEST_F(BlocksFixture, EnterPlaysAndPPausesAndResumes) {
    Load();
    // Return does on the start screen what tapping PLAY does.
    h.Key(engine::KeyCode::Return);
    h.Step(2);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::Playing);
    h.Key(engine::KeyCode::P);
    h.Step(1);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::Paused);
    EXPECT_TRUE(Shown("pauseDialog"));
    // The same key works both ways, so its effect depends on the current state: Playing becomes
    // Paused, and Paused becomes Playing.
    h.Key(engine::KeyCode::P);
    h.Step(1);
    EXPECT_EQ(gm().gameState(), GameStateBlocks::Playing);
    EXPECT_FALSE(Shown("pauseDialog"));
}

}  // namespace
}  // namespace colorblocks::test
