// The minesweeper's game screen; see GameUIMS.h.
#include "games/minesweeper/scene/GameUIMS.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "games/minesweeper/rules/PlayTime.h"
#include "kit/BackToStartMenu.h"
#include "kit/ResumeFile.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"

namespace minesweeper {

using tovani::SoundManagerMS;

namespace {

constexpr const char* kZeroTime = "00:00";
constexpr int kMineTextDigits = 2;

void Click() {
    tovani::kit::Play(&SoundManagerMS::MakeClickSound);
}

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

}  // namespace

// Rounds to the nearest millisecond: 12.3456 s since startup gives 12346.
std::int64_t GameUIMS::Now() {
    return static_cast<std::int64_t>(
        std::llround(engine::Time::State().realtimeSinceStartup * 1000.0));
}

// Relies on the hub and the board having started already: the hub has cleared IsGameOver, without
// which FlagModeOff would do nothing, and the board knows its mine count. A resumed game then
// replaces the fresh clock and count set here.
void GameUIMS::Start() {
    FlagModeOff();
    if (time) time->text = kZeroTime;
    if (timeGameOver) timeGameOver->text = kZeroTime;
    if (mineText) mineText->text = engine::fmt::Pad(board ? board->mineCount : 0, kMineTextDigits);
    Show(pausePanel, false);
    Show(gameOverPanel, false);
    clock_.Start();
    playTime = 0;
    auto* hub = GameManagerMS::Instance();
    if (hub) hub->AddListener(EVENT_TYPE::GAMEOVER, this);
    if (hub && LoadResume()) {
        // The saved board shows beneath the question; its clock waits.
        clock_.Pause();
        hub->IsPause = true;
        UpdateTime();
        if (mineText) mineText->text = engine::fmt::Pad(board->mineCount, kMineTextDigits);
        // The loaded board is what the file already holds, so it is marked as saved and Update
        // does not write it again.
        savedChanges_ = board->changes();
        // The panel's answer can come after this screen is gone, so the callbacks hold a Ref and
        // test it before use instead of capturing this.
        engine::Ref<GameUIMS> self = this;
        if (tovani::kit::ConfirmPanel* ask = confirmPanel.get())
            ask->Ask(
                "Continue?", "Your last game is still here.", "CONTINUE", "NEW GAME",
                [self] {
                    if (!self) return;
                    self->clock_.Resume();
                    if (auto* h = GameManagerMS::Instance()) h->IsPause = false;
                },
                [self] {
                    tovani::kit::ClearResume(tovani::kit::resume::kMinesweeper);
                    if (self) self->Restart();
                });
    }
}

namespace {
constexpr int kResumeVersion = 1;
// Far beyond any game a player sits through; a larger clock is damage.
constexpr int kMaxResumeMs = 100 * 3600 * 1000;
}  // namespace

// A single flag is enough to make a game worth keeping. An untouched board is not in progress, and
// neither is one that is won or lost.
bool GameUIMS::InProgress() const {
    const Board* b = board.get();
    if (!b || b->field().IsOver()) return false;
    const MineField& f = b->field();
    for (int i = 0; i < f.Rows(); ++i)
        for (int j = 0; j < f.Cols(); ++j)
            if (f.IsVisited(i, j) || f.IsFlagged(i, j)) return true;
    return false;
}

// Keeps the file and lastSaved_ in step: both hold the current game, or both are cleared when
// there is none to continue. OnDestroy depends on this, as it writes lastSaved_ without looking at
// the board.
void GameUIMS::SaveResume() const {
    if (!InProgress()) {
        lastSaved_ = nullptr;
        tovani::kit::ClearResume(tovani::kit::resume::kMinesweeper);
        return;
    }
    const MineField& f = board->field();
    const MineField::Saved s = f.Save();
    lastSaved_ =
        engine::Json{{"version", kResumeVersion}, {"rows", f.Rows()},       {"cols", f.Cols()},
                     {"ms", clock_.ElapsedMs()},  {"exploded", s.exploded}, {"mines", s.mines},
                     {"visited", s.visited},      {"flagged", s.flagged}};
    tovani::kit::WriteResume(tovani::kit::resume::kMinesweeper, lastSaved_);
}

// Reads and checks the whole save before touching the board or the clock, so a refused file leaves
// the new game as it was. Refused files are set aside, while a missing one simply returns false.
bool GameUIMS::LoadResume() {
    Board* b = board.get();
    if (!b) return false;
    auto saved = tovani::kit::ReadResume(tovani::kit::resume::kMinesweeper);
    if (!saved) return false;
    const int rows = b->boardWidth, cols = b->boardHeight;
    const size_t n = static_cast<size_t>(std::max(rows, 0) * std::max(cols, 0));
    int version = 0, r = 0, c = 0, ms = 0;
    MineField::Saved s;
    std::vector<int> mines, visited, flagged;
    // Equal lower and upper bounds demand an exact value: on a 9 x 9 board, rows must lie in 9 to
    // 9, so a save from another board size is refused.
    if (!tovani::kit::ReadInt(*saved, "version", kResumeVersion, kResumeVersion, version) ||
        !tovani::kit::ReadInt(*saved, "rows", rows, rows, r) ||
        !tovani::kit::ReadInt(*saved, "cols", cols, cols, c) ||
        !tovani::kit::ReadInt(*saved, "ms", 0, kMaxResumeMs, ms) ||
        !tovani::kit::ReadBool(*saved, "exploded", s.exploded)) {
        tovani::kit::SetResumeAside(tovani::kit::resume::kMinesweeper,
                                    "a field is missing or out of range");
        return false;
    }
    // Accepts only an array of exactly n booleans, 81 on a 9 x 9 board. On failure `out` may be
    // partly filled, which does no harm because the && chain below then never reaches Restore.
    auto bools = [&](const char* key, std::vector<bool>& out) {
        auto it = saved->find(key);
        if (it == saved->end() || !it->is_array() || it->size() != n) return false;
        for (const engine::Json& v : *it) {
            if (!v.is_boolean()) return false;
            out.push_back(v.get<bool>());
        }
        return true;
    };
    std::optional<MineField> field;
    if (bools("mines", s.mines) && bools("visited", s.visited) && bools("flagged", s.flagged))
        field = MineField::Restore(rows, cols, s);
    if (!field) {
        tovani::kit::SetResumeAside(tovani::kit::resume::kMinesweeper,
                                    "not a board that can be played");
        return false;
    }
    b->Continue(*field);
    // Sets the clock to the time already played; Start pauses it straight afterwards until the
    // player answers.
    clock_.StartAt(ms);
    playTime = clock_.ElapsedMs();
    return true;
}

void GameUIMS::OnDestroy() {
    // The clock ran on since the last move; the board may be gone already,
    // so the last save is written again with the time now.
    if (lastSaved_.is_object()) {
        // lastSaved_ is an object only while a game is worth resuming. After a finished or
        // restarted game it is null, so leaving the scene does not bring the deleted file back.
        lastSaved_["ms"] = clock_.ElapsedMs();
        tovani::kit::WriteResume(tovani::kit::resume::kMinesweeper, lastSaved_);
    }
}

bool GameUIMS::QuestionUp() const {
    const tovani::kit::ConfirmPanel* ask = confirmPanel.get();
    return ask && ask->IsUp();
}

// Unlike RedoMove this also runs when the game is over, because that is how a loss is taken back.
void GameUIMS::UndoMove() {
    auto* hub = GameManagerMS::Instance();
    Board* b = board.get();
    if (!hub || !b || hub->IsPause || QuestionUp()) return;
    // Has to be read before Undo, which may clear the loss.
    const bool wasLost = b->field().IsLost();
    if (!b->Undo()) return;
    Click();
    if (wasLost && !b->field().IsOver()) {
        // The loss is taken back: play on from where the clock stopped.
        if (result_) StopCoroutine(result_);
        Show(gameOverPanel, false);
        hub->IsGameOver = false;
        clock_.Continue();
    }
    // Saves at once, then marks the change as saved so that Update does not write the same board a
    // second time.
    SaveResume();
    savedChanges_ = b->changes();
}

void GameUIMS::RedoMove() {
    auto* hub = GameManagerMS::Instance();
    Board* b = board.get();
    if (!hub || !b || hub->IsPause || hub->IsGameOver || QuestionUp()) return;
    if (!b->Redo()) return;
    const MineField& f = b->field();
    if (f.IsOver()) {
        // The move that ended the game, made again, ends it again.
        TapResult again;
        // Board::Redo returns only whether it did something, so the outcome is rebuilt from the
        // field. It is announced through a tile, like the end of a tapped game; any tile will do,
        // and (0, 0) exists on every board that has tiles.
        again.outcome = f.IsWon() ? TapOutcome::Won : TapOutcome::Lost;
        if (Tile* any = b->TileAt(0, 0)) any->Announce(again);
    } else {
        Click();
    }
}

// Asks only when there is a game to lose; an untouched or finished board restarts directly. During
// the question the clock stands still and IsPause holds back undo, redo and the time display.
void GameUIMS::RequestNewGame() {
    if (QuestionUp()) return;
    auto* hub = GameManagerMS::Instance();
    if (!InProgress() || !hub) {
        Restart();
        return;
    }
    if (hub->IsPause) return;
    clock_.Pause();
    hub->IsPause = true;
    engine::Ref<GameUIMS> self = this;
    if (tovani::kit::ConfirmPanel* ask = confirmPanel.get())
        ask->Ask(
            "New game?", "This game will be lost.", "NEW GAME", "KEEP PLAYING",
            [self] {
                tovani::kit::ClearResume(tovani::kit::resume::kMinesweeper);
                if (self) self->Restart();
            },
            [self] {
                if (!self) return;
                self->clock_.Resume();
                if (auto* h = GameManagerMS::Instance()) h->IsPause = false;
            });
}

void GameUIMS::Update() {
    auto* hub = GameManagerMS::Instance();
    // Comes before the return below, so that the move that ends a game, or one made just before a
    // pause, still reaches the file. Comparing for inequality lets several changes in one frame
    // cost a single save.
    if (board && board->changes() != savedChanges_) {
        savedChanges_ = board->changes();
        SaveResume();
    }
    if (!hub || hub->IsPause || hub->IsGameOver) return;
    // At 83450 ms the text reads "01:23" and the next change is 0.55 s away.
    playTime = clock_.ElapsedMs();
    UpdateTime();
    // The clock shows whole seconds: the loop may rest until the next one.
    engine::Time::NextChangeAfter(engine::Time::UntilNextStep(playTime / 1000.0, 1.0));
}

void GameUIMS::UpdateTime() {
    if (time) time->text = FormatPlayTime(playTime);
}

void GameUIMS::UpdateBestTime() {
    if (bestTime) bestTime->text = FormatPlayTime(GameManagerMS::BestTime());
}

// Does nothing once the game is over, so the buttons and the hub's flag keep the state they had at
// the end.
void GameUIMS::FlagModeOn() {
    auto* hub = GameManagerMS::Instance();
    if (!hub || hub->IsGameOver) return;
    Click();
    Show(flagOn, true);
    Show(flagOff, false);
    hub->FlagModeOn();
}

void GameUIMS::FlagModeOff() {
    auto* hub = GameManagerMS::Instance();
    if (!hub || hub->IsGameOver) return;
    Click();
    Show(flagOff, true);
    Show(flagOn, false);
    hub->FlagModeOff();
}

void GameUIMS::Pause() {
    auto* hub = GameManagerMS::Instance();
    // Refusing a second pause keeps each clock_.Pause() here matched by one Resume().
    if (!hub || hub->IsPause || hub->IsGameOver) return;
    clock_.Pause();
    Show(pausePanel, true);
    Click();
    hub->IsPause = true;
}

void GameUIMS::Resume() {
    auto* hub = GameManagerMS::Instance();
    if (!hub || !hub->IsPause) return;
    clock_.Resume();
    Show(pausePanel, false);
    Click();
    hub->IsPause = false;
}

// The order matters: lastSaved_ must be empty before the scene is replaced, or OnDestroy would
// write the abandoned game back. Matching savedChanges_ keeps Update from saving it in the
// meantime. IsPause is cleared here because the hub's Restart resets only game over and flag mode.
void GameUIMS::Restart() {
    auto* hub = GameManagerMS::Instance();
    if (!hub) return;
    tovani::kit::ClearResume(tovani::kit::resume::kMinesweeper);
    lastSaved_ = nullptr;
    if (board) savedChanges_ = board->changes();
    hub->IsPause = false;
    hub->Restart();
}

// Leaves lastSaved_ alone, unlike Restart, so a game in progress is written once more by OnDestroy
// and can be continued later.
void GameUIMS::GoTop() {
    Click();
    if (auto* hub = GameManagerMS::Instance()) {
        hub->IsPause = false;
        hub->IsGameOver = false;
    }
    tovani::LoadStartMenu();
}

void GameUIMS::OnEvent(EVENT_TYPE eventType, engine::Component*, const std::any& param) {
    if (eventType != EVENT_TYPE::GAMEOVER) return;
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so a faulty event ends as a loss.
    const bool* won = std::any_cast<bool>(&param);
    if (!won) {
        engine::Log::Warning("GameUIMS: GAMEOVER without a won/lost flag counts as lost");
    }
    // The clock stops where the last tap left it.
    playTime = clock_.ElapsedMs();
    clock_.Stop();
    tovani::kit::ClearResume(tovani::kit::resume::kMinesweeper);
    // Without this, OnDestroy would save the finished game again.
    lastSaved_ = nullptr;
    // A game in which a mine went off counts as lost, even when the fatal
    // move was taken back and the board then cleared: it sets no best time.
    const bool exploded = board && board->field().HasExploded();
    if (won && *won) {
        // The offer comes before the two best-time texts are filled, since both read the stored
        // value and should show a new record at once.
        if (!exploded) GameManagerMS::OfferBestTime(playTime);
        if (timeGameOver) timeGameOver->text = FormatPlayTime(playTime);
        UpdateBestTime();
        if (bestTimeLabel) bestTimeLabel->Show(GameManagerMS::BestTime());
        // The handle is kept so that UndoMove can stop a result that has not been shown yet.
        result_ = StartCoroutine(ShowWon());
    } else {
        result_ = StartCoroutine(ShowLost());
    }
}

// The wait leaves the board in view before the panel covers it. Each of the two routines hides the
// other's panel, so a loss and a win are not shown together.
engine::Routine GameUIMS::ShowLost() {
    co_await engine::WaitForSeconds{kResultDelaySeconds};
    Show(gameClearPanel, false);
    tovani::kit::Play(&SoundManagerMS::clearRoundGameOverMusic);
    Show(gameOverPanel, true);
}

engine::Routine GameUIMS::ShowWon() {
    co_await engine::WaitForSeconds{kResultDelaySeconds};
    Show(gameClearPanel, true);
    Show(gameOverPanel, false);
}

}  // namespace minesweeper
