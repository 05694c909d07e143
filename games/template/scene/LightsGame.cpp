/*
 * Turns clicks and keys into presses on the board and redraws the scene from it. OnLampPressed
 * serves both inputs: a click brings the lamp's index, and Update passes the index of the cursor's
 * cell. Accepted presses, cursor moves and restarts end in Show, which rebuilds the view from
 * board_ instead of patching it. The gate holds back presses while a covering panel is up, so
 * hiding that panel is enough to resume play.
 */
#include "games/template/scene/LightsGame.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "games/template/scene/LightsKeys.h"
#include "games/template/scene/LightsPalette.h"
#include "kit/BackToStartMenu.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"
#include "kit/Stored.h"

namespace lights {

using namespace engine;
using tovani::SoundManagerMS;
namespace kit = tovani::kit;

namespace {
kit::StoredBest BestMoves() {
    return kit::StoredBest(keys::kBestMoves, /*lowerIsBetter=*/true);
}
}  // namespace

void LightsGame::Start() {
    // Seeded from the engine, so a run with --seed repeats.
    rng_.Seed(static_cast<uint32_t>(Random::Range(0, 1 << 30)));
    gate_.Cover(winPanel);
    gate_.Cover(pausePanel);
    gate_.Cover(tutorial);
    // Comes last because Scramble draws from the generator seeded above.
    RestartGame();
}

void LightsGame::OnLampPressed(int index) {
    if (!gate_.Open()) return;
    cursor_ = GridCell::FromIndex(index, board_.size());
    if (!board_.Press(cursor_)) return;
    kit::Play(&SoundManagerMS::MakeClickSound);
    if (board_.IsSolved()) {
        kit::StoredCounter(keys::kSolved).Add();
        // Press has already counted the winning move, so moves() is the final figure here, for the
        // stored best as well as the panel.
        BestMoves().Offer(board_.moves());
        kit::Play(&SoundManagerMS::MakeGameClearSound);
        if (winMoves) winMoves->text = std::to_string(board_.moves());
        if (winPanel) winPanel->SetActive(true);
    }
    Show();
}

void LightsGame::RestartGame() {
    board_ = LightsBoard(size);
    board_.Scramble(rng_, scramblePresses);
    if (winPanel) winPanel->SetActive(false);
    if (pausePanel) pausePanel->SetActive(false);
    Show();
}

void LightsGame::OpenPauseDialog() {
    if (!gate_.Open()) return;
    kit::Play(&SoundManagerMS::MakeClickSound);
    if (pausePanel) pausePanel->SetActive(true);
}

void LightsGame::ClosePauseDialog() {
    kit::Play(&SoundManagerMS::MakeClickSound);
    if (pausePanel) pausePanel->SetActive(false);
}

void LightsGame::BackToMenu() {
    tovani::LoadStartMenu();
}

void LightsGame::MoveCursor(int dr, int dc) {
    const GridCell next = cursor_ + GridCell{dr, dc};
    if (next.Inside(board_.size(), board_.size())) cursor_ = next;
    Show();
}

void LightsGame::Update() {
    // Tested before the gate so that R also works from the win panel, which closes the gate; the
    // pause panel is excluded by hand.
    if (Input::GetKeyDown(KeyCode::R) && !(pausePanel && pausePanel->activeSelf())) RestartGame();
    if (!gate_.Open()) return;
    if (Input::GetKeyDown(KeyCode::UpArrow)) MoveCursor(-1, 0);
    if (Input::GetKeyDown(KeyCode::DownArrow)) MoveCursor(1, 0);
    if (Input::GetKeyDown(KeyCode::LeftArrow)) MoveCursor(0, -1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) MoveCursor(0, 1);
    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return))
        OnLampPressed(cursor_.Index(board_.size()));
}

void LightsGame::Show() {
    for (int i = 0; i < static_cast<int>(lamps.size()); ++i) {
        if (Image* lamp = lamps[i].get())
            lamp->color = board_.IsOn(GridCell::FromIndex(i, board_.size())) ? palette::kLampOn
                                                                             : palette::kLampOff;
    }
    // The cursor is shown by making it a child of the lamp it marks. The index is checked first
    // because the lamp list is filled separately from the board.
    if (cursor && cursor_.Index(board_.size()) < static_cast<int>(lamps.size())) {
        if (Image* lamp = lamps[cursor_.Index(board_.size())].get())
            cursor->transform()->SetParent(lamp->transform(), false);
    }
    if (movesText) movesText->text = std::to_string(board_.moves());
    if (bestText) {
        const kit::StoredBest best = BestMoves();
        bestText->text = best.Has() ? std::to_string(best.Read()) : "-";
    }
}

}  // namespace lights
