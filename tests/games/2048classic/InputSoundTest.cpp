// Swipe thresholds, the sound switch and the first-launch help panel of the
// Classic 2048 scene.
#include "Game2048CFixture.h"

namespace classic2048::test {
namespace {

// Checks how swipes, the sound switch and the help panel act on a loaded scene. Stored settings
// are written before Load, because the scene reads them as it starts; then a test may put a known
// board in place, send input through the harness and read back the board, the settings and the
// visible objects. Recorded "merge" effects serve as a second witness, since one plays for an
// accepted move even when no tiles merge.
constexpr Grid kOneTile{{{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};

TEST(Swipe2048C, LengthAndDurationThresholds) {
    struct Case {
        const char* what;
        float dx, dy;
        int frames;  // from the press to the release, 0.25 s each
        bool moves;
    };
    // Both limits are strict: a swipe must be longer than 50 and take less than 1.5 s. The length
    // is the straight-line distance, so -30 and 40 give sqrt(900 + 1600) = 50 and are refused.
    const Case cases[] = {
        {"exactly 50 pixels", 50, 0, 1, false},
        {"51 pixels", 51, 0, 1, true},
        {"30 and 40 make exactly 50", -30, 40, 1, false},
        {"1.25 s", 300, 0, 5, true},
        {"exactly 1.5 s", 300, 0, 6, false},
        {"longer than 1.5 s", 300, 0, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game2048C g(7, 0.25);
        g.Load();
        // Without a glide the move is over as soon as the swipe is handled, so the board can be
        // read without FinishMove.
        g.gm().delay = 0;
        g.gm().SetBoard(kOneTile);
        g.h.Down(kBoardX, kBoardY);
        // One frame passes between Down and Up anyway, so the loop adds frames - 1: five steps for
        // 6 frames, 6 x 0.25 = 1.5 s.
        for (int i = 1; i < c.frames; ++i) g.h.Step();
        g.h.Up(kBoardX + c.dx, kBoardY + c.dy);
        // The lone 2 in row 1, column 1 can slide in all four directions, so an unchanged board
        // means the swipe was refused.
        EXPECT_EQ(g.gm().board().Values() != kOneTile, c.moves);
        EXPECT_EQ(g.Count("merge"), c.moves ? 1 : 0);
    }
}

TEST(Swipe2048C, DiagonalTieCountsAsVerticalAndACancelledTouchIsNoSwipe) {
    Game2048C g;
    g.Load();
    g.gm().delay = 0;
    g.gm().SetBoard(kOneTile);
    g.h.Drag(kBoardX, kBoardY, kBoardX + 200, kBoardY - 200, 0.1);  // up and right equally
    EXPECT_TRUE(IsSlidPlusOneTile(Slid(kOneTile, MoveDirection::Up), g.gm().board().Values()));

    g.gm().SetBoard(kOneTile);
    g.h.Down(kBoardX, kBoardY);
    engine::InputEvent cancel{engine::InputEvent::Type::Cancel};
    // Had the cancel been taken for a release, 300 to the right would be long enough for a swipe.
    cancel.position = engine::testing::Harness::ToEngine(kBoardX + 300, kBoardY);
    g.h.backend().Push(cancel);
    g.h.Step();
    g.h.Step();
    EXPECT_EQ(g.gm().board().Values(), kOneTile);
}

TEST(Swipe2048C, SwipeBegunDuringAMoveCountsFromItsOwnStart) {
    Game2048C g;
    g.Load();
    g.gm().delay = 0.1f;
    const Grid start{{{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    g.gm().SetBoard(start);
    // Sent through the harness, since the fixture's Key would wait for the move to end. The tile
    // crosses three cells at 0.1 s each.
    g.h.Key(engine::KeyCode::RightArrow);  // glides for 0.3 s
    ASSERT_EQ(g.gm().state, GameState2048C::WaitingForMoveToEnd);
    g.h.Down(kBoardX, kBoardY);
    g.FinishMove();
    const Grid afterRight = g.gm().board().Values();
    g.h.Up(kBoardX, kBoardY + 300);  // downwards, ended while playing
    g.FinishMove();
    EXPECT_TRUE(IsSlidPlusOneTile(Slid(afterRight, MoveDirection::Down), g.gm().board().Values()));
}

TEST(Sound2048C, SwitchFollowsAndWritesTovaniSound) {
    Game2048C g;
    g.Load();
    auto* sm = SoundManager2048C::Instance();
    EXPECT_TRUE(sm->fxEnable);
    EXPECT_TRUE(g.h.IsActive("soundOnButton"));
    EXPECT_FALSE(g.h.IsActive("soundOffButton"));

    ASSERT_TRUE(g.h.TapObject("soundOnButton"));
    EXPECT_FALSE(sm->fxEnable);
    // The stored value is inverted: 1 means off, 0 means on.
    EXPECT_EQ(g.h.prefs().GetInt("TovaniSound", -1), 1);
    EXPECT_FALSE(g.h.IsActive("soundOnButton"));
    EXPECT_TRUE(g.h.IsActive("soundOffButton"));
    g.Key(MoveDirection::Left);
    g.Key(MoveDirection::Right);
    EXPECT_TRUE(g.sounds.empty());

    ASSERT_TRUE(g.h.TapObject("soundOffButton"));
    EXPECT_TRUE(sm->fxEnable);
    EXPECT_EQ(g.h.prefs().GetInt("TovaniSound", -1), 0);
    EXPECT_TRUE(g.h.IsActive("soundOnButton"));
    g.Key(MoveDirection::Left);
    EXPECT_EQ(g.Count("merge"), 1);
}

TEST(Sound2048C, SceneStartsWithTheStoredSetting) {
    struct Case {
        int stored;
        bool fx, onShown, offShown;
    };
    // A value other than 0 or 1 turns the effects off and leaves the
    // buttons as the scene designed them (sound-on shown).
    for (const Case& c :
         {Case{0, true, true, false}, Case{1, false, false, true}, Case{7, false, true, false}}) {
        SCOPED_TRACE(c.stored);
        Game2048C g;
        g.h.prefs().SetInt("TovaniSound", c.stored);
        g.Load();
        EXPECT_EQ(SoundManager2048C::Instance()->fxEnable, c.fx);
        EXPECT_EQ(g.h.IsActive("soundOnButton"), c.onShown);
        EXPECT_EQ(g.h.IsActive("soundOffButton"), c.offShown);
    }
}

TEST(Tutorial2048C, ShownUntilClosedOnceAndOpenedByTheHelpButton) {
    Game2048C g;
    g.Load(false);
    EXPECT_TRUE(g.h.IsActive("Classic2048Tutorial"));
    g.h.StepSeconds(0.2);
    // Loads through the harness, because the fixture's Load would by default mark the panel as
    // seen.
    g.h.Load(kScene2048Classic);  // left with the panel open: nothing stored
    EXPECT_TRUE(g.h.IsActive("Classic2048Tutorial"));
    EXPECT_FALSE(g.h.prefs().HasKey("Classic2048firstlaunch"));

    ASSERT_TRUE(g.h.TapObject("CloseSlidingtutorial"));
    EXPECT_FALSE(g.h.IsActive("Classic2048Tutorial"));
    EXPECT_EQ(g.h.prefs().GetInt("Classic2048firstlaunch", 0), 1);
    g.h.Load(kScene2048Classic);
    EXPECT_FALSE(g.h.IsActive("Classic2048Tutorial"));

    ASSERT_TRUE(g.h.TapObject("OpenSlidingtutorial"));
    EXPECT_TRUE(g.h.IsActive("Classic2048Tutorial"));
}

// The help panel covers the board: swipes across it and arrow keys leave the
// board, the score and "HighScore" alone until it is closed.
TEST(Tutorial2048C, BoardTakesNoMovesWhileTheHelpPanelIsUp) {
    Game2048C g;
    g.Load(false);
    ASSERT_TRUE(g.h.IsActive("Classic2048Tutorial"));
    const Grid start = g.gm().board().Values();
    for (MoveDirection d :
         {MoveDirection::Left, MoveDirection::Down, MoveDirection::Right, MoveDirection::Up}) {
        g.Key(d);
        g.Swipe(d);
    }
    EXPECT_EQ(g.gm().board().Values(), start);
    EXPECT_EQ(g.Score(), 0);
    // Loading writes a 0 on a first start, so 0 means untouched; -1 would mean the key is absent.
    EXPECT_EQ(g.h.prefs().GetInt("HighScore", -1), 0);
    EXPECT_EQ(g.Count("merge"), 0);

    ASSERT_TRUE(g.h.TapObject("CloseSlidingtutorial"));
    // One direction alone may leave the start board as it is, so a change from any of the four is
    // enough.
    bool moved = false;
    for (MoveDirection d :
         {MoveDirection::Left, MoveDirection::Down, MoveDirection::Right, MoveDirection::Up}) {
        g.Key(d);
        moved = moved || g.gm().board().Values() != start;
    }
    EXPECT_TRUE(moved);
    // The effect counts accepted keys, not changed boards.
    EXPECT_EQ(g.Count("merge"), 4);
}

}  // namespace
}  // namespace classic2048::test
