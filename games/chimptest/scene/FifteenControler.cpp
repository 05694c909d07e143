/*
 * Runs the trial loop on screen: it deals numbers onto tiles, lets the player study them, hides
 * them and judges the taps. Start restores the mode and counters from the stats store and hands
 * over to BeginMode, and Init then puts a deal on the board. MasterStartButton ends the study, and
 * CheckResult passes each tap to game_ and draws the outcome. Handlers mostly set flags and
 * remaining times, while Update counts them down and makes the delayed calls to EndStudy, Init and
 * ShowPanel. While gate_ is closed Update returns at once, so those countdowns stand still.
 */
#include "games/chimptest/scene/FifteenControler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Sprite.h"
#include "games/chimptest/scene/ChimpPalette.h"
#include "games/chimptest/scene/SoundManagerLumen.h"
#include "kit/BackToStartMenu.h"
#include "kit/KeyCursor.h"
#include "kit/MenuAnimation.h"
#include "kit/PrefKeys.h"
#include "kit/PrefsStore.h"
#include "kit/Sound.h"
#include "kit/SoundSetting.h"
#include "kit/Stored.h"

namespace chimp {

using namespace engine;
namespace kit = tovani::kit;

namespace {

// Skips null references and writes only on a real change, so callers may repeat it freely and
// leave fields unwired.
void SetActive(const Ref<GameObject>& g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (t && t->text != s) t->text = s;
}

// The cast drops the fraction instead of rounding, so 66.7 gives "66%".
std::string PercentText(float p) {
    return std::to_string(static_cast<int>(p)) + "%";
}

// Passes on whether the key exists as well as its value, so that a missing score can be told apart
// from a stored 0.
int ReadHighScore() {
    const tovani::base::Store& store = kit::StatsStore();
    return StoredHighScore(store.Has(keys::kHighScore), store.GetInt(keys::kHighScore));
}

void RunEntrance(GameObject* g) {
    if (!g) return;
    if (auto* anim = g->GetComponent<tovani::MenuAnimation>()) anim->RunAnimation();
}

}  // namespace

void FifteenControler::Start() {
    gate_.Cover(Ref<tovani::FirstLaunchTutorial>(helper.get()));
    rng_.Seed(static_cast<uint32_t>(Random::Range(0, 1 << 30)));
    StudyTime = kStudyTime;
    const int stored = kit::StatsStore().GetInt(keys::kIsLumenEasy, 0);
    // Only 0 and 1 are valid. Any other value is logged and falls through to Progressive on the
    // next statement, so a damaged entry still starts a game.
    if (stored != 0 && stored != 1)
        Log::Warning("[FifteenControler] stored mode " + std::to_string(stored) +
                     " is out of range; using the progressive mode");
    const Mode mode = stored == 1 ? Mode::Fixed : Mode::Progressive;
    const int attempts = kit::StoredCounter(keys::kAttempts).Read();
    // Attempts must be read first, because they are the upper limit given for the wins.
    const int wins = kit::StoredCounter(keys::kWins).ReadAtMost(attempts);
    game_ = ChimpGame(mode, ReadHighScore(), kit::StoredCounter(keys::kMultiply).Read(), attempts,
                      wins);
    ShowCounters();
    if (modeToggle) modeToggle->Select(mode == Mode::Fixed ? 1 : 0);
    BeginMode();
}

// Clears the flags and countdowns of the previous game before arranging the new one. Progressive
// deals at once through Init. Fixed only shows its start button, and started_ stays false until
// ClassicFirstStartButton calls Init.
void FifteenControler::BeginMode() {
    started_ = false;
    studyRunning_ = false;
    waitNextRunning_ = false;
    gameOverPanelLeft_ = 0;
    HidenAllButton();
    SetActive(gameOverPanel, false);
    SetActive(pausePanel, false);
    ArrangeForMode();
    if (game_.mode() == Mode::Progressive) {
        SetActive(ClassicStartButton, false);
        LoadData();
        Init();
    } else {
        SetActive(MasterStart, false);
        SetActive(ClassicStartButton, true);
        LoadData();
    }
}

void FifteenControler::ArrangeForMode() {
    const bool fixed = game_.mode() == Mode::Fixed;
    SetActive(easyScoreUI, !fixed);
    SetActive(classicScoreUI, fixed);
    SetActive(studyBarObject, fixed);
    if (studyBar) studyBar->fillAmount = 1;
}

void FifteenControler::LoadData() {
    ShowScores();
}

// The started_ test makes a second press harmless: without it, another press would deal again over
// the running trial.
void FifteenControler::ClassicFirstStartButton() {
    if (started_ || !gate_.Open()) return;
    kit::Play(&SoundManagerLumen::PlaySoundClick);
    SetActive(ClassicStartButton, false);
    LoadData();
    Init();
}

// Deals the next trial and fills the tiles from it. Entry i of deal.numbers and entry i of
// deal.cells describe the same tile, and that index is also what CheckResult expects as tileIndex.
void FifteenControler::Init() {
    started_ = true;
    SetActive(gameOverPanel, false);
    SetActive(pausePanel, false);
    const Deal& deal = game_.DealNext(rng_);
    Common::currentValue = 1;
    const bool progressive = game_.mode() == Mode::Progressive;
    for (std::size_t i = 0; i < listButton.size(); ++i) {
        NumberTile& tile = listButton[i];
        if (i < deal.numbers.size()) {
            InitButton(tile, deal.numbers[i]);
            SetLocation(tile, deal.cells[i]);
            SetActive(tile.object, true);
            if (progressive) RunEntrance(tile.object.get());
        } else {
            // Tiles beyond the deal are hidden and lose their number name. With four numbers
            // dealt, indexes 0 to 3 are used and index 4 becomes "Unused5".
            SetActive(tile.object, false);
            if (tile.object) tile.object->name = "Unused" + std::to_string(i + 1);
        }
    }
    // InitButton drew each number as shown, so this pass brings the tiles in line with what game_
    // says is visible.
    ShowTiles();
    WaitToStart();
}

// Progressive gives the player unlimited study time and waits for MasterStart. Fixed hides that
// button and starts a countdown of StudyTime seconds, which Update runs down to EndStudy.
void FifteenControler::WaitToStart() {
    ArrangeForMode();
    if (game_.mode() == Mode::Progressive) {
        SetActive(MasterStart, true);
        studyRunning_ = false;
    } else {
        SetActive(MasterStart, false);
        studyRunning_ = true;
        studyLeft_ = StudyTime;
    }
}

// Ends the timed study of the fixed mode. The attempt is counted and stored before tapping begins,
// so leaving in the middle of a trial still counts as an attempt.
void FifteenControler::EndStudy() {
    studyRunning_ = false;
    game_.CountAttempt();
    kit::StoredCounter(keys::kAttempts).Write(game_.attempts());
    ShowCounters();
    MasterStartButton();
    if (studyBar) studyBar->fillAmount = 1;
}

// Moves from studying to tapping, for the button, the keys and EndStudy alike. Outside the study
// stage it does nothing. ShowTiles must come after StartTapping, because it asks game_ which
// numbers are still shown.
void FifteenControler::MasterStartButton() {
    if (!game_.studying() || !gate_.Open()) return;
    if (game_.mode() == Mode::Progressive && studyRunning_) return;
    SetActive(MasterStart, false);
    game_.StartTapping();
    ShowTiles();
}

// Takes an index into the current deal, not the number on the tile, and looks the number up
// itself. Returns true only for a tap that was right; ignored and wrong taps both return false.
bool FifteenControler::CheckResult(int tileIndex) {
    if (!gate_.Open() || tileIndex < 0 ||
        tileIndex >= static_cast<int>(game_.deal().numbers.size()))
        return false;
    const int number = game_.deal().numbers[static_cast<std::size_t>(tileIndex)];
    const TapOutcome out = game_.Tap(number);
    switch (out.result) {
        case TapResult::Ignored:
            return false;
        case TapResult::Correct:
            kit::Play(&SoundManagerLumen::PlaySoundClick);
            // Keeps the shared next number equal to the game's own after every correct tap.
            Common::currentValue = game_.currentValue();
            Visible(listButton[static_cast<std::size_t>(tileIndex)], number, true);
            return true;
        // Saves only what the outcome flags as changed, then redraws. The next deal does not
        // happen here: the flag and the time set below let Update call Init once the wait has run
        // out, so the player sees the solved board first.
        case TapResult::TrialWon: {
            kit::Play(&SoundManagerLumen::PlaySoundFinish);
            Common::currentValue = 1;
            if (out.bestRaised) kit::StoredBest(keys::kHighScore, false).Offer(game_.highScore());
            if (out.bestMultiplyRaised)
                kit::StoredBest(keys::kMultiply, false).Offer(game_.highMultiply());
            if (out.winCounted) {
                kit::StoredCounter(keys::kWins).Write(game_.wins());
                StoreAverage();
            }
            ShowTiles();
            ShowScores();
            ShowCounters();
            if (timeBar) timeBar->fillAmount = 1;
            waitNextRunning_ = true;
            waitNextLeft_ = time;
            return true;
        }
        case TapResult::Wrong:
            kit::Play(&SoundManagerLumen::PlaySoundFail);
            GameOver(false);
            return false;
    }
    return false;
}

// Common end for a wrong tap and for a clock that ran out; timeOut only selects the note. The
// texts are filled in now, while the panel itself is opened later by Update.
void FifteenControler::GameOver(bool timeOut) {
    ShowTiles();
    if (game_.mode() == Mode::Fixed) StoreAverage();
    ShowCounters();
    if (timeBar) timeBar->fillAmount = 1;
    SetText(gameOverNote, timeOut ? "Time is up." : "That was not the next number.");
    SetText(gameOverScore, std::to_string(game_.score()));
    SetText(gameOverBest, std::to_string(game_.highScore()));
    // The panel comes up after a moment, so the player first sees where the
    // numbers were.
    gameOverPanelLeft_ = gameOverPanelDelay;
}

void FifteenControler::StoreAverage() {
    kit::StatsStore().SetFloat(keys::kAverage, game_.percentage());
}

// The entrance runs on the child named "Card". A panel without that child, or a card without a
// MenuAnimation, simply appears.
void FifteenControler::ShowPanel(GameObject* panel) {
    if (!panel) return;
    panel->SetActive(true);
    if (GameObject* card = GameObject::Find(panel->Path() + "/Card")) RunEntrance(card);
}

// Works only while the trial clock runs, so neither the study stage nor the wait between trials
// can be paused.
void FifteenControler::Pause_Click() {
    if (!game_.timerRunning() || game_.paused() || !gate_.Open()) return;
    game_.Pause();
    if (pauseIcon) pauseIcon->sprite = Sprite::MakeIcon("play");
    ShowPanel(pausePanel.get());
}

void FifteenControler::Play_Click() {
    if (!game_.paused()) return;
    game_.Resume();
    if (pauseIcon) pauseIcon->sprite = Sprite::MakeIcon("pause");
    SetActive(pausePanel, false);
}

// Starts a fresh game in the current mode from any stage. Pending countdowns are cancelled before
// Init; a leftover wait would otherwise make Update deal a second time over the new board.
void FifteenControler::Replay_Click() {
    if (!gate_.Open()) return;
    if (!started_) {  // the fixed mode before its first start
        ClassicFirstStartButton();
        return;
    }
    kit::Play(&SoundManagerLumen::PlaySoundClick);
    SetActive(gameOverPanel, false);
    SetActive(pausePanel, false);
    gameOverPanelLeft_ = 0;
    if (pauseIcon) pauseIcon->sprite = Sprite::MakeIcon("pause");
    // Must precede ShowScores and Init, which draw from and deal out of the state it resets.
    game_.Replay();
    Common::currentValue = 1;
    waitNextRunning_ = false;
    studyRunning_ = false;
    HidenAllButton();
    if (timeBar) timeBar->fillAmount = 1;
    ShowScores();
    Init();
}

void FifteenControler::Sound_Click() {
    // The shared setting is written too, so the sound pair (which follows it
    // every frame) agrees with the change instead of undoing it.
    const bool on = !SoundManagerLumen::SoundIsOn();
    if (on)
        SoundManagerLumen::SetSoundOn();
    else
        SoundManagerLumen::SetSoundOff();
    kit::WriteSoundSetting(on);
}

void FifteenControler::showHelperScreenBtn() {
    if (helper) helper->Open();
}

void FifteenControler::closeHelperScreenBTN() {
    if (helper) helper->Close();
}

// Stores 1 for Fixed and 0 for Progressive, the same coding Start reads back.
void FifteenControler::Toggle_Difficulty(bool on) {
    kit::StatsStore().SetInt(keys::kIsLumenEasy, on ? 1 : 0);
    game_.SetMode(on ? Mode::Fixed : Mode::Progressive);
    if (modeToggle) modeToggle->Select(on ? 1 : 0);
    // Before the numbers hide (or after the end) the screen follows at once
    // with a fresh game in the new mode; a trial being tapped finishes in
    // its arrangement and the next trial follows the new mode.
    if (!started_ || game_.studying() || game_.gameOver()) {
        game_.Replay();
        Common::currentValue = 1;
        if (timeBar) timeBar->fillAmount = 1;
        BeginMode();
    }
    // Needed even when the trial goes on, because the score tiles take their colours from the mode
    // that was just set.
    ShowScores();
}

void FifteenControler::BackToMenu() {
    tovani::LoadStartMenu();
}

// Handles keys first, then the countdowns, then the bars. Input comes first so that a key that
// starts, pauses or replays a game takes effect in the same frame.
void FifteenControler::Update() {
    if (!gate_.Open()) return;  // the trial rests while the help is up
    if (Input::GetKeyDown(KeyCode::P)) {
        if (game_.paused())
            Play_Click();
        else
            Pause_Click();
    }
    if (Input::GetKeyDown(KeyCode::R) && (game_.gameOver() || game_.paused())) Replay_Click();
    // A press that the key cursor has already used is skipped, so one key does not trigger two
    // actions. The chain below picks the single action that fits the current stage.
    if ((Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return)) &&
        !tovani::kit::KeyTakenThisFrame()) {
        if (!started_)
            ClassicFirstStartButton();
        else if (game_.gameOver())
            Replay_Click();
        else if (game_.paused())
            Play_Click();
        else if (MasterStart && MasterStart->activeSelf())
            MasterStartButton();
    }

    // The clock is read only while something counts down, so a board that
    // waits for the player lets the screen rest.
    const bool counting =
        studyRunning_ || waitNextRunning_ || gameOverPanelLeft_ > 0 || game_.timerRunning();
    const float dt = counting ? Time::deltaTime() : 0.f;
    if (studyRunning_) {
        studyLeft_ -= dt;
        // The last step usually goes past zero, so the fill is clamped: 0.01 s left minus a 0.02 s
        // frame gives 0 instead of a negative fill.
        if (studyBar) studyBar->fillAmount = std::max(0.f, studyLeft_ / StudyTime);
        if (studyLeft_ <= 0) EndStudy();
    }
    if (waitNextRunning_) {
        waitNextLeft_ -= dt;
        if (waitNextLeft_ <= 0) {
            // Cleared before Init so that the wait fires once per won trial.
            waitNextRunning_ = false;
            HidenAllButton();
            Init();
        }
    }
    // True means the time has run out. GameOver then sets the panel delay, and the block below
    // already takes this frame's dt off it.
    if (game_.Tick(dt)) GameOver(true);
    if (gameOverPanelLeft_ > 0) {
        gameOverPanelLeft_ -= dt;
        // The gameOver test keeps the panel away if a new game has begun in the meantime.
        if (gameOverPanelLeft_ <= 0 && game_.gameOver()) ShowPanel(gameOverPanel.get());
    }
    if (timeBar && game_.timerRunning()) timeBar->fillAmount = game_.timeFill();
    // The fixed mode's score tiles are white with black text at all times.
    if (game_.mode() == Mode::Fixed) {
        for (NumberTile* t : {&ButtonScore, &ButtonHighScore}) {
            if (t->face && t->face->color != palette::kWhite) t->face->color = palette::kWhite;
            if (t->label && t->label->color != palette::kBlack) t->label->color = palette::kBlack;
        }
    }
}

// Names the tile after its number, so the object can be found by the number it holds.
void FifteenControler::InitButton(NumberTile& tile, int number) {
    if (tile.object) tile.object->name = "Number" + std::to_string(number);
    SetText(tile.label, std::to_string(number));
    Visible(tile, number, true);
}

// Converts grid units to canvas units: with the default tileScale of 2, a cell at x = 30 lands at
// 60.
void FifteenControler::SetLocation(NumberTile& tile, int cell) {
    if (!tile.object) return;
    const LocalPos p = CellPosition(cell);
    tile.object->transform()->anchoredPosition = {p.x * tileScale, p.y * tileScale};
}

// A hidden number is drawn in the colour of its own tile face, so the digits vanish while the tile
// stays in place and can be tapped. Fixed uses white on white for this, Progressive the tile
// colour from the palette.
void FifteenControler::Visible(NumberTile& tile, int number, bool shown) {
    const palette::TileColors colors = palette::ForNumber(number);
    const bool fixed = game_.mode() == Mode::Fixed;
    const Color face = fixed ? palette::kWhite : colors.tile;
    const Color text =
        fixed ? (shown ? palette::kBlack : palette::kWhite) : (shown ? colors.text : colors.tile);
    if (tile.face) tile.face->color = face;
    if (tile.label) tile.label->color = text;
}

// Redraws every dealt tile from game_.NumberShown, and so has to be called after each change of
// stage. The double bound guards against a deal larger than the tile list.
void FifteenControler::ShowTiles() {
    const Deal& deal = game_.deal();
    for (std::size_t i = 0; i < deal.numbers.size() && i < listButton.size(); ++i)
        Visible(listButton[i], deal.numbers[i], game_.NumberShown(deal.numbers[i]));
}

void FifteenControler::VisibleAllButton() {
    const Deal& deal = game_.deal();
    for (std::size_t i = 0; i < deal.numbers.size() && i < listButton.size(); ++i)
        Visible(listButton[i], deal.numbers[i], true);
}

void FifteenControler::HidenAllButton() {
    // A hidden tile gives up its number's name, so the name always finds the
    // tile on the board.
    for (std::size_t i = 0; i < listButton.size(); ++i) {
        NumberTile& tile = listButton[i];
        SetActive(tile.object, false);
        if (tile.object) tile.object->name = "Unused" + std::to_string(i + 1);
    }
}

// Colours a score as if it were a number tile of that value, except in Fixed, where it is black on
// white.
void FifteenControler::DrawScoreTile(NumberTile& tile, int value) {
    SetText(tile.label, std::to_string(value));
    const palette::TileColors colors = palette::ForNumber(value);
    const bool fixed = game_.mode() == Mode::Fixed;
    if (tile.face) tile.face->color = fixed ? palette::kWhite : colors.tile;
    if (tile.label) tile.label->color = fixed ? palette::kBlack : colors.text;
}

// A multiplier of 0 leaves its label empty; 3 is shown as "x3".
void FifteenControler::ShowScores() {
    DrawScoreTile(ButtonScore, game_.score());
    DrawScoreTile(ButtonHighScore, game_.highScore());
    SetText(multiplyText,
            game_.scoreMultiply() > 0 ? "x" + std::to_string(game_.scoreMultiply()) : "");
    SetText(highMultiplyText,
            game_.highMultiply() > 0 ? "x" + std::to_string(game_.highMultiply()) : "");
}

void FifteenControler::ShowCounters() {
    SetText(attemptsText, std::to_string(game_.attempts()));
    SetText(winsText, std::to_string(game_.wins()));
    SetText(averageText, PercentText(game_.percentage()));
}

}  // namespace chimp
