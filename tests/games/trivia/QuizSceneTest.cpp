// Whole quizzes played on the real scene: won by one player, lost on lives,
// a two-player draw; what taps do when they should do nothing; the keys.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/testing/alloc/AllocCounter.h"
#include "games/trivia/scene/OrbAnimateColors.h"
#include "games/trivia/scene/TriviaKeys.h"
#include "tests/games/trivia/TriviaFixture.h"

namespace Orbet::testing {
namespace {

using engine::KeyCode;

TEST(TriviaScene, OnePlayerWinsACategoryAndOpensTheNext) {
    TriviaGame t(11);
    ASSERT_TRUE(t.Load());
    EXPECT_TRUE(t.Shown("startCanvas"));
    EXPECT_EQ(t.Text("startCanvas/NumberOfPlayers/HandleSlideArea/Handle/Text"), "1 PLAYERS");
    ASSERT_TRUE(t.Choose("Geography"));
    EXPECT_FALSE(t.Shown("CategoryScreen"));
    EXPECT_EQ(t.Text("ProgressText"), "1/10");
    float earned = 0;
    for (int q = 0; q < 10; ++q) {
        SCOPED_TRACE(q);
        ASSERT_TRUE(t.rules().askingQuestion);
        EXPECT_EQ(t.Text("ProgressText"), std::to_string(q + 1) + "/10");
        earned += t.rules().bonus;
        ASSERT_TRUE(t.Answer(true));
        EXPECT_TRUE(t.Shown("ButtonContinue"));  // every shipped question has a follow-up
        t.Continue();
    }
    ASSERT_TRUE(t.Shown("victoryCanvas"));
    t.h.StepSeconds(1);
    EXPECT_EQ(t.Text("TextProgress"), "10/10");
    const std::string points = QuizRules::FormatNumber(earned);
    EXPECT_EQ(t.Text("TextResult"), "Player 1 wins with " + points + " points!");
    EXPECT_EQ(t.Text("victoryCanvas/Card/ScoreTexts/TextScore"), "SCORE " + points);
    EXPECT_EQ(t.Text("victoryCanvas/Card/ScoreTexts/TextHighScore"), "BEST " + points);
    EXPECT_TRUE(t.Shown("victoryCanvas/Card/ScoreTexts/Players/Player1/WinnerIcon"));
    EXPECT_FALSE(t.Shown("victoryCanvas/Card/ScoreTexts/Players/Player2"));
    EXPECT_EQ(t.h.prefs().GetInt("GeographyCompleted"), 1);
    EXPECT_FLOAT_EQ(t.h.prefs().GetFloat(keys::kHighScore), earned);
    // Two right answers per level, five levels: the tenth completed the top
    // level and won at once. Each question shown was marked as asked.
    int asked = 0;
    for (const auto& e : t.h.prefs().Entries()) asked += e.key.rfind("asked:", 0) == 0 ? 1 : 0;
    EXPECT_EQ(asked, 10);

    // PLAY AGAIN: History (after Arithmetic) is still locked, Geography won.
    ASSERT_TRUE(t.Tap("victoryCanvas/Card/Restart"));
    t.h.Step(3);
    ASSERT_TRUE(t.h.TapObject("ShowCategories"));
    t.h.Step(2);
    EXPECT_EQ(t.Text("CategoryScreen/CategoryGrid/History"), "Must complete previous category");
    t.h.prefs().SetInt("ArithmeticCompleted", 1);
    ASSERT_TRUE(t.Load());
    t.h.Step(2);
    t.h.TapObject("ShowCategories");
    t.h.Step(2);
    EXPECT_EQ(t.Text("CategoryScreen/CategoryGrid/History"), "History");
    EXPECT_EQ(t.Text("CategoryScreen/CategoryGrid/Nature"), "Must complete previous category");
}

TEST(TriviaScene, LivesRunOutAndAnExtraLifeGoesOn) {
    TriviaGame t(12);
    ASSERT_TRUE(t.Load());
    ASSERT_TRUE(t.Choose("Science"));
    for (int life = 3; life > 0; --life) {
        SCOPED_TRACE(life);
        ASSERT_TRUE(t.Answer(false));
        EXPECT_TRUE(t.rules().askingQuestion);  // one more try
        EXPECT_EQ(t.Text("bonusObject/Text"), QuizRules::FormatNumber(t.rules().bonus));
        ASSERT_TRUE(t.Answer(false));
        EXPECT_FALSE(t.rules().askingQuestion);
        EXPECT_FLOAT_EQ(t.rules().players[0].lives, static_cast<float>(life - 1));
        if (life > 1) t.Continue();
    }
    EXPECT_TRUE(t.rules().isGameOver);
    EXPECT_FALSE(t.Shown("gameOverCanvas"));  // one second later
    t.h.StepSeconds(1.1);
    ASSERT_TRUE(t.Shown("gameOverCanvas"));
    EXPECT_EQ(t.Text("gameOverCanvas/Card/ScoreTexts/TextScore"), "SCORE 0");
    EXPECT_EQ(t.Text("gameOverCanvas/Card/ScoreTexts/TextHighScore"), "BEST 0");
    EXPECT_EQ(t.h.prefs().GetInt("ScienceCompleted"), 0);
    // The lives bar has shrunk to nothing.
    EXPECT_LT(t.game().playerViews[0].livesBar->transform()->sizeDelta.x, 5);

    ASSERT_TRUE(t.h.TapObject("ExtraLife"));
    t.h.Step(2);
    EXPECT_FALSE(t.Shown("gameOverCanvas"));
    EXPECT_TRUE(t.rules().askingQuestion);
    EXPECT_FLOAT_EQ(t.rules().players[0].lives, 1);
    // The panel's texts lost what game over added, so the next one reads right.
    EXPECT_EQ(t.Text("gameOverCanvas/Card/ScoreTexts/TextScore"), "SCORE");
}

// The play time is the game's wall-clock length: a pause (time scale 0)
// stops the quiz timer but not the play time.
TEST(TriviaScene, ThePlayTimeIsWallClockTimePausesIncluded) {
    TriviaGame t(12);
    ASSERT_TRUE(t.Load());
    ASSERT_TRUE(t.Choose("Science"));
    const float started = engine::Time::realtimeSinceStartup();
    engine::Time::SetTimeScale(0);
    t.h.StepSeconds(3);
    engine::Time::SetTimeScale(1);
    for (int life = 3; life > 0; --life) {
        ASSERT_TRUE(t.Answer(false));
        ASSERT_TRUE(t.Answer(false));
        if (life > 1) t.Continue();
    }
    ASSERT_TRUE(t.rules().isGameOver);
    const float played = engine::Time::realtimeSinceStartup() - started;
    EXPECT_GE(t.game().playTime, played);  // the game began before `started`
    EXPECT_LT(t.game().playTime, played + 2);
}

TEST(TriviaScene, MistakesPlayToTheQuestionLimit) {
    TriviaGame t(20);
    ASSERT_TRUE(t.Load());
    ASSERT_TRUE(t.Choose("Geography"));
    // One wrong try on every question: the levels never complete, so the
    // game ends after the tenth, with no eleventh shown.
    for (int q = 0; q < 10; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(t.Text("ProgressText"), std::to_string(q + 1) + "/10");
        ASSERT_TRUE(t.Answer(false));
        ASSERT_TRUE(t.Answer(false));
        if (q < 2) {
            t.Continue();
            continue;
        }
        // Lives ran out after three lost questions: one more life each time.
        t.h.StepSeconds(1.1);
        ASSERT_TRUE(t.Shown("gameOverCanvas"));
        ASSERT_TRUE(t.h.TapObject("ExtraLife"));
        t.h.Step(2);
    }
    EXPECT_TRUE(t.Shown("victoryCanvas"));
    t.h.StepSeconds(1);
    EXPECT_EQ(t.Text("TextProgress"), "0/10");
    EXPECT_EQ(t.Text("TextResult"), "Player 1 wins with 0 points!");
    EXPECT_FALSE(t.Shown("victoryCanvas/Card/ScoreTexts/Players/Player1/WinnerIcon"));
}

TEST(TriviaScene, TwoPlayersTakeTurnsAndDraw) {
    TriviaGame t(13);
    ASSERT_TRUE(t.Load());
    ASSERT_TRUE(t.Choose("Geography", 2));
    EXPECT_TRUE(t.Shown("PlayersFrame/PlayersObject/Player2"));
    EXPECT_FALSE(t.Shown("PlayersFrame/PlayersObject/Player3"));
    for (int q = 0; q < 10; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(t.rules().currentPlayer, q % 2);
        ASSERT_TRUE(t.Answer(true));
        t.Continue();
    }
    ASSERT_TRUE(t.Shown("victoryCanvas"));
    t.h.StepSeconds(1);
    const float a = t.rules().players[0].score, b = t.rules().players[1].score;
    EXPECT_FLOAT_EQ(a, b);
    EXPECT_EQ(t.Text("TextResult"), "It's a draw between Player 2, and Player 1, each with " +
                                        QuizRules::FormatNumber(a) + " points!");
    EXPECT_TRUE(t.Shown("victoryCanvas/Card/ScoreTexts/Players/Player1/WinnerIcon"));
    EXPECT_TRUE(t.Shown("victoryCanvas/Card/ScoreTexts/Players/Player2/WinnerIcon"));
    EXPECT_FALSE(t.Shown("victoryCanvas/Card/ScoreTexts/Players/Player3"));
}

TEST(TriviaScene, TapsThatShouldDoNothingDoNothing) {
    TriviaGame t(14);
    t.UnlockAll();
    ASSERT_TRUE(t.Load());
    ASSERT_TRUE(t.Choose("History"));
    // During the pause: taps on the answers and number keys change nothing.
    ASSERT_TRUE(t.h.TapObject("Pause"));
    t.h.Step(2);
    EXPECT_TRUE(t.Shown("pausePanel"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    const float left = t.rules().timeLeft;
    // Below the pause card, over the last answer.
    const engine::Vector2 slot = t.h.CenterOf(t.h.Find("GameUI/Answers/Answer4"));
    t.h.Tap(slot.x, slot.y);
    t.h.Key(KeyCode::Alpha4);
    t.h.Step(30);
    EXPECT_TRUE(t.rules().askingQuestion);
    EXPECT_EQ(t.rules().correctAnswers, 0);
    EXPECT_EQ(t.rules().mistakeCount, 0);
    EXPECT_FLOAT_EQ(t.rules().timeLeft, left);  // the clock stood still
    ASSERT_TRUE(t.h.TapObject("Resume"));
    t.h.Step(2);
    EXPECT_EQ(engine::Time::timeScale(), 1);

    // After the answer: the other slots and more keys do nothing.
    ASSERT_TRUE(t.Answer(true));
    const int correct = t.rules().correctAnswers;
    for (int i = 1; i <= 4; ++i) t.Tap("Answers/Answer" + std::to_string(i));
    t.h.Key(KeyCode::Alpha2);
    t.h.Step(5);
    EXPECT_EQ(t.rules().correctAnswers, correct);
    EXPECT_FLOAT_EQ(t.rules().wrongAnswers, 0);
    EXPECT_TRUE(t.Shown("ButtonContinue"));
}

TEST(TriviaScene, KeysAloneAnswerAndGoOn) {
    TriviaGame t(15);
    t.UnlockAll();
    ASSERT_TRUE(t.Load());
    ASSERT_TRUE(t.Choose("Space"));
    const int right = t.Slot(true);
    // The arrows move the focus onto the right answer, Space picks it.
    t.h.Key(KeyCode::DownArrow);
    t.h.Step();
    while (t.game().focusedSlot() != right) {
        t.h.Key(KeyCode::DownArrow);
        t.h.Step();
    }
    EXPECT_TRUE(t.Shown("FocusRing"));
    t.h.Key(KeyCode::Space);
    t.h.Step(2);
    EXPECT_EQ(t.rules().correctAnswers, 1);
    t.h.Key(KeyCode::Return);  // goes on after the follow-up
    t.h.StepSeconds(0.8);
    EXPECT_TRUE(t.rules().askingQuestion);
    EXPECT_EQ(t.Text("ProgressText"), "2/10");
    // A number key picks its slot directly.
    const int wrong = t.Slot(false);
    t.h.Key(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + wrong));
    t.h.Step(2);
    EXPECT_EQ(t.rules().mistakeCount, 1);
}

TEST(TriviaScene, TimeRunningOutCostsALife) {
    TriviaGame t(16);
    t.UnlockAll();
    ASSERT_TRUE(t.Load());
    ASSERT_TRUE(t.Choose("Food"));
    while (t.rules().timeLeft > 7.4f) t.h.Step();
    EXPECT_EQ(t.Text("TimerIcon/Text"), "7");
    t.h.Step();  // the display follows the clock a frame later
    EXPECT_NEAR(t.game().timerBar->fillAmount, t.rules().timeLeft / 15, 0.01);
    t.h.StepSeconds(8);
    EXPECT_FALSE(t.rules().askingQuestion);
    EXPECT_FLOAT_EQ(t.rules().players[0].lives, 2);
    EXPECT_EQ(t.Text("TimerIcon/Text"), "");
    EXPECT_FLOAT_EQ(t.rules().wrongAnswers, 0);
}

TEST(TriviaScene, PictureQuestionsOpenTheLargerPicture) {
    TriviaGame t(5);
    ASSERT_TRUE(t.Load());
    ASSERT_TRUE(t.Choose("Geography"));
    // Walk to a question with a picture (answered right on the way).
    for (int i = 0; i < 9 && t.rules().Current() && t.rules().Current()->image.empty(); ++i) {
        t.Answer(true);
        t.Continue();
    }
    ASSERT_TRUE(t.rules().Current() && !t.rules().Current()->image.empty())
        << "this seed asks no picture question early: pick another";
    EXPECT_TRUE(t.Shown("questionObject/Image"));
    ASSERT_TRUE(t.h.TapObject("questionObject"));
    t.h.Step(2);
    EXPECT_TRUE(t.Shown("largerImageCanvas"));
    EXPECT_TRUE(t.Shown("largerImageCanvas/Image"));
    ASSERT_TRUE(t.h.TapObject("CloseLargerImage"));
    t.h.Step(2);
    EXPECT_FALSE(t.Shown("largerImageCanvas"));
    EXPECT_TRUE(t.rules().askingQuestion);

    // A close-up until the answer, then back to its own size within a second.
    engine::Transform* picture = t.h.Find("GameUI/questionObject/Image")->transform();
    const float zoom = t.game().imageCloseupZoom;
    ASSERT_GT(zoom, 0);
    const engine::Vector2 closeup = picture->sizeDelta;
    ASSERT_TRUE(t.Answer(true));
    t.h.StepSeconds(0.3);
    EXPECT_LT(picture->sizeDelta.x, closeup.x);
    t.h.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(picture->sizeDelta.x, closeup.x - 2 * zoom);
    EXPECT_FLOAT_EQ(picture->sizeDelta.y, closeup.y - 2 * zoom);
}

TEST(TriviaScene, AnEmptyListSaysSo) {
    TriviaGame t(18);
    ASSERT_TRUE(t.Load());
    t.h.Find("startCanvas")->SetActive(false);
    t.game().SetQuestions({});
    t.game().StartGame();
    t.h.StepSeconds(1);
    EXPECT_TRUE(t.Shown("emptyListCanvas"));
    EXPECT_FALSE(t.rules().askingQuestion);
    ASSERT_TRUE(t.Tap("emptyListCanvas/Card/MainMenu"));
    t.h.Step(2);
    EXPECT_EQ(t.h.SceneName(), "CS_StartMenu");
}

// From the first screen the contract suite checks it; here from the
// category grid and from a paused quiz.
TEST(TriviaScene, BackKeyReturnsToTheStartMenuFromAnyScreen) {
    for (int screen = 1; screen < 3; ++screen) {
        TriviaGame t(19);
        ASSERT_TRUE(t.Load());
        t.h.TapObject("ShowCategories");
        if (screen >= 2) {
            t.h.Step(2);
            t.h.TapObject("Geography");
            t.h.StepSeconds(1.2);
            t.h.TapObject("Pause");  // even while paused
        }
        t.h.Step(2);
        t.h.Key(KeyCode::Escape);
        t.h.Step(2);
        EXPECT_EQ(t.h.SceneName(), "CS_StartMenu") << screen;
        EXPECT_EQ(engine::Time::timeScale(), 1) << screen;
    }
}

}  // namespace
}  // namespace Orbet::testing

namespace Orbet::testing {
namespace {

TEST(TriviaScene, ASteadyFrameAllocatesNothing) {
    if (!engine::testing::Counting()) GTEST_SKIP() << "allocations are not counted in this build";
    TriviaGame t(23);
    ASSERT_TRUE(t.Load());
    ASSERT_TRUE(t.Choose("Geography"));
    ASSERT_TRUE(t.Answer(false));  // a wrong try: the question stays open
    t.h.Step(30);
    // Two seconds of the question open: the timer's text changes twice, the
    // strips and the lives bar ease, the score counts.
    engine::testing::HeapCountScope scope;
    t.h.StepSeconds(2);
    EXPECT_EQ(scope.allocations(), 0);
    EXPECT_TRUE(t.rules().askingQuestion);
}

}  // namespace
}  // namespace Orbet::testing

namespace Orbet::testing {
namespace {

// The speaker shows the sound as it is: the muted icon while off, from the
// start and after each press, with the volume and the stored setting.
TEST(TriviaScene, TheSpeakerShowsWhetherSoundIsOn) {
    for (const int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        TriviaGame t(4);
        t.h.prefs().SetInt("TovaniSound", stored);
        ASSERT_TRUE(t.Load());
        ASSERT_TRUE(t.Choose("Geography"));
        engine::GameObject* button = t.h.Find("ToggleSound");
        ASSERT_NE(button, nullptr);
        auto icon = [&] {
            return button->FindChild("Icon")->GetComponent<engine::Image>()->sprite->icon;
        };
        auto volume = [&] {
            return t.h.Find("Sound")->GetComponent<engine::AudioSource>()->volume;
        };
        bool on = stored == 0;
        for (int press = 0; press < 3; ++press) {
            EXPECT_EQ(icon(), on ? "sound_on" : "sound_off") << press;
            EXPECT_FLOAT_EQ(volume(), on ? 1 : 0);
            ASSERT_TRUE(t.h.TapObject("ToggleSound"));
            t.h.Step(2);
            on = !on;
            EXPECT_EQ(t.h.prefs().GetInt("TovaniSound"), on ? 0 : 1);
        }
    }
}

// The start panel's title runs through its colours once and then holds its
// own colour: a panel left open does not animate for ever, and the screen
// rests until the player does something.
TEST(TriviaScene, TheStartPanelPlaysItsTitleOnceAndThenRests) {
    TriviaGame t;
    ASSERT_TRUE(t.Load());
    engine::GameObject* title = t.h.Find(TriviaGame::P("startCanvas/Title"));
    ASSERT_NE(title, nullptr);
    auto colour = [&] { return title->GetComponent<engine::Text>()->color; };
    const engine::Color first = colour();
    t.h.StepSeconds(2.0);
    const engine::Color moving = colour();
    EXPECT_FALSE(moving.r == first.r && moving.g == first.g && moving.b == first.b)
        << "the colours play";
    t.h.StepSeconds(8.0);
    const engine::Color held = colour();
    const engine::Color last = title->GetComponent<OrbAnimateColors>()->colorList.back();
    EXPECT_EQ(held.r, last.r);
    EXPECT_EQ(held.g, last.g);
    EXPECT_EQ(held.b, last.b);
    EXPECT_GT(t.h.engine().SecondsUntilNeeded(), 60.0) << "nothing moves on the start panel";
    t.h.StepSeconds(5.0);
    EXPECT_EQ(colour().r, held.r);
    EXPECT_EQ(colour().g, held.g);
    EXPECT_EQ(colour().b, held.b);
}

}  // namespace
}  // namespace Orbet::testing
