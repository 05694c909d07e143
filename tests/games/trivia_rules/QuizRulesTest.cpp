// The quiz rules: bonuses, lives, turns, bonus groups, the question limit,
// questions already asked, the timer, victory, game over and the texts.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "games/trivia/rules/QuizRules.h"
#include "tests/games/trivia_rules/QuizFixture.h"

using Orbet::AskOutcome;
using Orbet::ChooseOutcome;
using Orbet::QuizRules;
using trivia_test::AskedMarks;
using trivia_test::MakeQuestion;
using trivia_test::MakeQuestions;
using trivia_test::Quiz;

// Plays small games on the quiz rules and compares the returned outcomes and the public fields.
// The fixture's Start runs the order the rules need, from Init through the question list to the
// first Ask; Answer then chooses a slot, and Next passes the turn and asks again. Ticks stand in
// for frames and drive both the timer and the shown score. A map-backed store holds the asked
// marks, the high score and the completed categories, so each test can prepare or inspect what
// outlives a game. Shuffling is tested on rules built without the fixture, which has it turned
// off.
TEST(QuizBonus, ShrinksWithEveryWrongTry) {
    struct Case {
        int wrongTries;
        int maximumMistakes;
        float earned;
        float shown;
    };
    // Each wrong try halves the bonus: 100, 50, 25, 12.5. The allowed mistakes stay one above the
    // wrong tries, because reaching the maximum would lose the question. The earned score keeps
    // the half point, while the shown one settles on 13.
    const Case cases[] = {{0, 2, 100, 100}, {1, 2, 50, 50}, {2, 3, 25, 25}, {3, 4, 12.5f, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrongTries);
        Quiz quiz;
        quiz.rules.settings.maximumMistakes = c.maximumMistakes;
        quiz.rules.settings.dontRepeatQuestions = false;
        ASSERT_EQ(quiz.Start(MakeQuestions(3)).outcome, AskOutcome::Shown);
        for (int i = 0; i < c.wrongTries; ++i)
            EXPECT_EQ(quiz.Answer(false).outcome, ChooseOutcome::WrongTryAgain);
        EXPECT_EQ(quiz.Answer(true).outcome, ChooseOutcome::Correct);
        EXPECT_FLOAT_EQ(quiz.rules.players[0].scoreCount, c.earned);
        // scoreCount is the earned total and score the number that runs up to it over many ticks,
        // so the shown value is read after 200 frames, a little over three seconds.
        quiz.SettleScores();
        EXPECT_FLOAT_EQ(quiz.rules.players[0].score, c.shown);
        EXPECT_EQ(QuizRules::FormatNumber(quiz.rules.players[0].score),
                  QuizRules::FormatNumber(c.shown));
    }
}

TEST(QuizScore, NumbersAreShownInFullDigits) {
    struct Case {
        double value;
        const char* shown;
    };
    // Large values must not turn to exponents, negative zero shows as "0", and fractions keep
    // their digits without padding. Each value is exact as a float, so both conversions below must
    // give the same text.
    const Case cases[] = {{0, "0"},           {-0.0, "0"},       {12.5, "12.5"},
                          {100000, "100000"}, {2e6, "2000000"},  {-300, "-300"},
                          {0.25, "0.25"},     {123456.5, "123456.5"}};
    for (const Case& c : cases) {
        EXPECT_EQ(QuizRules::FormatNumber(c.value), c.shown) << c.value;
        EXPECT_EQ(QuizRules::FormatNumber(static_cast<float>(c.value)), c.shown) << c.value;
    }
}

TEST(QuizLives, LastAllowedWrongTryLosesTheQuestionAndALife) {
    // Two players share the question's two allowed mistakes: the first wrong try uses one and
    // passes the turn, and the second loses the question.
    Quiz quiz(2, 2);
    quiz.rules.settings.dontRepeatQuestions = false;
    quiz.Start(MakeQuestions(5));
    auto first = quiz.Answer(false);
    EXPECT_EQ(first.outcome, ChooseOutcome::WrongTryAgain);
    EXPECT_TRUE(first.turnPassed);
    EXPECT_EQ(quiz.rules.currentPlayer, 1);
    EXPECT_TRUE(quiz.rules.askingQuestion);

    auto second = quiz.Answer(false);
    EXPECT_EQ(second.outcome, ChooseOutcome::Lost);
    EXPECT_FALSE(second.livesRunOut);
    // The life goes from the player who made the last wrong try; the first player keeps all three.
    EXPECT_FLOAT_EQ(quiz.rules.players[1].lives, 2);
    EXPECT_FLOAT_EQ(quiz.rules.players[0].lives, 3);
    EXPECT_FLOAT_EQ(quiz.rules.bonus, 0);
    // Counts lost questions and not wrong tries, of which there were two.
    EXPECT_FLOAT_EQ(quiz.rules.wrongAnswers, 1);
    EXPECT_FALSE(quiz.rules.askingQuestion);
}

TEST(QuizLives, RunningOutEndsTheGameAndAnExtraLifeContinues) {
    Quiz quiz;
    // With one allowed mistake every wrong answer loses its question and a life, so three
    // questions use up the three lives.
    quiz.rules.settings.maximumMistakes = 1;
    quiz.rules.settings.dontRepeatQuestions = false;
    quiz.Start(MakeQuestions(10));
    EXPECT_FALSE(quiz.Answer(false).livesRunOut);
    quiz.Next();
    EXPECT_FALSE(quiz.Answer(false).livesRunOut);
    quiz.Next();
    EXPECT_TRUE(quiz.Answer(false).livesRunOut);
    // The answer only reports that the lives ran out. BeginGameOver is what stops the game, and
    // from then on questions and answers are turned away.
    quiz.rules.BeginGameOver();
    EXPECT_EQ(quiz.rules.Ask().outcome, AskOutcome::Nothing);
    EXPECT_EQ(quiz.rules.ChooseAnswer(0).outcome, ChooseOutcome::Ignored);

    quiz.rules.ExtraLife();
    EXPECT_FALSE(quiz.rules.LivesOutNow());
    EXPECT_FALSE(quiz.rules.isGameOver);
    EXPECT_EQ(quiz.rules.Ask().outcome, AskOutcome::Shown);
    // Positions 0 to 2 were used up before the game ended, so play goes on with the fourth
    // question and does not repeat the lost one.
    EXPECT_EQ(quiz.rules.currentQuestion, 3);
}

TEST(QuizLives, APlayerWithoutALivesBarNeverRunsOut) {
    Quiz quiz;
    quiz.rules.players[0].hasLivesBar = false;
    quiz.rules.settings.maximumMistakes = 1;
    quiz.rules.settings.dontRepeatQuestions = false;
    quiz.Start(MakeQuestions(10));
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(quiz.Answer(false).livesRunOut);
        quiz.Next();
    }
    // Lives are still counted down, from 3 through 0 to -2, but without a bar the count has no
    // effect.
    EXPECT_FLOAT_EQ(quiz.rules.players[0].lives, -2);
}

TEST(QuizTurns, PassAfterEveryQuestionAndEveryWrongTry) {
    // Three players of four slots: the turn goes round the three.
    Quiz quiz(4, 3);
    // Three mistakes leave room for two wrong tries, so a question can go round to a third player
    // before it is lost.
    quiz.rules.settings.maximumMistakes = 3;
    quiz.rules.settings.dontRepeatQuestions = false;
    quiz.Start(MakeQuestions(20));
    struct Step {
        bool right;
        int playerAfterAnswer;
        int playerOnNextQuestion;  // -1: the question stays open
    };
    const Step steps[] = {
        {true, 0, 1},    // player 1 right, turn to player 2
        {false, 2, -1},  // player 2 wrong: player 3 tries
        {false, 0, -1},  // player 3 wrong: back to player 1
        {true, 0, 1},    // player 1 right; next question for player 2
        {true, 1, 2},   {true, 2, 0},
    };
    // An answer that closes a question leaves currentPlayer on the one who gave it, and the turn
    // moves on in Next. A wrong try moves the turn at once, so no Next follows while the question
    // is open.
    for (const Step& s : steps) {
        quiz.Answer(s.right);
        EXPECT_EQ(quiz.rules.currentPlayer, s.playerAfterAnswer);
        if (s.playerOnNextQuestion >= 0) {
            quiz.Next();
            EXPECT_EQ(quiz.rules.currentPlayer, s.playerOnNextQuestion);
        }
    }
    // The second question had two wrong tries, 100 to 50 to 25, before the first player got it
    // right.
    EXPECT_FLOAT_EQ(quiz.rules.players[0].scoreCount, 100 + 25);
    EXPECT_FLOAT_EQ(quiz.rules.players[1].scoreCount, 100);
    EXPECT_FLOAT_EQ(quiz.rules.players[2].scoreCount, 100);
    // A score of -1 marks a slot that is not playing.
    EXPECT_FLOAT_EQ(quiz.rules.players[3].score, -1);  // not taking part
}

TEST(QuizGroups, PlayerCountMultipliesTheGroupSize) {
    struct Case {
        float slider;
        int taking;
        int group;
    };
    // The slider value is rounded to a whole number of players: 3.6 gives 4, and the tie at 2.5
    // goes to the even 2. The group then needs two correct answers per player, so 4 players need
    // 8.
    for (const Case& c : {Case{1, 1, 2}, Case{2, 2, 4}, Case{2.5f, 2, 4}, Case{3.6f, 4, 8}}) {
        Quiz quiz(4, 1);
        quiz.rules.Init();
        quiz.rules.SetNumberOfPlayers(c.slider);
        EXPECT_EQ(quiz.rules.numberOfPlayers, c.taking) << c.slider;
        EXPECT_EQ(quiz.rules.questionsPerGroup, c.group) << c.slider;
    }
}

TEST(QuizGroups, TwoCorrectAnswersMoveToTheNextBonusAndTheTopGroupWins) {
    Quiz quiz;
    quiz.rules.settings.dontRepeatQuestions = false;
    // Three questions at 100 let one be lost while two are still answered correctly. The lone
    // question at 300 leaves the last group short of its two.
    std::vector<Orbet::Types::Question> list = {
        MakeQuestion("a100", 100), MakeQuestion("b100", 100), MakeQuestion("c100", 100),
        MakeQuestion("a200", 200), MakeQuestion("b200", 200), MakeQuestion("a300", 300)};
    quiz.Start(list);
    EXPECT_EQ(quiz.rules.Current()->question, "a100");
    quiz.Answer(true);
    quiz.Next();
    EXPECT_EQ(quiz.rules.Current()->question, "b100");
    // Two wrong tries lose b100, so the group stands at one correct answer and c100 has to follow
    // from the same bonus.
    quiz.Answer(false);  // a wrong try does not count towards the group
    quiz.Answer(false);
    quiz.Next();
    EXPECT_EQ(quiz.rules.Current()->question, "c100");
    quiz.Answer(true);
    // c100 is the second correct answer at 100, which completes the group and moves the game to
    // 200.
    auto moved = quiz.Next();
    EXPECT_TRUE(moved.newGroup);
    EXPECT_EQ(quiz.rules.Current()->question, "a200");
    quiz.Answer(true);
    quiz.Next();
    quiz.Answer(true);
    quiz.Next();
    EXPECT_EQ(quiz.rules.Current()->question, "a300");
    quiz.Answer(true);
    quiz.Next();  // one question of the last group is not a complete group
    EXPECT_EQ(quiz.rules.Ask().outcome, AskOutcome::Victory);
}

TEST(QuizGroups, CompletingTheHighestGroupWinsEvenWithDontRepeat) {
    // Whether or not the rest of the top group was asked in an earlier game.
    for (const bool zAsked : {false, true}) {
        Quiz quiz;
        quiz.rules.settings.dontRepeatQuestions = true;
        // Marks the third question as asked before the game starts, in the form the rules use for
        // their own marks.
        if (zAsked) quiz.store.SetInt("asked:z", 1);
        quiz.Start({MakeQuestion("x", 100), MakeQuestion("y", 100), MakeQuestion("z", 100)});
        quiz.Answer(true);
        quiz.Next();
        quiz.Answer(true);
        // Two correct answers complete the group at 100, and no higher bonus follows. The win must
        // come before any search for unasked questions, which with z marked would find none and
        // start a reset instead.
        EXPECT_EQ(quiz.Next().outcome, AskOutcome::Victory) << zAsked;
        EXPECT_TRUE(quiz.store.Has("asked:x"));  // no reset
    }
}

TEST(QuizOrder, FirstQuestionPicksTheStartingPosition) {
    // The setting counts from 1 and the position from 0, so 3 becomes position 2.
    for (auto [first, position] : {std::pair{1, 0}, std::pair{3, 2}}) {
        Quiz quiz;
        quiz.rules.settings.firstQuestion = first;
        quiz.rules.settings.dontRepeatQuestions = false;
        quiz.Start(MakeQuestions(5));
        EXPECT_EQ(quiz.rules.currentQuestion, position) << first;
    }
}

TEST(QuizOrder, ShuffleUsesEveryPositionOnceAndSortKeepsBonusesAscending) {
    tovani::base::MapStore store;
    int draws = 0;
    // A made-up sequence that stays at or above lo and below hi, as the rules expect of their
    // random source. Each call raises draws, which shows later that shuffling asked for numbers at
    // all.
    Orbet::QuizRules shuffled(
        store, [&](int lo, int hi) { return lo + (draws++ * 7) % (hi - lo); }, "k");
    shuffled.players.resize(1);
    shuffled.settings.sortQuestions = true;
    std::vector<Orbet::Types::Question> list;
    // Bonuses run 0, 100, 200 in turn, so the list is out of order and sorting has work to do.
    for (int i = 0; i < 12; ++i)
        list.push_back(MakeQuestion("q" + std::to_string(i), (i % 3) * 100.0f));
    shuffled.SetQuestions(list);
    shuffled.SetQuestionList();
    EXPECT_GT(draws, 0);
    std::set<std::string> seen;
    for (size_t i = 0; i < shuffled.questions.size(); ++i) {
        seen.insert(shuffled.questions[i].question);
        if (i > 0) {
            EXPECT_LE(shuffled.questions[i - 1].bonus, shuffled.questions[i].bonus);
        }
    }
    // A shuffle that wrote one question over another would leave fewer than twelve different
    // texts.
    EXPECT_EQ(seen.size(), 12u);
}

TEST(QuizLimit, VictoryAfterTheTenthQuestionWithoutShowingAnEleventh) {
    Quiz quiz;
    quiz.rules.settings.questionLimit = 10;
    // With sorting on, two correct answers would complete the only bonus group, since each
    // question is worth 100, and the game would be won long before the limit.
    quiz.rules.settings.sortQuestions = false;
    auto r = quiz.Start(MakeQuestions(15));
    for (int shown = 1; shown <= 10; ++shown) {
        ASSERT_EQ(r.outcome, AskOutcome::Shown);
        EXPECT_EQ(quiz.rules.questionLimitCount, shown);
        // Questions 3, 6 and 9 are lost, which leaves 7 of 10 correct. The third loss uses up the
        // lives, but the rules merely report that, and the game goes on because BeginGameOver is
        // not called.
        quiz.Answer(shown % 3 != 0);
        if (!quiz.rules.askingQuestion) {
            r = quiz.Next();
        } else {
            quiz.Answer(false);  // the question is lost
            r = quiz.Next();
        }
    }
    EXPECT_EQ(r.outcome, AskOutcome::Victory);
    // Only the ten questions the player saw are marked as asked.
    EXPECT_EQ(AskedMarks(quiz.store), 10);
    // Texts count from Q0, so Q10 is the eleventh question. A mark on it would keep it out of
    // later games although nobody saw it.
    EXPECT_FALSE(quiz.store.Has("asked:Q10"));
    ASSERT_TRUE(quiz.rules.BeginVictory());
    EXPECT_EQ(quiz.rules.FinishVictory().progressText, "7/10");
}

TEST(QuizLimit, ClampedToTheListTheGameIsPlayedWith) {
    struct Case {
        int loaded;
        int limit;
    };
    for (const Case c : {Case{0, 0}, Case{4, 4}, Case{15, 10}}) {
        Quiz quiz;
        quiz.rules.settings.questionLimit = 10;
        quiz.rules.Init();
        quiz.rules.BeginGame();  // nothing there yet: a download may be on its way
        quiz.rules.SetQuestions(MakeQuestions(c.loaded));
        // The limit has to be fitted here and not in BeginGame: the list was still empty then, and
        // a limit cut to 0 would stay 0 for all three cases. Fifteen questions keep the limit of
        // 10, and four lower it to 4.
        quiz.rules.SetQuestionList();
        EXPECT_EQ(quiz.rules.questionLimit, c.limit) << c.loaded;
    }
}

TEST(QuizLimit, EachGameCountsItsOwnAnswersButScoresCarryOn) {
    Quiz quiz;
    quiz.rules.settings.questionLimit = 2;
    quiz.rules.settings.dontRepeatQuestions = false;
    quiz.rules.settings.sortQuestions = false;
    quiz.Start(MakeQuestions(6));
    quiz.Answer(true);
    quiz.Next();
    quiz.Answer(true);
    EXPECT_EQ(quiz.Next().outcome, AskOutcome::Victory);
    ASSERT_TRUE(quiz.rules.BeginVictory());
    EXPECT_EQ(quiz.rules.FinishVictory().progressText, "2/2");
    // A second game in the same scene, as the wheel plays them.
    quiz.rules.BeginGame();
    quiz.rules.SetQuestionList();
    quiz.rules.Ask();
    quiz.Answer(true);
    quiz.Next();
    quiz.Answer(false);
    quiz.Answer(false);
    EXPECT_EQ(quiz.Next().outcome, AskOutcome::Victory);
    ASSERT_TRUE(quiz.rules.BeginVictory());
    // A count that carried over would give three correct answers here.
    EXPECT_EQ(quiz.rules.FinishVictory().progressText, "1/2");
    // Two correct answers in the first game and one in the second, at 100 each.
    EXPECT_FLOAT_EQ(quiz.rules.players[0].scoreCount, 300);
}

// A category of fifty in five bonus levels, played game after game with the
// list shuffled each time, as the scene plays a shipped set: every question
// is shown once before any is shown again, and the reset comes only when all
// fifty were shown.
TEST(QuizRepeat, GamesShowEveryQuestionOnceBeforeTheListResets) {
    struct Play {
        const char* name;
        int wrongEvery;  // every n-th question is lost (0: none)
    };
    for (const Play play : {Play{"all right", 0}, Play{"some lost", 3}}) {
        SCOPED_TRACE(play.name);
        tovani::base::MapStore store;
        uint32_t seed = 7;
        Orbet::QuizRules rules(
            store,
            [&seed](int lo, int hi) {
                // The multiplication wraps in unsigned arithmetic, and the low eight bits are
                // dropped because they repeat after few steps in a generator of this kind. The
                // remainder keeps the result below hi.
                seed = seed * 1664525u + 1013904223u;
                return lo + static_cast<int>((seed >> 8) % static_cast<uint32_t>(hi - lo));
            },
            "k");
        Orbet::Types::Player p;
        p.name = "Player 1";
        rules.players.push_back(p);
        rules.settings.numberOfPlayers = 1;
        rules.settings.questionLimit = 10;
        std::vector<Orbet::Types::Question> set;
        // Ten questions for each bonus: Q0 to Q9 at 100, up to Q40 to Q49 at 500.
        for (int i = 0; i < 50; ++i)
            set.push_back(MakeQuestion("Q" + std::to_string(i), 100.0f * (1 + i / 10)));
        rules.Init();
        std::map<std::string, int> timesShown;
        int shownTotal = 0;
        bool reset = false;
        // Fifty questions at no more than ten a game take at least five games. The cap of eight
        // ends the loop should the reset fail to come, and the check on reset then fails.
        for (int game = 0; game < 8 && !reset; ++game) {
            // Each game gets the full set again; what was shown before is known from the marks in
            // the store alone.
            rules.SetQuestions(set);
            rules.BeginGame();
            rules.SetQuestionList();
            // Asks until the game is won or the list has run out; the break in either branch
            // leaves this loop.
            for (auto r = rules.Ask();; r = rules.Ask()) {
                if (r.outcome == AskOutcome::ResetPending) {
                    reset = true;
                    break;
                }
                // The game's end marked nothing it did not show.
                if (r.outcome != AskOutcome::Shown) {
                    EXPECT_EQ(r.outcome, AskOutcome::Victory);
                    // The store outlives each game, so its marks must equal the total shown over
                    // all games so far.
                    EXPECT_EQ(AskedMarks(store), shownTotal);
                    break;
                }
                const std::string text = rules.Current()->question;
                ++timesShown[text];
                ++shownTotal;
                EXPECT_EQ(timesShown[text], 1) << text << " shown again in game " << game;
                // The mark is set when the question is shown, before any answer.
                EXPECT_TRUE(store.Has("asked:" + text));
                const bool lose = play.wrongEvery > 0 && shownTotal % play.wrongEvery == 0;
                if (lose) {
                    // Tries one untried wrong slot per round until the question closes. The break
                    // ends the slot loop alone, and the bound of 4 stops the rounds if the
                    // question stays open.
                    for (int i = 0; rules.askingQuestion && i < 4; ++i)
                        for (size_t s = 0; s < rules.Current()->answers.size(); ++s)
                            if (!rules.Current()->answers[s].isCorrect && !rules.triedSlots[s]) {
                                rules.ChooseAnswer(static_cast<int>(s));
                                break;
                            }
                } else {
                    rules.ChooseAnswer(0);
                }
                rules.NextTurn();
            }
            if (!reset) {
                EXPECT_TRUE(rules.BeginVictory());
                // Ask returns nothing while the game is over, so the flag must be down before the
                // next game starts.
                rules.isGameOver = false;
            }
        }
        EXPECT_TRUE(reset);
        // Fifty different texts in fifty showings: none was left out and none came twice before
        // the reset.
        EXPECT_EQ(timesShown.size(), 50u);
        EXPECT_EQ(shownTotal, 50);
        EXPECT_EQ(AskedMarks(store), 0);  // the marks went with the reset
    }
}

TEST(QuizRepeat, AskedMarksArePrefixedAndTheListResetsWhenItRunsOut) {
    Quiz quiz;
    quiz.rules.settings.sortQuestions = false;
    // A question whose text is another key of the app must not touch that key.
    quiz.store.SetInt("TovaniSound", 1);
    std::vector<Orbet::Types::Question> list = {MakeQuestion("TovaniSound"), MakeQuestion("B"),
                                                MakeQuestion("C")};
    // Sits in the middle of the list, so the rules must step over it and go from the first
    // question to the third.
    quiz.store.SetInt("asked:B", 1);  // asked in an earlier game
    quiz.Start(list);
    EXPECT_EQ(quiz.rules.Current()->question, "TovaniSound");
    EXPECT_EQ(quiz.store.GetInt("TovaniSound"), 1);
    // Checked before the answer: being shown is enough for the mark, which goes under the prefixed
    // key and leaves the plain one as it was.
    EXPECT_EQ(quiz.store.GetInt("asked:TovaniSound"), 1);
    quiz.Answer(true);
    quiz.Next();
    EXPECT_EQ(quiz.rules.Current()->question, "C");  // B skipped
    quiz.Answer(true);
    auto r = quiz.Next();
    EXPECT_EQ(r.outcome, AskOutcome::ResetPending);
    // The reset removes marks from this game and from earlier ones, but keys without the prefix
    // keep their values.
    EXPECT_FALSE(quiz.store.Has("asked:TovaniSound"));
    EXPECT_FALSE(quiz.store.Has("asked:B"));
    EXPECT_EQ(quiz.store.GetInt("TovaniSound"), 1);
    EXPECT_EQ(std::string(Orbet::kResetMessage),
              " All questions in the quiz have been asked, \nResetting questions list... ");
    // The reset has two steps, so the message can be shown between them. The list then starts
    // again from its first position.
    EXPECT_EQ(quiz.rules.AskAfterReset().outcome, AskOutcome::Shown);
    EXPECT_EQ(quiz.rules.currentQuestion, 0);
}

TEST(QuizRepeat, WithoutDontRepeatRunningPastTheEndWins) {
    Quiz quiz;
    quiz.rules.settings.sortQuestions = false;
    quiz.rules.settings.dontRepeatQuestions = false;
    quiz.Start(MakeQuestions(2));
    quiz.Answer(true);
    quiz.Next();
    // The last question is lost, not answered, and running out of questions still counts as a win.
    quiz.Answer(false);
    quiz.Answer(false);
    EXPECT_EQ(quiz.Next().outcome, AskOutcome::Victory);
    EXPECT_EQ(AskedMarks(quiz.store), 0);
}

TEST(QuizRepeat, AnEmptyListShowsTheResetAndThenNothing) {
    Quiz quiz;
    // An empty list looks like one whose questions were all asked, so the reset comes first.
    EXPECT_EQ(quiz.Start({}).outcome, AskOutcome::ResetPending);
    // The second step ends with nothing instead of another reset, which would otherwise repeat
    // without end.
    EXPECT_EQ(quiz.rules.AskAfterReset().outcome, AskOutcome::Nothing);
    // With no question to have played, victory is refused and the game-over flag stays down.
    EXPECT_FALSE(quiz.rules.BeginVictory());
    EXPECT_FALSE(quiz.rules.isGameOver);
}

TEST(QuizTimer, PerQuestionTimeUpCostsALifeOnly) {
    Quiz quiz;
    quiz.rules.settings.dontRepeatQuestions = false;
    auto list = MakeQuestions(3);
    list[0].time = 40;  // per-question timing ignores it
    quiz.Start(list);
    EXPECT_FLOAT_EQ(quiz.rules.timeLeft, 15);
    Orbet::TickResult r;
    int frames = 0;
    // The frame limit keeps the loop finite if the time does not run out; 2000 frames are more
    // than twice the expected 900.
    while (!r.timeUp && frames < 2000) {
        r = quiz.rules.Tick(1.0f / 60.0f, true);
        ++frames;
    }
    // 15 seconds at 60 frames make 900; the margin of 2 covers the rounding that builds up when
    // 1/60 is taken off again and again.
    EXPECT_NEAR(frames, 15 * 60, 2);
    EXPECT_FLOAT_EQ(quiz.rules.players[0].lives, 2);
    // Unlike a question lost by wrong tries, the bonus is not set to 0 and no wrong answer is
    // counted, though the question closes.
    EXPECT_FLOAT_EQ(quiz.rules.bonus, 100);
    EXPECT_FLOAT_EQ(quiz.rules.wrongAnswers, 0);
    EXPECT_FALSE(quiz.rules.askingQuestion);
    EXPECT_FALSE(quiz.rules.Tick(1.0f / 60.0f, true).timeUp);  // once only
}

TEST(QuizTimer, WithoutATimerDisplayTimeNeverRunsOut) {
    Quiz quiz;
    quiz.Start(MakeQuestions(3));
    // Thirty seconds of frames, twice the default time for a question. The false argument is what
    // says that there is no timer display.
    for (int i = 0; i < 60 * 30; ++i) EXPECT_FALSE(quiz.rules.Tick(1.0f / 60.0f, false).timeUp);
    EXPECT_TRUE(quiz.rules.askingQuestion);
}

TEST(QuizTimer, GlobalTimeGainsAndLosesAndEndsTheGame) {
    Quiz quiz;
    quiz.rules.settings.globalTime = 20;
    quiz.rules.settings.timeBonus = 5;
    quiz.rules.settings.timeLoss = 3;
    // Room for five mistakes, so the wrong try below costs time without losing the question or a
    // life.
    quiz.rules.settings.maximumMistakes = 5;
    quiz.Start(MakeQuestions(5));
    EXPECT_FLOAT_EQ(quiz.rules.timeLeft, 20);
    quiz.Answer(true);
    // A correct answer adds 5 to the 20 seconds, and the wrong try below takes 3 off again: 25,
    // then 22.
    EXPECT_FLOAT_EQ(quiz.rules.timeLeft, 25);
    EXPECT_FLOAT_EQ(quiz.rules.globalTime, 25);
    quiz.Next();
    EXPECT_FLOAT_EQ(quiz.rules.timeLeft, 25);  // no reset per question
    quiz.Answer(false);
    EXPECT_FLOAT_EQ(quiz.rules.timeLeft, 22);
    Orbet::TickResult r;
    // The loop covers up to 30 seconds, more than the 22 that remain.
    for (int i = 0; i < 60 * 30 && !r.globalTimeUp; ++i) r = quiz.rules.Tick(1.0f / 60.0f, true);
    EXPECT_TRUE(r.globalTimeUp);
    // Running out of global time reports the end of the game and takes no life, unlike the time
    // for a single question.
    EXPECT_FLOAT_EQ(quiz.rules.players[0].lives, 3);
}

TEST(QuizScore, ReachingTheTargetWins) {
    Quiz quiz;
    quiz.rules.settings.scoreToVictory = 150;
    quiz.rules.settings.dontRepeatQuestions = false;
    quiz.Start(MakeQuestions(5));
    quiz.Answer(true);
    bool won = false;
    // The win is found in Tick, as the shown score runs up, and not in the answer itself. Two
    // seconds of frames at 100 points must not reach 150.
    for (int i = 0; i < 120; ++i) won = won || quiz.rules.Tick(1.0f / 60.0f, false).victoryByScore;
    EXPECT_FALSE(won);
    quiz.Next();
    quiz.Answer(true);
    // The second correct answer makes 200. Once won is true the short circuit stops further ticks,
    // so a flag raised for a single frame is not lost.
    for (int i = 0; i < 120; ++i) won = won || quiz.rules.Tick(1.0f / 60.0f, false).victoryByScore;
    EXPECT_TRUE(won);
}

TEST(QuizChoose, IgnoredWhenNotAskingOrTheSlotIsNotThere) {
    Quiz quiz;
    quiz.rules.settings.maximumMistakes = 3;
    quiz.Start({MakeQuestion("two answers", 100, 2)});
    // With two answers the valid slots are 0 and 1, so 2 and -1 fall just outside at either end.
    EXPECT_EQ(quiz.rules.ChooseAnswer(2).outcome, ChooseOutcome::Ignored);
    EXPECT_EQ(quiz.rules.ChooseAnswer(-1).outcome, ChooseOutcome::Ignored);
    EXPECT_EQ(quiz.rules.ChooseAnswer(1).outcome, ChooseOutcome::WrongTryAgain);
    // Choosing the same wrong slot twice must not use up a second mistake.
    EXPECT_EQ(quiz.rules.ChooseAnswer(1).outcome, ChooseOutcome::Ignored);  // tried already
    EXPECT_EQ(quiz.rules.ChooseAnswer(0).outcome, ChooseOutcome::Correct);
    EXPECT_EQ(quiz.rules.ChooseAnswer(0).outcome, ChooseOutcome::Ignored);  // answered
    EXPECT_EQ(quiz.rules.correctAnswers, 1);
}

TEST(QuizVictory, RankingAndResultSentences) {
    struct Case {
        std::vector<std::pair<std::string, float>> players;
        std::string text;
        std::vector<bool> icons;
    };
    // Players stand in slot order, while the icons follow the ranking: Bo comes from the second
    // slot but takes the first icon. Tied leaders are named from the later slot to the earlier,
    // and each gets an icon unless the top score is 0.
    const Case cases[] = {
        {{{"Ann", 200}, {"Bo", 300}}, "Bo wins with 300 points!", {true, false}},
        {{{"A", 30}, {"B", 30}},
         "It's a draw between B, and A, each with 30 points!",
         {true, true}},
        {{{"A", 0}, {"B", 0}}, "It's a draw between B, and A, each with 0 points!", {false, false}},
        {{{"A", 5}, {"B", 9}, {"C", 9}},
         "It's a draw between C, and B, each with 9 points!",
         {true, true, false}},
        {{{"Solo", 12.5f}}, "Solo wins with 12.5 points!", {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Quiz quiz(4, static_cast<int>(c.players.size()));
        quiz.Start(MakeQuestions(1));
        for (size_t i = 0; i < c.players.size(); ++i) {
            quiz.rules.players[i].name = c.players[i].first;
            // Both scores are set so that no count-up is pending; FinishVictory settles one that
            // is still running, which would change the numbers.
            quiz.rules.players[i].score = quiz.rules.players[i].scoreCount = c.players[i].second;
        }
        ASSERT_TRUE(quiz.rules.BeginVictory());
        auto report = quiz.rules.FinishVictory();
        EXPECT_EQ(report.resultText, c.text);
        EXPECT_EQ(report.winners, c.icons);
        // Of the four slots, only those taking part are ranked.
        EXPECT_EQ(report.ranking.size(), c.players.size());
    }
}

TEST(QuizVictory, StoresTheCategoryAndABetterHighScoreOnly) {
    Quiz quiz;
    quiz.store.SetFloat("CS_GameHighScore", 250);
    quiz.rules.currentCategory = "Space";
    quiz.Start(MakeQuestions(3));
    quiz.rules.players[0].scoreCount = 200;
    std::string key;
    ASSERT_TRUE(quiz.rules.BeginVictory(&key));
    // The key is the category name followed by "Completed". It is handed back to the caller as
    // well as stored, and the category is then cleared.
    EXPECT_EQ(key, "SpaceCompleted");
    EXPECT_EQ(quiz.store.GetInt("SpaceCompleted"), 1);
    EXPECT_TRUE(quiz.rules.currentCategory.empty());
    auto report = quiz.rules.FinishVictory();
    // Only the earned total was set to 200, so the shown score had not caught up when the game
    // ended.
    EXPECT_FLOAT_EQ(report.score.score, 200);  // a count-up still running is settled
    // 200 stays below the stored 250, which must therefore be left as it is.
    EXPECT_FALSE(report.score.newHighScore);
    EXPECT_FLOAT_EQ(quiz.store.GetFloat("CS_GameHighScore"), 250);

    Quiz better;
    better.store.SetFloat("CS_GameHighScore", 250);
    better.Start(MakeQuestions(3));
    better.rules.players[0].score = 300;
    better.rules.BeginGameOver();
    auto over = better.rules.FinishGameOver();
    EXPECT_TRUE(over.newHighScore);
    EXPECT_FLOAT_EQ(better.store.GetFloat("CS_GameHighScore"), 300);
    // With no category set, no key made of the bare ending may appear.
    EXPECT_FALSE(better.store.Has("Completed"));
}

// With several players the result panel's SCORE and BEST and the stored best
// are the leader's, whoever answered last or lost the last life.
TEST(QuizVictory, TheWinnersScoreIsShownAndStored) {
    for (const bool victory : {true, false}) {
        SCOPED_TRACE(victory ? "victory" : "game over");
        Quiz quiz(4, 3);
        quiz.store.SetFloat("CS_GameHighScore", 100);
        quiz.Start(MakeQuestions(3));
        const float scores[] = {900, 850, 300};
        for (int i = 0; i < 3; ++i)
            quiz.rules.players[i].score = quiz.rules.players[i].scoreCount = scores[i];
        // The turn is with the second player, who is not leading, so a report that followed the
        // current player would show 850.
        quiz.rules.currentPlayer = 1;
        Orbet::ScoreReport report;
        // Both ways of ending a game must give the same numbers, so each is taken once with the
        // same scores.
        if (victory) {
            ASSERT_TRUE(quiz.rules.BeginVictory());
            report = quiz.rules.FinishVictory().score;
        } else {
            quiz.rules.BeginGameOver();
            report = quiz.rules.FinishGameOver();
        }
        EXPECT_FLOAT_EQ(report.score, 900);
        EXPECT_FLOAT_EQ(report.highScore, 900);
        EXPECT_FLOAT_EQ(quiz.store.GetFloat("CS_GameHighScore"), 900);
    }
}

TEST(QuizPlayers, NoSlotsMeansNoPlayers) {
    Quiz quiz(0, 1);
    // Init reports that there are no players, but the later calls must still work without one: the
    // question is shown and can be answered.
    EXPECT_FALSE(quiz.rules.Init());
    quiz.rules.SetQuestions(MakeQuestions(2));
    quiz.rules.BeginGame();
    quiz.rules.SetQuestionList();
    ASSERT_EQ(quiz.rules.Ask().outcome, AskOutcome::Shown);
    EXPECT_EQ(quiz.rules.ChooseAnswer(0).outcome, ChooseOutcome::Correct);  // nobody scores
    // With no player there is no score to run up, so a tick has no change to report.
    EXPECT_FALSE(quiz.rules.Tick(0.1f, true).scoreChanged);
}

TEST(QuizOverrides, ReplaceEveryQuestionsFields) {
    Quiz quiz;
    // Start applies these after the list is set, so they replace the values the questions came
    // with, such as their bonus of 100.
    quiz.rules.settings.quizFollowup = "Well done.";
    quiz.rules.settings.quizBonus = 42;
    quiz.rules.settings.quizTime = 9;
    quiz.rules.settings.dontRepeatQuestions = false;
    quiz.Start(MakeQuestions(3));
    for (const auto& q : quiz.rules.questions) {
        EXPECT_EQ(q.followup, "Well done.");
        EXPECT_FLOAT_EQ(q.bonus, 42);
        EXPECT_FLOAT_EQ(q.time, 9);
    }
    // The open question takes its bonus from the replaced value, not from the list as it was
    // handed in.
    EXPECT_FLOAT_EQ(quiz.rules.bonus, 42);
}
