// Whole games on the Classic 2048 scene: played by keys and by swipes to a
// loss with the best score kept up to date, the win (also one that fills
// the board), the end panel, a new game, and leaving by the back key.
#include "Game2048CFixture.h"

namespace classic2048::test {
namespace {

constexpr MoveDirection kCycle[] = {MoveDirection::Left, MoveDirection::Down, MoveDirection::Right,
                                    MoveDirection::Up};

// One position before a win: sliding Left makes 2048 in row 0 and the new
// tile fills the last empty cell with no equal neighbours left.
constexpr Grid kWinFillsBoard{
    {{1024, 1024, 8, 16}, {4, 32, 64, 128}, {8, 64, 128, 256}, {16, 128, 256, 512}}};

int Best(Game2048C& g) {
    return g.h.prefs().GetInt("HighScore", -1);
}

TEST(Game2048C, PlayedToALossByKeysAndBySwipes) {
    for (bool swipes : {false, true}) {
        SCOPED_TRACE(swipes ? "swipes" : "keys");
        Game2048C g(swipes ? 11 : 5);
        constexpr int kOldBest = 60;
        g.h.prefs().SetInt("HighScore", kOldBest);
        g.Load();
        EXPECT_EQ(g.h.TextOf("HighScoreText"), std::to_string(kOldBest));

        int moves = 0;
        bool beaten = false;
        while (g.gm().state == GameState2048C::Playing && moves < 3000) {
            const MoveDirection d = kCycle[moves % 4];
            const Grid before = g.gm().board().Values();
            if (swipes) {
                g.Swipe(d);
            } else {
                g.Key(d);
            }
            ++moves;
            if (g.gm().board().Values() != before) {
                ASSERT_TRUE(IsSlidPlusOneTile(Slid(before, d), g.gm().board().Values()));
            }
            // The best score follows the score the moment it is beaten.
            const int score = g.Score();
            ASSERT_EQ(score, g.gm().board().Score());
            ASSERT_EQ(g.h.TextOf("ScoreText"), std::to_string(score));
            ASSERT_EQ(Best(g), std::max(kOldBest, score));
            ASSERT_EQ(g.h.TextOf("HighScoreText"), std::to_string(std::max(kOldBest, score)));
            beaten = beaten || score > kOldBest;
        }
        ASSERT_EQ(g.gm().state, GameState2048C::GameOver);
        EXPECT_TRUE(beaten);
        EXPECT_FALSE(g.gm().CanMove());
        EXPECT_FALSE(g.gm().board().HasWon());
        g.ExpectCellsShowBoard();
        EXPECT_TRUE(g.h.IsActive("gameOverPanel"));
        EXPECT_TRUE(g.h.IsActive("gameOverText"));
        EXPECT_FALSE(g.h.IsActive("youWinText"));
        EXPECT_EQ(g.h.TextOf("finalScoreText"), std::to_string(g.Score()));
        EXPECT_EQ(g.Count("game_over"), 1);
        EXPECT_EQ(g.Count("win"), 0);
        EXPECT_EQ(g.Count("merge"), moves);

        // Keys, swipes and taps on the board do nothing once the game is over.
        const Grid last = g.gm().board().Values();
        const int merges = g.Count("merge");
        for (MoveDirection d : kCycle) {
            g.Key(d);
            g.Swipe(d);
        }
        g.h.Tap(200, 800);
        EXPECT_EQ(g.gm().board().Values(), last);
        EXPECT_EQ(g.Count("merge"), merges);
        EXPECT_EQ(g.gm().state, GameState2048C::GameOver);
    }
}

TEST(Game2048C, WinThatFillsTheBoardShowsTheWinOnly) {
    for (float delay : {0.f, 0.035f}) {
        SCOPED_TRACE("delay " + std::to_string(delay));
        Game2048C g;
        g.Load();
        g.gm().delay = delay;
        g.gm().SetBoard(kWinFillsBoard);
        g.Key(MoveDirection::Left);

        EXPECT_TRUE(g.gm().board().HasWon());
        EXPECT_FALSE(g.gm().CanMove());  // the board is full without equal neighbours
        EXPECT_EQ(g.gm().state, GameState2048C::GameOver);
        EXPECT_EQ(g.Cell(0, 0)->Number(), 2048);
        g.ExpectCellsShowBoard();
        EXPECT_TRUE(g.h.IsActive("gameOverPanel"));
        EXPECT_TRUE(g.h.IsActive("youWinText"));
        EXPECT_FALSE(g.h.IsActive("gameOverText"));
        EXPECT_EQ(g.Score(), 2048);
        EXPECT_EQ(g.h.TextOf("finalScoreText"), "2048");
        EXPECT_EQ(g.Count("win"), 1);
        EXPECT_EQ(g.Count("game_over"), 0);
        EXPECT_EQ(Best(g), 2048);

        // No continuing after the win.
        g.Key(MoveDirection::Right);
        EXPECT_EQ(g.Cell(0, 0)->Number(), 2048);
    }
}

TEST(Game2048C, TwoTwentyFortyEightsInOneMoveEachRunTheWin) {
    Game2048C g;
    g.Load();
    g.gm().SetBoard({{{1024, 1024, 0, 0}, {1024, 1024, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    g.Key(MoveDirection::Left);
    EXPECT_EQ(g.Count("win"), 2);
    EXPECT_EQ(g.Score(), 4096);
    EXPECT_TRUE(g.h.IsActive("youWinText"));
    EXPECT_EQ(g.h.TextOf("finalScoreText"), "4096");
}

// The win shows the panel mid-move; merges of later lines in the same move
// still count, and the panel's score is the one the score box ends on.
TEST(Game2048C, WinPanelShowsTheScoreOfTheWholeMove) {
    for (float delay : {0.f, 0.035f}) {
        SCOPED_TRACE("delay " + std::to_string(delay));
        Game2048C g;
        g.Load();
        g.gm().delay = delay;
        g.gm().SetBoard({{{1024, 1024, 0, 0}, {2, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
        g.Key(MoveDirection::Left);
        EXPECT_EQ(g.Score(), 2052);
        EXPECT_EQ(g.h.TextOf("ScoreText"), "2052");
        EXPECT_EQ(g.h.TextOf("finalScoreText"), "2052");
        EXPECT_TRUE(g.h.IsActive("youWinText"));
    }
}

TEST(Game2048C, LastCellFilledEndsTheGameOnlyWithoutEqualNeighbours) {
    Game2048C g;
    g.Load();
    g.gm().delay = 0;
    // Left frees (0,3) only; the new tile decides nothing when (1,3) matches
    // a neighbour anyway.
    g.gm().SetBoard({{{2, 2, 8, 16}, {4, 32, 64, 64}, {8, 64, 128, 256}, {16, 128, 256, 512}}});
    g.gm().Move(MoveDirection::Left);
    EXPECT_EQ(g.gm().state, GameState2048C::Playing);
    EXPECT_FALSE(g.h.IsActive("gameOverPanel"));
}

TEST(Game2048C, NewGameAndRestartReloadTheSceneAfterHalfASecond) {
    for (const char* button : {"NewGameButtonHandler", "Restart"}) {
        SCOPED_TRACE(button);
        Game2048C g;
        g.Load();
        if (std::string(button) == "Restart") {
            g.gm().SetBoard(kWinFillsBoard);
            g.Key(MoveDirection::Left);
            ASSERT_TRUE(g.h.IsActive("gameOverPanel"));
        } else {
            g.gm().SetBoard({{{2, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
            g.Key(MoveDirection::Left);
        }
        const int best = Best(g);
        ASSERT_GT(best, 0);
        const uint64_t old = g.gm().GetInstanceID();
        ASSERT_TRUE(g.h.TapObject(button));
        EXPECT_EQ(g.Count("click"), 1);
        g.h.StepSeconds(0.4);
        EXPECT_EQ(g.gm().GetInstanceID(), old);
        g.h.StepSeconds(0.2);
        EXPECT_NE(g.gm().GetInstanceID(), old);
        EXPECT_EQ(g.h.SceneName(), kScene2048Classic);
        EXPECT_EQ(g.Score(), 0);
        EXPECT_EQ(g.h.TextOf("ScoreText"), "0");
        EXPECT_EQ(g.h.TextOf("HighScoreText"), std::to_string(best));
        EXPECT_EQ(g.gm().EmptyTiles.size(), 14u);
        EXPECT_FALSE(g.h.IsActive("gameOverPanel"));
    }
}

TEST(Game2048C, FirstStartWritesABestScoreOfZero) {
    Game2048C g;
    ASSERT_FALSE(g.h.prefs().HasKey("HighScore"));
    g.Load();
    EXPECT_EQ(g.h.prefs().GetInt("HighScore", -1), 0);
    EXPECT_EQ(g.h.TextOf("HighScoreText"), "0");
    EXPECT_EQ(g.h.TextOf("ScoreText"), "0");
}

TEST(Game2048C, BackKeyReturnsToTheStartMenuInPlayAndOnTheEndPanel) {
    for (bool ended : {false, true}) {
        Game2048C g;
        g.Load();
        if (ended) {
            g.gm().SetBoard(kWinFillsBoard);
            g.Key(MoveDirection::Left);
        } else {
            g.h.Key(engine::KeyCode::RightArrow);  // also in the middle of a move
        }
        g.h.Key(engine::KeyCode::Escape);
        EXPECT_EQ(g.h.SceneName(), "CS_StartMenu");
    }
}

}  // namespace
}  // namespace classic2048::test
