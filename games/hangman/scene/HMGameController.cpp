/*
 * Plays one hangman word for each load of the scene. Start draws a topic and a word, and
 * LateStart, run a moment later, builds the HangmanRound that masks the word with the letters the
 * keys have registered. CheckLetter lets the round judge a letter, copies its counts into the
 * public fields and goes on to SolvedWord or WrongLetter. Those two set the solved and failed
 * flags, which close AcceptsLetters and let Update reload the scene on a key. The win and loss
 * counters are stored, so they outlast the reload.
 */
#include "games/hangman/scene/HMGameController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/hangman/rules/HangmanContent.h"
#include "games/hangman/scene/HMLetterButton.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"
#include "kit/Stored.h"

namespace hangman {

using tovani::SoundManagerMS;
namespace kit = tovani::kit;

HMGameController* HMGameController::instance = nullptr;

namespace {
// Keys have all registered by then: they do so when their scene starts.
constexpr float kLateStartDelay = 0.01f;
// The delay lets the click of the losing letter sound before the game-over music starts.
constexpr float kGameOverSoundDelay = 0.2f;
// Past this many characters a phrase is shown one word per line.
constexpr size_t kOneLineLimit = 27;

// Scene references may be unset, so a null one is skipped.
void SetShown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void HMGameController::Awake() {
    if (instance && instance != this) {
        engine::Log::Warning("HMGameController: a second controller in the scene removes itself");
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void HMGameController::OnDestroy() {
    // Only the holder clears the pointer: when a duplicate is destroyed, the first controller
    // stays reachable.
    if (instance == this) instance = nullptr;
}

void HMGameController::OnApplicationQuit() {
    if (instance == this) instance = nullptr;
}

// The order matters: GetWord draws from the list RandomTopic fills, and LateStart masks the word
// GetWord chose. The board's x is noted here, before a shake can move it.
void HMGameController::Start() {
    gate_.Cover(tutorial);
    ShowScores();
    SetShown(NewGameStartArrow, false);
    if (UINextButton) UINextButton->SetInteractable(false);
    if (UISolutionText) UISolutionText->text.clear();
    if (UIResultText) UIResultText->text.clear();
    if (hangmanStates.size() < static_cast<size_t>(kMinPictures)) {
        engine::Log::Error("HMGameController: " + std::to_string(hangmanStates.size()) +
                           " gallows pictures, at least 2 are needed; the first wrong letter "
                           "loses");
    }
    SetShown(hangmanWin, false);
    for (size_t i = 0; i < hangmanStates.size(); ++i) SetShown(hangmanStates[i], i == 0);
    if (board) boardX_ = board->transform()->anchoredPosition.x;
    RandomTopic();
    GetWord();
    Invoke([this] { LateStart(); }, kLateStartDelay);
}

// The letters go to the round, which is built from this string in LateStart, so a key registering
// later would not count there. The key itself is kept so that a typed letter can find it.
void HMGameController::RegisterKey(HMLetterButton* key) {
    const char letter = key->Letter();
    if (letter == '\0') return;
    allKeyboardLetters.push_back(letter);
    keys_.push_back(key);
}

void HMGameController::RandomTopic() {
    // Topics without a playable word are left out, so a bad content entry can never be drawn.
    std::vector<int> playable;
    for (size_t i = 0; i < topics.size(); ++i) {
        const HMTopics* t = topics[i].get();
        if (!t) continue;
        const auto entries = SplitWords(t->words, t->splitCharacter);
        if (std::any_of(entries.begin(), entries.end(), PlayableEntry))
            playable.push_back(static_cast<int>(i));
    }
    // Index -1 marks the built-in word; the topic text keeps the colour it was built with.
    if (playable.empty()) {
        engine::Log::Error("HMGameController: no topic with a word; playing the built-in word");
        currentTopicIndex = -1;
        currentTopic = "PUZZLE";
        words = {"HANGMAN"};
        if (UITopicText) UITopicText->text = currentTopic;
        return;
    }
    currentTopicIndex =
        playable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(playable.size())))];
    const HMTopics& t = *topics[static_cast<size_t>(currentTopicIndex)];
    currentTopic = t.topic;
    // The cast to unsigned char is needed because toupper is undefined for a negative char.
    for (char& c : currentTopic) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    words.clear();
    for (const std::string& entry : SplitWords(t.words, t.splitCharacter))
        if (PlayableEntry(entry)) words.push_back(entry);
    if (UITopicText) {
        UITopicText->text = currentTopic;
        UITopicText->color = t.topicColor;
    }
}

void HMGameController::GetWord() {
    if (words.empty()) words = {"HANGMAN"};
    currentWord =
        words[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(words.size())))];
    // Upper-cased here as well as in the round, because the solution text shows this copy after a
    // loss.
    for (char& c : currentWord) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void HMGameController::LateStart() {
    lateStarted_ = true;
    // With no pictures the round still gets a count of 1, so the first wrong letter loses, as the
    // error in Start says.
    const int pictures = std::max(1, static_cast<int>(hangmanStates.size()));
    round_ = std::make_unique<HangmanRound>(currentWord, allKeyboardLetters, pictures);
    currentWordLength = CountLettersInWord();
    howManyLeft = currentWordLength;
    if (UILettersLeft) UILettersLeft->text = std::to_string(howManyLeft);
    if (currentWordLength == 0) {
        // Nothing to guess (a keyboard without the word's letters): count it as solved.
        engine::Log::Warning("HMGameController: \"" + currentWord + "\" has no letter on the keys");
        SolvedWord();
    }
}

int HMGameController::CountLettersInWord() {
    if (!round_) return 0;
    const int count = round_->CountLettersInWord();
    ShowWord();
    return count;
}

// A word of n hidden letters takes 2n - 1 characters, and three spaces part the words. Two
// 7-letter words make 13 + 3 + 13 = 29, past the limit of 27, so they go on two lines; "ICE CREAM"
// makes 5 + 3 + 9 = 17 and stays on one.
void HMGameController::ShowWord() {
    if (!UISolveText || !round_) return;
    std::string shown = round_->Shown();
    if (shown.size() > kOneLineLimit) {
        for (size_t p = shown.find("   "); p != std::string::npos; p = shown.find("   ", p + 1))
            shown.replace(p, 3, "\n");
    }
    UISolveText->text = shown;
}

bool HMGameController::AcceptsLetters() const {
    return round_ && !solved && !failed && gate_.Open();
}

// Returns whether the word has the letter. This method does not ask AcceptsLetters, so callers
// check that first.
bool HMGameController::CheckLetter(char letter) {
    if (!round_) return false;
    const LetterResult result = round_->CheckLetter(letter);
    lettersFound = round_->lettersFound();
    if (result.matched > 0) {
        howManyLeft = round_->howManyLeft();
        if (UILettersLeft) UILettersLeft->text = std::to_string(howManyLeft);
        kit::Play(&SoundManagerMS::MakeBingoSound);
        ShowWord();
        if (result.solved) SolvedWord();
        return true;
    }
    WrongLetter();
    return false;
}

void HMGameController::SolvedWord() {
    solved = true;
    if (hangmanWin) {
        // The rescued figure takes the place of the picture now shown, which is then hidden so the
        // two do not overlap. Without a win figure the current picture stays up.
        if (currentHangmanState < static_cast<int>(hangmanStates.size()) &&
            hangmanStates[static_cast<size_t>(currentHangmanState)]) {
            engine::GameObject* current =
                hangmanStates[static_cast<size_t>(currentHangmanState)].get();
            hangmanWin->transform()->anchoredPosition = current->transform()->anchoredPosition;
            current->SetActive(false);
        }
        hangmanWin->SetActive(true);
    }
    if (UINextButton) UINextButton->SetInteractable(true);
    // Add returns the count after this win, so the label needs no second read.
    const int wins = kit::StoredCounter(keys::kWinScore).Add();
    if (WinScore) WinScore->text = "WIN: " + std::to_string(wins);
    if (UIResultText) {
        UIResultText->text = "SOLVED!";
        UIResultText->color = winColor;
    }
    kit::Play(&SoundManagerMS::MakeGameClearSound);
    SetShown(NewGameStartArrow, true);
}

void HMGameController::WrongLetter() {
    if (failed || !round_) return;
    // The round has already counted the letter (CheckLetter found no match).
    if (round_->failed()) {
        failed = true;
        if (UINextButton) UINextButton->SetInteractable(true);
        if (UISolutionText) UISolutionText->text = currentWord;
        if (UIResultText) {
            UIResultText->text = "THE WORD WAS";
            UIResultText->color = loseColor;
        }
        const int losses = kit::StoredCounter(keys::kLoseScore).Add();
        if (LoseScore) LoseScore->text = "LOSS: " + std::to_string(losses);
        SetShown(NewGameStartArrow, true);
        Invoke([] { kit::Play(&SoundManagerMS::clearRoundGameOverMusic); }, kGameOverSoundDelay);
    }
    // Reached on a loss too, so the last picture appears and the board shakes along with the
    // result text.
    ShowState(round_->currentHangmanState());
    kit::Play(&SoundManagerMS::MakeClickSound);
    if (board) {
        // An unfinished shake is stopped first, or two routines would write the same x in each
        // frame.
        if (shake_) StopCoroutine(shake_);
        shake_ = StartCoroutine(Shake());
    }
}

engine::Routine HMGameController::Shake() {
    constexpr float kTime = 0.3f, kAmplitude = 14, kSpeed = 55;
    engine::Transform* t = board->transform();
    for (float e = 0; e < kTime; e += engine::Time::deltaTime()) {
        // A sine whose swing fades in a straight line to zero. Halfway, at e = 0.15, the reach is
        // 14 * 0.5 = 7 units. The offset is added to the resting x, not to the current one, so a
        // shake cut short leaves no drift.
        t->anchoredPosition.x = boardX_ + kAmplitude * (1 - e / kTime) * std::sin(e * kSpeed);
        co_await engine::NextFrame{};
    }
    // The last frame of the loop rarely lands on a zero offset, so the resting x is put back
    // exactly.
    t->anchoredPosition.x = boardX_;
}

void HMGameController::ShowState(int state) {
    if (state == currentHangmanState || hangmanStates.empty()) return;
    const size_t from = static_cast<size_t>(currentHangmanState);
    // Kept inside the list: with 8 pictures, a state of 9 would show picture 7.
    const size_t to =
        static_cast<size_t>(std::clamp(state, 0, static_cast<int>(hangmanStates.size()) - 1));
    if (from < hangmanStates.size() && hangmanStates[from]) {
        // The new picture takes over the old one's position, so a picture that was moved does not
        // jump.
        if (hangmanStates[to])
            hangmanStates[to]->transform()->anchoredPosition =
                hangmanStates[from]->transform()->anchoredPosition;
        hangmanStates[from]->SetActive(false);
    }
    SetShown(hangmanStates[to], true);
    currentHangmanState = static_cast<int>(to);
}

void HMGameController::ShowScores() {
    if (WinScore)
        WinScore->text = "WIN: " + std::to_string(kit::StoredCounter(keys::kWinScore).Read());
    if (LoseScore)
        LoseScore->text = "LOSS: " + std::to_string(kit::StoredCounter(keys::kLoseScore).Read());
}

// Goes through the key's own Click, so typing and pressing share one path. A key already used is
// not interactable and returns false, so retyping a wrong letter costs nothing.
bool HMGameController::CheckLetterKeyboard(char character) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    for (const auto& ref : keys_) {
        HMLetterButton* key = ref.get();
        if (!key || key->Letter() != upper) continue;
        auto* button = key->GetComponent<engine::Button>();
        if (!button || !button->IsInteractable() || !AcceptsLetters()) return false;
        key->Click();
        return true;
    }
    return false;
}

void HMGameController::Restart() {
    kit::Play(&SoundManagerMS::MakeClickSound);
    // Loading the active scene again builds a new controller, which draws a new word.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void HMGameController::Update() {
    // While the help panel is up this also holds back Return and Space, so closing the help cannot
    // skip a word.
    if (!lateStarted_ || !gate_.Open()) return;
    if (solved || failed) {
        if (engine::Input::GetKeyDown(engine::KeyCode::Return) ||
            engine::Input::GetKeyDown(engine::KeyCode::Space))
            Restart();
        return;
    }
    // Several letters may go down in one frame. If the first ends the word, AcceptsLetters turns
    // the others away.
    for (engine::KeyCode key : engine::Input::keysDownThisFrame()) {
        const int code = static_cast<int>(key);
        if (code >= static_cast<int>(engine::KeyCode::A) &&
            code <= static_cast<int>(engine::KeyCode::Z))
            CheckLetterKeyboard(
                static_cast<char>('A' + code - static_cast<int>(engine::KeyCode::A)));
    }
}

}  // namespace hangman
