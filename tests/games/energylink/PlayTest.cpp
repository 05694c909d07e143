// The play scene: a level traced along its stored path and won, a failed
// attempt, moves along no line, the countdown and its time-out, and the win
// panel's continue and retry.
#include "games/energylink/scene/Panels.h"
#include "tests/games/energylink/EnergyFixture.h"

namespace energylink::test {
namespace {

TEST_F(EnergyFixture, TracingTheStoredPathWinsTheLevel) {
    PlayLevel(40);
    const Level& l = level();
    EXPECT_EQ(h.TextOf("lb_level"), "Level 41");
    EXPECT_FALSE(Shown("lb_ins")) << "the instruction shows on the first level only";
    ASSERT_GE(l.nodes.size(), 5u);
    for (std::size_t k = 1; k <= l.nodes.size(); ++k)
        EXPECT_EQ(NodeColour(static_cast<int>(k)), kWhite);

    h.StepSeconds(3);  // three seconds used: three stars
    Trace(l.path);
    h.StepSeconds(0.5);
    for (const LevelLink& link : l.links)
        EXPECT_EQ(LinkColour(link.a, link.b), kBlue) << link.a << "-" << link.b;
    EXPECT_EQ(NodeColour(l.path.back()), kGreen);
    EXPECT_TRUE(GameData::getInstance().isWin);
    EXPECT_EQ(GameData::getInstance().nLink, 0);

    h.StepSeconds(1.2);  // the win panel slides in
    EXPECT_TRUE(Shown("PanelWin"));
    EXPECT_TRUE(Shown("PanelWin/Card/star3"));
    EXPECT_FALSE(Shown("PanelWin/Card/star2"));
    EXPECT_FALSE(Usable("btnTip"));
    EXPECT_FALSE(Usable("btnRetryB"));
    const int left = main().timeCount;
    EXPECT_GE(left, 115);
    EXPECT_EQ(h.prefs().GetInt("levelPassed"), 41);
    EXPECT_EQ(h.prefs().GetInt("levelScore_40"), left);
    EXPECT_EQ(h.prefs().GetInt("levelStar_40"), 3);
    EXPECT_EQ(GameData::getInstance().bestScore, left);
    // The clock stopped with the win.
    h.StepSeconds(3);
    EXPECT_EQ(main().timeCount, left);
    EXPECT_EQ(h.TextOf("timeTxt"), std::to_string(left));

    // Continue plays the next level.
    ASSERT_TRUE(h.TapObject("btnConti"));
    h.StepSeconds(1.3);
    EXPECT_EQ(h.SceneName(), "Game");
    h.Step(2);
    EXPECT_EQ(h.TextOf("lb_level"), "Level 42");
}

TEST_F(EnergyFixture, TracingALitLineAgainFailsTheAttempt) {
    PlayLevel(40);
    const std::vector<int>& path = level().path;
    // Along the first line and straight back.
    Trace({path[0], path[1], path[0]}, false);
    h.StepSeconds(0.5);
    EXPECT_EQ(LinkColour(path[0], path[1]), kRed);
    EXPECT_TRUE(GameData::getInstance().isfail);
    EXPECT_FALSE(Shown("fakeline")) << "drawing stops with the failure";
    const std::string normal = Colour("btnMenu");
    EXPECT_NE(Colour("btnRetryB"), normal) << "the retry button shows the way on";
    // Nothing lights any more, even along a fresh line.
    Trace({path[1], path[2]});
    h.StepSeconds(0.5);
    EXPECT_EQ(LinkColour(path[1], path[2]), kWhite);

    const int before = main().timeCount;
    h.StepSeconds(2);
    EXPECT_LT(main().timeCount, before) << "the clock runs on after a failure";
    const int atRetry = main().timeCount;
    ASSERT_TRUE(h.TapObject("btnRetryB"));
    h.Step(2);
    EXPECT_FALSE(GameData::getInstance().isfail);
    EXPECT_EQ(LinkColour(path[0], path[1]), kWhite);
    EXPECT_LE(main().timeCount, atRetry) << "a retry does not reset the clock";
    EXPECT_EQ(Colour("btnRetryB"), normal);
    // The rebuilt level plays.
    Trace(level().path);
    EXPECT_TRUE(GameData::getInstance().isWin);
}

TEST_F(EnergyFixture, TouchesOffTheLinesChangeNothing) {
    PlayLevel(40);
    const Level& l = level();
    int a = l.path[0], far = 0;
    for (int k = 1; k <= static_cast<int>(l.nodes.size()) && !far; ++k)
        if (k != a && l.FindLink(a, k) < 0) far = k;
    ASSERT_NE(far, 0);
    // Start on a, then press a node with no line to it (a drag there could
    // pass over other nodes, which would count as touches).
    Trace({a});
    Trace({far});
    h.StepSeconds(0.5);
    EXPECT_EQ(main().board().Head(), a);
    EXPECT_EQ(main().board().LinksLeft(), static_cast<int>(l.links.size()));
    for (const LevelLink& link : l.links) EXPECT_EQ(LinkColour(link.a, link.b), kWhite);
    // A press on empty board and on the head again: still nothing.
    engine::Vector2 corner = h.CenterOf(h.Find("chessboard"));
    h.Tap(corner.x - 480, corner.y - 480);
    Trace({a});
    EXPECT_EQ(main().board().LinksLeft(), static_cast<int>(l.links.size()));
    // Lifting the finger and going on from the head continues the path.
    Trace({a, l.path[1]});
    EXPECT_EQ(main().board().LinksLeft(), static_cast<int>(l.links.size()) - 1);
}

TEST_F(EnergyFixture, RunningOutOfTimeShowsTheGameOverPanel) {
    PlayLevel(3);
    h.StepSeconds(60);
    EXPECT_NEAR(main().timeCount, 60, 1);
    EXPECT_EQ(h.TextOf("timeTxt"), std::to_string(main().timeCount));
    h.StepSeconds(61.5);
    EXPECT_EQ(main().timeCount, 0);
    EXPECT_TRUE(Shown("PanelGameOver"));
    // The board no longer takes the path.
    Trace({level().path[0], level().path[1]});
    EXPECT_EQ(main().board().LinksLeft(), static_cast<int>(level().links.size()));

    ASSERT_TRUE(h.TapObject("OnRetryClickGameOver"));
    h.Step(2);
    EXPECT_FALSE(Shown("PanelGameOver"));
    EXPECT_EQ(main().timeCount, 120);
    h.StepSeconds(2.5);
    EXPECT_EQ(main().timeCount, 118);
}

TEST_F(EnergyFixture, AWinInTheLastSecondIsNotTimedOut) {
    PlayLevel(3);
    std::vector<int> path = level().path;
    const int last = path.back();
    path.pop_back();
    Trace(path, false);
    // The clock shows 0; the game-over check is due within the second.
    main().timeCount = 0;
    const engine::Vector2 from = NodeAt(path.back()), to = NodeAt(last);
    for (int s = 1; s <= 4; ++s)
        h.Move(from.x + (to.x - from.x) * s / 4, from.y + (to.y - from.y) * s / 4);
    h.Up(to.x, to.y);
    ASSERT_TRUE(GameData::getInstance().isWin);
    h.StepSeconds(2);
    EXPECT_TRUE(Shown("PanelWin"));
    EXPECT_FALSE(Shown("PanelGameOver"));
    EXPECT_TRUE(Shown("PanelWin/Card/star0"));
    EXPECT_EQ(h.prefs().GetInt("levelPassed"), 4);
    EXPECT_FALSE(h.prefs().HasKey("levelScore_3")) << "no time left is no better than no score";
}

TEST_F(EnergyFixture, PlayPressedWhileTheTitleFadesInStillLeaves) {
    ASSERT_TRUE(h.Load("MainMenu"));
    h.Step(2);
    ASSERT_TRUE(h.TapObject("btnStart"));
    h.StepSeconds(0.3);
    // A second press while fading to black meets the mask and is dropped.
    const engine::Vector2 play = h.CenterOf(h.Find("btnStart"));
    h.Tap(play.x, play.y);
    h.StepSeconds(1.0);
    EXPECT_EQ(h.SceneName(), "LevelMenu");
}

TEST_F(EnergyFixture, SlowerSecondWinKeepsScoreAndStars) {
    h.prefs().SetInt("levelScore_5", 119);
    h.prefs().SetInt("levelStar_5", 2);
    h.prefs().SetInt("levelPassed", 30);
    PlayLevel(5);
    h.StepSeconds(5.5);  // 115 seconds left: fewer than stored, though worth three stars
    Trace(level().path);
    h.StepSeconds(1.2);
    EXPECT_TRUE(Shown("PanelWin/Card/star3"));
    EXPECT_EQ(h.prefs().GetInt("levelScore_5"), 119);
    EXPECT_EQ(h.prefs().GetInt("levelStar_5"), 2);
    EXPECT_EQ(h.prefs().GetInt("levelPassed"), 30);
    // Retry on the win panel plays the same level again.
    ASSERT_TRUE(h.TapObject("btnRetry"));
    h.StepSeconds(1.3);
    h.Step(2);
    EXPECT_EQ(h.TextOf("lb_level"), "Level 6");
}

TEST_F(EnergyFixture, ContinueAfterTheLastLevelGoesToTheFirst) {
    h.prefs().SetInt("levelPassed", 259);
    PlayLevel(259);
    Trace(level().path);
    h.StepSeconds(1.2);
    EXPECT_EQ(h.prefs().GetInt("levelPassed"), 259);
    // Two quick presses move on one level only.
    ASSERT_TRUE(h.TapObject("btnConti"));
    ASSERT_TRUE(h.TapObject("btnConti"));
    h.StepSeconds(1.3);
    h.Step(2);
    EXPECT_EQ(GameData::getInstance().cLevel, 0);
    EXPECT_EQ(h.TextOf("lb_level"), "Level 1");
    EXPECT_TRUE(Shown("lb_ins"));
}

TEST_F(EnergyFixture, OutOfRangeLevelsAreClampedNotCrashed) {
    // The title leaves cLevel at -1; opening the play scene from there plays level 1.
    PlayLevel(-1);
    EXPECT_EQ(h.TextOf("lb_level"), "Level 1");
    ASSERT_NE(main().level, nullptr);
    PlayLevel(100000);
    EXPECT_EQ(h.TextOf("lb_level"), "Level 260");
}

TEST_F(EnergyFixture, FirstLaunchHelpHoldsTheClock) {
    h.prefs().SetInt("Dotsfirstlaunch", 0);
    PlayLevel(0);
    EXPECT_TRUE(Shown("Dotstutorial"));
    h.StepSeconds(5);
    EXPECT_EQ(main().timeCount, 120);
    ASSERT_TRUE(h.TapObject("CloseDotstutorial"));
    h.StepSeconds(3.5);
    EXPECT_EQ(main().timeCount, 117);
    EXPECT_EQ(h.prefs().GetInt("Dotsfirstlaunch"), 1);
}

TEST_F(EnergyFixture, SceneButtonsAndBackKeyLeave) {
    struct Case {
        const char* scene;
        const char* button;  // empty: the back key
        const char* lands;
    };
    const Case cases[] = {
        {"Game", "btnMenu", "LevelMenu"},
        {"Game", "btnMain", "MainMenu"},
        {"Game", "", "CS_StartMenu"},
        {"LevelMenu", "backMain", "MainMenu"},
        {"LevelMenu", "", "CS_StartMenu"},
        {"MainMenu", "btnStart", "LevelMenu"},
        {"MainMenu", "btnMore", "CS_StartMenu"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(h.Load(c.scene));
        h.StepSeconds(1.2);
        if (*c.button)
            ASSERT_TRUE(h.TapObject(c.button)) << c.button;
        else
            h.Key(engine::KeyCode::Escape);
        h.StepSeconds(1.2);
        EXPECT_EQ(h.SceneName(), c.lands) << c.scene << " " << c.button;
    }
}

}  // namespace
}  // namespace energylink::test
