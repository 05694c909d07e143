/*
 * Runs a quiz from setup to result: calls change the public fields and report what happened, for
 * the caller to show. Init comes first, then BeginGame, ApplyOverrides and SetQuestionList; after
 * that Ask opens a question, and ChooseAnswer or Tick closes it. The flags askingQuestion,
 * timerRunning and isGameOver decide which calls still act. Points are earned in scoreCount at
 * once, while the shown score climbs after it in Tick. Asked marks, won categories and the high
 * score go through the store, so they reach beyond one game.
 */
#include "games/trivia/rules/QuizRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Rounding.h"
#include "base/ShortestNumber.h"

namespace Orbet {

using Types::Player;
using Types::Question;

std::string AskedKey(std::string_view questionText) {
    std::string key(kAskedKeyPrefix);
    key += questionText;
    return key;
}

// BeginVictory writes 1 under this key and IsCategoryWon looks for it, so both must build it here;
// "Music" gives "MusicCompleted". Another suffix would lose the wins already stored.
std::string CompletedKey(std::string_view categoryName) {
    return std::string(categoryName) + "Completed";
}

bool IsCategoryWon(const Store& store, std::string_view categoryName) {
    return store.GetInt(CompletedKey(categoryName), 0) == 1;
}

QuizRules::QuizRules(Store& store, RandomSource random, std::string highScoreKey)
    : store_(store), random_(std::move(random)), best_(store, std::move(highScoreKey)) {}

// defaultQuestionsPerGroup has to be set before SetNumberOfPlayers runs, because that call
// multiplies it. timeLeft is filled here only for a quiz-wide clock; otherwise ShowQuestion
// refills it per question.
bool QuizRules::Init() {
    highScore = best_.Read();
    globalTime = settings.globalTime;
    if (globalTime > 0) timeLeft = globalTime;
    defaultQuestionsPerGroup = settings.questionsPerGroup;
    questionsPerGroup = settings.questionsPerGroup;
    return SetNumberOfPlayers(static_cast<float>(settings.numberOfPlayers));
}

bool QuizRules::SetNumberOfPlayers(float value) {
    // Rounds halves to even, as the slider's value is rounded.
    numberOfPlayers = tovani::base::RoundHalfEvenToInt(value);
    // Multiplied from the default, not from the current value, so repeated calls do not compound:
    // 2 per group with 4 players gives 8, and a later change to 3 players gives 6.
    questionsPerGroup = defaultQuestionsPerGroup * numberOfPlayers;
    // Has to come before the clamp: without slots the upper bound would be 0, below the lower
    // bound of 1, which std::clamp does not allow.
    if (players.empty()) return false;
    // At least one player takes part, so turns always have someone to go to.
    numberOfPlayers = std::clamp(numberOfPlayers, 1, static_cast<int>(players.size()));
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        Player& p = players[static_cast<size_t>(i)];
        if (i < numberOfPlayers) {
            p.score = 0;
            p.scoreCount = 0;
            p.lives = settings.lives;
        } else {
            // Slots that sit out get two equal values, so score < scoreCount does not hold for
            // them and no count-up starts.
            p.score = -1;
            p.scoreCount = -1;
        }
    }
    currentPlayer = 0;
    return true;
}

void QuizRules::BeginGame() {
    isGameOver = false;
    askingQuestion = false;
    timerRunning = false;
    // firstQuestion counts from 1 and Ask steps forward before it looks, hence minus 2:
    // firstQuestion 1 gives -1, and the first Ask tries index 0.
    currentQuestion = settings.firstQuestion - 2;
    questionCount = 0;
    questionLimitCount = 0;
    mistakeCount = 0;
    // The result panel's "right answers / limit" is about one game: a wheel of
    // several games in one scene would otherwise show 28/10.
    correctAnswers = 0;
    wrongAnswers = 0;
    // Clamped against the list once the list is known (SetQuestionList): a
    // set still loading when the game begins plays to the same limit.
    questionLimit = std::max(settings.questionLimit, 0);
}

// An empty text or a zero leaves the question's own value. This has to run before SetQuestionList,
// which sorts by bonus. With quizBonus set, all questions share one bonus, so the sorted list is a
// single group.
void QuizRules::ApplyOverrides() {
    for (Question& q : questions) {
        if (!settings.quizFollowup.empty()) q.followup = settings.quizFollowup;
        if (!settings.quizFollowupImage.empty()) q.followupImage = settings.quizFollowupImage;
        if (!settings.quizFollowupSound.empty()) q.followupSound = settings.quizFollowupSound;
        if (settings.quizTime > 0) q.time = settings.quizTime;
        if (settings.quizBonus > 0) q.bonus = settings.quizBonus;
    }
}

template <class T>
void QuizRules::Shuffle(std::vector<T>& items) {
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        // Drawing from i to the end leaves the positions already settled alone; a draw outside the
        // list is dropped.
        const int j = random_(i, n);
        if (j != i && j >= 0 && j < n)
            std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
    }
}

void QuizRules::SetQuestionList() {
    if (settings.randomizeQuestions) Shuffle(questions);
    if (settings.sortQuestions) {
        // The sort is stable and follows the shuffle, so questions of equal bonus keep their
        // random order while the bonuses rise.
        std::stable_sort(questions.begin(), questions.end(),
                         [](const Question& a, const Question& b) { return a.bonus < b.bonus; });
    } else {
        // Unsorted bonuses form no groups to climb, so the whole list counts as one group and Ask
        // steps through it in order.
        questionsPerGroup = static_cast<int>(questions.size());
    }
    // A limit of 50 over 20 questions becomes 20. Zero means no limit.
    questionLimit = std::clamp(questionLimit, 0, static_cast<int>(questions.size()));
}

bool QuizRules::IsAsked(const Question& q) {
    return store_.GetInt(AskedKey(q.question), 0) == 1;
}

// Also true for an empty list, which is how Ask can return ResetPending without questions;
// AskAfterReset then returns Nothing.
bool QuizRules::AllAsked() {
    for (const Question& q : questions)
        if (!IsAsked(q)) return false;
    return true;
}

// Null before the first Ask and once the index has run past the end. The pointer goes into
// `questions`, so it must not be kept across a change to that list.
const Question* QuizRules::Current() const {
    if (currentQuestion < 0 || currentQuestion >= static_cast<int>(questions.size()))
        return nullptr;
    return &questions[static_cast<size_t>(currentQuestion)];
}

AskResult QuizRules::Ask() {
    AskResult result;
    if (isGameOver) return result;
    // The limit is reached: the game is won without showing (and marking as
    // asked) a question nobody would see under the victory panel.
    if (questionLimit > 0 && questionLimitCount >= questionLimit) {
        askingQuestion = false;
        result.outcome = AskOutcome::Victory;
        return result;
    }
    askingQuestion = true;
    const int n = static_cast<int>(questions.size());
    const bool dontRepeat = settings.dontRepeatQuestions;
    // Every pass moves forward by at least one position; running past the end
    // either returns or wraps round only while some question is still unasked,
    // so the loop ends.
    for (;;) {
        // questionCount rises only on correct answers, so a lost question brings the group no
        // nearer to completion.
        if (questionCount < questionsPerGroup) {
            ++currentQuestion;
            if (currentQuestion >= n) {
                if (!dontRepeat) {
                    askingQuestion = false;
                    result.outcome = AskOutcome::Victory;
                    return result;
                }
                if (AllAsked()) {
                    for (const Question& q : questions) store_.Delete(AskedKey(q.question));
                    askingQuestion = false;
                    result.outcome = AskOutcome::ResetPending;
                    return result;
                }
                // Questions skipped by earlier games are still waiting: go
                // round to them instead of forgetting what was asked.
                currentQuestion = -1;
                continue;
            }
        } else {
            // The group is complete: move on to the next higher bonus, or win
            // when there is none.
            const float groupBonus =
                Current() ? Current()->bonus : (n > 0 ? questions.back().bonus : 0.0f);
            // groupBonus is the question's own bonus, since the member `bonus` shrinks with wrong
            // tries. The scan relies on ascending order: with bonuses 100, 100, 100, 200 and index
            // 1 current, it passes index 2 and stops at 3.
            do {
                ++currentQuestion;
            } while (currentQuestion < n &&
                     questions[static_cast<size_t>(currentQuestion)].bonus <= groupBonus);
            questionCount = 0;
            result.newGroup = true;
            if (currentQuestion >= n) {
                askingQuestion = false;
                result.outcome = AskOutcome::Victory;
                return result;
            }
        }
        if (!dontRepeat || !IsAsked(questions[static_cast<size_t>(currentQuestion)])) break;
    }
    ShowQuestion(result);
    return result;
}

// Ask has left the index past the end and deleted the marks, so index 0 is shown directly.
// isGameOver is tested again because the game may have ended during the wait.
AskResult QuizRules::AskAfterReset() {
    AskResult result;
    if (isGameOver) return result;
    if (questions.empty()) {
        // Nothing to ask and nothing to win: the scene says so.
        askingQuestion = false;
        return result;
    }
    askingQuestion = true;
    currentQuestion = 0;
    ShowQuestion(result);
    return result;
}

void QuizRules::ShowQuestion(AskResult& result) {
    Question& q = questions[static_cast<size_t>(currentQuestion)];
    // Marked when shown, not when answered, so a lost or abandoned question also counts as asked
    // in later games.
    if (settings.dontRepeatQuestions) store_.SetInt(AskedKey(q.question), 1);
    if (globalTime <= 0) timeLeft = kQuestionSeconds;
    // Reorders the stored answers themselves, so a slot given to ChooseAnswer is a position in the
    // new order.
    if (settings.randomizeAnswers) Shuffle(q.answers);
    // One flag per answer: ChooseAnswer checks a slot against the answer count and then indexes
    // this list.
    triedSlots.assign(q.answers.size(), false);
    mistakeCount = 0;
    if (q.bonus < bonus) questionCount = 0;
    bonus = q.bonus;
    timerRunning = true;
    result.outcome = AskOutcome::Shown;
    // Counts questions shown, not answered: with a limit of 3, the fourth Ask returns Victory.
    if (!isGameOver && questionLimit > 0) ++questionLimitCount;
}

bool QuizRules::LivesOut() const {
    if (currentPlayer < 0 || currentPlayer >= static_cast<int>(players.size())) return false;
    const Player& p = players[static_cast<size_t>(currentPlayer)];
    return p.hasLivesBar && p.lives <= 0;
}

// Closes the question: ChooseAnswer ignores further choices and the clock stands still until the
// next question is shown.
void QuizRules::ShowResult() {
    mistakeCount = 0;
    askingQuestion = false;
    timerRunning = false;
}

ChooseResult QuizRules::ChooseAnswer(int slot) {
    ChooseResult r;
    const Question* q = Current();
    if (!askingQuestion || isGameOver || !q) return r;
    if (slot < 0 || slot >= static_cast<int>(q->answers.size())) return r;
    if (triedSlots[static_cast<size_t>(slot)]) return r;
    Player* player = currentPlayer >= 0 && currentPlayer < static_cast<int>(players.size())
                         ? &players[static_cast<size_t>(currentPlayer)]
                         : nullptr;
    if (q->answers[static_cast<size_t>(slot)].isCorrect) {
        ++correctAnswers;
        ++questionCount;
        // Pays what wrong tries have left: a bonus of 100 with bonusLoss 0.5 is worth 50 after one
        // mistake.
        if (player) player->scoreCount += bonus;
        if (globalTime > 0) {
            timeLeft += settings.timeBonus;
            // The total grows when a time bonus lifts the clock above it: 58 left of 60 plus 5
            // makes both 63.
            if (timeLeft > globalTime) globalTime = timeLeft;
        }
        ShowResult();
        r.outcome = ChooseOutcome::Correct;
        return r;
    }
    triedSlots[static_cast<size_t>(slot)] = true;
    bonus *= settings.bonusLoss;
    timeLeft -= settings.timeLoss;
    ++mistakeCount;
    // With maximumMistakes 2 the first wrong try leaves the question open and the second loses it;
    // with 1 the first already does.
    if (mistakeCount < settings.maximumMistakes) {
        if (settings.playInTurns && numberOfPlayers > 0) {
            currentPlayer = (currentPlayer + 1) % numberOfPlayers;
            r.turnPassed = true;
        }
        r.outcome = ChooseOutcome::WrongTryAgain;
        return r;
    }
    bonus = 0;
    // Only the player who made the last allowed mistake pays a life; earlier wrong tries cost
    // bonus and time.
    if (player) player->lives -= 1;
    r.livesRunOut = LivesOut();
    wrongAnswers += 1;
    ShowResult();
    r.outcome = ChooseOutcome::Lost;
    return r;
}

void QuizRules::NextTurn() {
    // The count can be zero when no slots are set up, and the modulo must not divide by it.
    if (settings.playInTurns && numberOfPlayers > 0)
        currentPlayer = (currentPlayer + 1) % numberOfPlayers;
}

TickResult QuizRules::Tick(float dt, bool hasTimerDisplay) {
    TickResult r;
    if (!isGameOver) {
        if (timerRunning && timeLeft > 0) timeLeft -= dt;
        // Without a timer display the clock still falls but ends nothing. Both branches below
        // clear timerRunning, so one expiry is reported once.
        if (hasTimerDisplay && timerRunning && timeLeft <= 0) {
            r.timeUp = true;
            if (globalTime <= 0) {
                if (currentPlayer >= 0 && currentPlayer < static_cast<int>(players.size()))
                    players[static_cast<size_t>(currentPlayer)].lives -= 1;
                r.livesRunOut = LivesOut();
                ShowResult();
            } else {
                r.globalTimeUp = true;
                timerRunning = false;
            }
        }
    }
    if (currentPlayer >= 0 && currentPlayer < static_cast<int>(players.size())) {
        Player& p = players[static_cast<size_t>(currentPlayer)];
        // Runs after game over too, so the count-up can finish, but only for the current player.
        if (p.score < p.scoreCount) {
            const float t = std::min(1.0f, 10.0f * dt);
            // Rounding up makes the climb arrive instead of creeping closer forever: with dt 0.05,
            // t is 0.5 and a rise from 0 to 100 shows 50, 75, 88, 94.
            p.score = std::ceil(p.score + (p.scoreCount - p.score) * t);
            r.scoreChanged = true;
            if (!isGameOver && settings.scoreToVictory > 0 && p.score >= settings.scoreToVictory)
                r.victoryByScore = true;
        }
    }
    return r;
}

void QuizRules::BeginGameOver() {
    isGameOver = true;
    askingQuestion = false;
    timerRunning = false;
}

float QuizRules::LeadingScore() const {
    float best = 0;
    bool any = false;
    for (int i = 0; i < numberOfPlayers && i < static_cast<int>(players.size()); ++i) {
        const float s = players[static_cast<size_t>(i)].score;
        // The first score is taken whatever its sign, so 0 is returned only for a real 0 or when
        // nobody takes part.
        if (!any || s > best) best = s;
        any = true;
    }
    return best;
}

ScoreReport QuizRules::UpdateHighScore(float score) {
    ScoreReport r;
    r.score = score;
    // Equalling the record is not a new one, and the store is offered a score only when it is
    // beaten.
    if (r.score > highScore) {
        highScore = r.score;
        best_.Offer(highScore);
        r.newHighScore = true;
    }
    r.highScore = highScore;
    return r;
}

ScoreReport QuizRules::FinishGameOver() {
    // With several players the game ends for all of them: the panel and the
    // stored best show the leader, not whoever lost the last life.
    return UpdateHighScore(LeadingScore());
}

bool QuizRules::BeginVictory(std::string* completedKey) {
    if (questions.empty()) return false;
    isGameOver = true;
    askingQuestion = false;
    timerRunning = false;
    if (!currentCategory.empty()) {
        const std::string key = CompletedKey(currentCategory);
        store_.SetInt(key, 1);
        if (completedKey) *completedKey = key;
        // Cleared so that a second call does not mark the category again; completedKey is then
        // left untouched.
        currentCategory.clear();
    }
    return true;
}

VictoryReport QuizRules::FinishVictory() {
    // A score still counting up when the game ends is settled first, so the
    // ranking and the stored best are what the players earned (rounded up as
    // the count-up shows it), not where the animation happened to be.
    for (int i = 0; i < numberOfPlayers && i < static_cast<int>(players.size()); ++i) {
        Player& p = players[static_cast<size_t>(i)];
        if (p.score < p.scoreCount) p.score = std::ceil(p.scoreCount);
    }
    VictoryReport r;
    const int taking = std::min(numberOfPlayers, static_cast<int>(players.size()));
    // Sorts copies, so `players` keeps its slot order and currentPlayer stays valid. Ties stay in
    // slot order.
    r.ranking.assign(players.begin(), players.begin() + std::max(taking, 0));
    std::stable_sort(r.ranking.begin(), r.ranking.end(),
                     [](const Player& a, const Player& b) { return a.score > b.score; });
    // SCORE, BEST and the stored best are the winner's.
    r.score = UpdateHighScore(r.ranking.empty() ? 0.0f : r.ranking.front().score);
    int winnerCount = 0;
    for (const Player& p : r.ranking) {
        // A tie at zero still counts towards the draw text, but no entry gets a winner icon.
        const bool winner = p.score == r.ranking.front().score;
        if (winner) ++winnerCount;
        r.winners.push_back(winner && p.score > 0);
    }
    if (!r.ranking.empty()) r.resultText = ResultText(r.ranking, winnerCount);
    r.progressText = std::to_string(correctAnswers) + "/" + std::to_string(questionLimit);
    return r;
}

// Reopens the game whatever the new count is; LivesOutNow tells whether one life was enough, since
// -1 only rises to 0.
void QuizRules::ExtraLife() {
    if (currentPlayer >= 0 && currentPlayer < static_cast<int>(players.size()))
        players[static_cast<size_t>(currentPlayer)].lives += 1;
    isGameOver = false;
}

bool QuizRules::LivesOutNow() const {
    return LivesOut();
}

std::string QuizRules::ResultText(const std::vector<Player>& ranking, int winnerCount) {
    if (ranking.empty() || winnerCount <= 0) return {};
    winnerCount = std::min(winnerCount, static_cast<int>(ranking.size()));
    const std::string points = FormatNumber(ranking.front().score);
    if (winnerCount == 1) return ranking.front().name + " wins with " + points + " points!";
    std::string text = "It's a draw between ";
    // Expects the winners at the front of the ranking and names them backwards: A, B, C reads "C,
    // B, and A".
    for (int i = winnerCount - 1; i >= 0; --i) {
        const std::string& name = ranking[static_cast<size_t>(i)].name;
        text += i > 0 ? name + ", " : "and " + name;
    }
    return text + ", each with " + points + " points!";
}

std::string QuizRules::FormatNumber(double value) {
    if (value == 0) value = 0;  // no "-0"
    // A whole score is shown with all its digits: "100000", never "1e+05",
    // which the shortest form picks for round numbers.
    constexpr double kLargestPlain = 1e15;
    // Below this bound a whole number has at most 15 digits, so it fits the buffer with its sign.
    if (std::isfinite(value) && std::fabs(value) < kLargestPlain && value == std::trunc(value)) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%.0f", value);
        return buf;
    }
    return tovani::base::ShortestNumber(value);
}

std::string QuizRules::FormatNumber(float value) {
    if (value == 0) value = 0;
    // Only whole values are widened. As a double, 2.33f is 2.3299999237060547, and those digits
    // would show.
    if (std::isfinite(value) && value == std::trunc(value))
        return FormatNumber(static_cast<double>(value));
    return tovani::base::ShortestNumber(value);
}

}  // namespace Orbet
