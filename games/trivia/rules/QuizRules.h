// The quiz of OrbGameController as plain data: ordering the list, choosing
// the next question (bonus groups, questions already asked, the question
// limit), answering, bonuses that shrink with wrong tries, lives, turns, the
// timer, the score count-up, game over, victory and the result texts.
//
// Waiting (the 2 s reset message, the 0.5 s pause after a result, the 1 s
// before game over) belongs to the scene: each call here returns what
// happened, the component shows it and calls the next step when its routine
// has waited.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/BestScore.h"
#include "base/RandomRange.h"
#include "base/Store.h"
#include "games/trivia/rules/Types.h"

namespace Orbet {

using tovani::base::RandomSource;  // an int in [lo, hi)

// The quiz keeps its high score, "asked" marks and won categories in a
// store: the scene passes the app's (kit::StatsStore()), tests a MapStore.
using tovani::base::Store;

// The "asked" mark of a question is stored under this prefix and the
// question's text. Question texts come from content and downloads: without
// the prefix a set could overwrite or delete any other key of the app.
inline constexpr std::string_view kAskedKeyPrefix = "asked:";
std::string AskedKey(std::string_view questionText);
std::string CompletedKey(std::string_view categoryName);
// True once the category of that name has been won (its completed mark is 1).
bool IsCategoryWon(const Store& store, std::string_view categoryName);

inline constexpr const char* kResetMessage =
    " All questions in the quiz have been asked, \nResetting questions list... ";
inline constexpr const char* kNoPlayersError =
    "You cannot play the game without setting up at least one player in the Player Options list";
// Per-question timing always gives this many seconds.
inline constexpr float kQuestionSeconds = 15.0f;

struct QuizSettings {
    int numberOfPlayers = 4;
    bool playInTurns = true;
    float lives = 3;
    int firstQuestion = 1;
    bool randomizeQuestions = true;
    bool randomizeAnswers = true;
    bool sortQuestions = true;
    bool dontRepeatQuestions = true;
    int questionsPerGroup = 2;
    int questionLimit = 0;
    int maximumMistakes = 2;
    float globalTime = 0;
    float timeLoss = 0;
    float timeBonus = 0;
    float bonusLoss = 0.5f;
    float scoreToVictory = 0;
    bool showCorrectAnswer = true;
    std::string quizFollowup;
    std::string quizFollowupImage;
    std::string quizFollowupSound;
    float quizTime = 0;
    float quizBonus = 0;
};

enum class AskOutcome {
    Nothing,       // the game is over
    Shown,         // `currentQuestion` is on screen
    ResetPending,  // every question was asked: the marks are gone; show kResetMessage,
                   // wait 2 s, then call AskAfterReset()
    Victory,       // past the end of the list, the top group complete or the
                   // question limit reached: victory now (delay 0)
};

struct AskResult {
    AskOutcome outcome = AskOutcome::Nothing;
    // Shown: a completed bonus group moved the quiz to a higher bonus.
    bool newGroup = false;
};

enum class ChooseOutcome {
    Ignored,  // not asking, game over, no such slot, or a slot already tried
    Correct,
    WrongTryAgain,  // the question stays open
    Lost,           // the last allowed try was wrong
};

struct ChooseResult {
    ChooseOutcome outcome = ChooseOutcome::Ignored;
    bool turnPassed = false;   // WrongTryAgain with playInTurns
    bool livesRunOut = false;  // Lost: game over follows in 1 s
};

struct TickResult {
    bool timeUp = false;          // the timer ran out this frame
    bool livesRunOut = false;     // per-question time-up cost the last life
    bool globalTimeUp = false;    // game over follows in 1 s
    bool scoreChanged = false;    // the current player's shown score moved
    bool victoryByScore = false;  // scoreToVictory reached: victory now
};

struct ScoreReport {
    float score = 0;
    float highScore = 0;
    bool newHighScore = false;
};

struct VictoryReport {
    ScoreReport score;
    std::vector<Types::Player> ranking;  // taking part, highest score first
    std::vector<bool> winners;           // per ranking entry: winner icon shown
    std::string resultText;
    std::string progressText;
};

class QuizRules {
  public:
    QuizRules(Store& store, RandomSource random, std::string highScoreKey);

    QuizSettings settings;
    std::vector<Types::Player> players;  // the player slots

    // Run-time state, read by the scene.
    std::vector<Types::Question> questions;
    int currentQuestion = -1;
    int questionCount = 0;
    int questionsPerGroup = 2;
    int defaultQuestionsPerGroup = 2;
    int questionLimitCount = 0;
    int questionLimit = 0;
    int correctAnswers = 0;
    float wrongAnswers = 0;
    int mistakeCount = 0;
    int currentPlayer = 0;
    int numberOfPlayers = 4;
    float bonus = 0;
    float timeLeft = 10;
    float globalTime = 0;
    bool timerRunning = false;
    bool askingQuestion = false;
    bool isGameOver = false;
    float highScore = 0;
    std::string currentCategory;
    // Slots of the question on screen already tried wrongly.
    std::vector<bool> triedSlots;

    // Scene start: reads the high score, copies the group size, sets up the
    // players. Returns false (and logs nothing: the caller does) without slots.
    bool Init();
    bool SetNumberOfPlayers(float value);
    void SetQuestions(std::vector<Types::Question> list) { questions = std::move(list); }

    // Step 1 of the game routine: resets the game counters.
    void BeginGame();
    // Steps 4 and 5: quiz-wide overrides, then ordering; the question limit
    // is clamped against the list the game is played with.
    void ApplyOverrides();
    void SetQuestionList();

    AskResult Ask();
    AskResult AskAfterReset();

    const Types::Question* Current() const;

    // `slot` is 0-based; slots beyond the question's answers are ignored.
    ChooseResult ChooseAnswer(int slot);
    // After the pause that follows a result: the turn passes with playInTurns.
    void NextTurn();

    // Once per frame: the timer (only when the scene has a timer display),
    // then the current player's score count-up.
    TickResult Tick(float dt, bool hasTimerDisplay);

    // Game over / victory: state first (no delay), panels after the wait.
    void BeginGameOver();
    ScoreReport FinishGameOver();
    // Returns false when there is no question at all (no victory then).
    bool BeginVictory(std::string* completedKey = nullptr);
    VictoryReport FinishVictory();
    void ExtraLife();
    // Lives checked again after an extra life.
    bool LivesOutNow() const;

    // The ranking and result sentence for players already sorted.
    static std::string ResultText(const std::vector<Types::Player>& ranking, int winnerCount);
    // Shortest decimal form without trailing zeros: 100, 12.5, 2.33, -3.
    static std::string FormatNumber(double value);
    static std::string FormatNumber(float value);

  private:
    void ShowQuestion(AskResult& result);
    void ShowResult();
    bool LivesOut() const;
    ScoreReport UpdateHighScore(float score);
    float LeadingScore() const;
    bool IsAsked(const Types::Question& q);
    bool AllAsked();
    template <class T>
    void Shuffle(std::vector<T>& items);

    Store& store_;
    RandomSource random_;
    tovani::base::BestScore best_;
};

}  // namespace Orbet
