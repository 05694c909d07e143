// The minesweeper's game screen; see GameUIMS.h.
#include "games/minesweeper/scene/GameUIMS.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "games/minesweeper/rules/PlayTime.h"
#include "kit/BackToStartMenu.h"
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

std::int64_t GameUIMS::Now() {
    return static_cast<std::int64_t>(
        std::llround(engine::Time::State().realtimeSinceStartup * 1000.0));
}

void GameUIMS::Start() {
    FlagModeOff();
    if (time) time->text = kZeroTime;
    if (timeGameOver) timeGameOver->text = kZeroTime;
    if (mineText) mineText->text = engine::fmt::Pad(board ? board->mineCount : 0, kMineTextDigits);
    Show(pausePanel, false);
    Show(gameOverPanel, false);
    clock_.Start();
    playTime = 0;
    if (auto* hub = GameManagerMS::Instance()) hub->AddListener(EVENT_TYPE::GAMEOVER, this);
}

void GameUIMS::Update() {
    auto* hub = GameManagerMS::Instance();
    if (!hub || hub->IsPause || hub->IsGameOver) return;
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

void GameUIMS::Restart() {
    auto* hub = GameManagerMS::Instance();
    if (!hub) return;
    hub->IsPause = false;
    hub->Restart();
}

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
    const bool* won = std::any_cast<bool>(&param);
    if (!won) {
        engine::Log::Warning("GameUIMS: GAMEOVER without a won/lost flag counts as lost");
    }
    // The clock stops where the last tap left it.
    playTime = clock_.ElapsedMs();
    clock_.Stop();
    if (won && *won) {
        if (auto best = NewBestTime(playTime, GameManagerMS::BestTime()))
            GameManagerMS::SetBestTime(*best);
        if (timeGameOver) timeGameOver->text = FormatPlayTime(playTime);
        UpdateBestTime();
        if (bestTimeLabel) bestTimeLabel->Show(GameManagerMS::BestTime());
        StartCoroutine(ShowWon());
    } else {
        StartCoroutine(ShowLost());
    }
}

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
