/*
 * Runs the Memory scene: it sizes the grid, deals the cards, and turns taps and keys into moves of
 * the round. A turn passes through BeginFlip when it starts and tileFlipped when it ends; the
 * round judges the pair and checkTiles then plays out the result, ending in done() after the last
 * pair. The input gate holds back new turns while a pop-up, the level panel or the help is up.
 * Choosing a difficulty stores it and reloads the scene, and Start reads it back.
 */
#include "games/memory/scene/MemoryGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"
#include "games/memory/scene/MemoryKeys.h"
#include "games/memory/scene/MemoryPalette.h"
#include "games/memory/scene/MemoryTile.h"
#include "kit/BackToStartMenu.h"
#include "kit/LevelBestTimes.h"
#include "kit/PrefsStore.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"
#include "kit/Stored.h"

namespace memory {

using namespace engine;
using tovani::SoundManagerMS;
namespace kit = tovani::kit;

namespace {

// Entries follow the order of kBestTime, so the index given to Offer and Shown is the difficulty,
// 0 for easy up to 3 for expert.
const kit::LevelBestTimes kBests{keys::kBestTime};
using kit::ShowSeconds;

}  // namespace

void MemoryGame::Start() {
    rng_.Seed(static_cast<uint32_t>(Random::Range(0, 1 << 30)));
    gate_.Cover(PopUpRestartBG);
    gate_.Cover(startLevelUI);
    gate_.Cover(tutorial);
    ShowBestTimes();
    // The best-time slot has its own key, apart from the grid level read below. Clamping it to
    // 0..3 keeps it a valid index into the difficulty titles.
    bestTimeRecorderSwitch = kit::ReadClamped(keys::kLevelTypeScore, 0, kLevelCount - 1);
    if (useLevels && !levels.empty()) {
        const int stored = kit::StatsStore().GetInt(keys::kLevel, 0);
        const int i = ClampLevel(stored, static_cast<int>(levels.size()));
        if (i != stored)
            Log::Warning("[MemoryGame] stored level " + std::to_string(stored) +
                         " is out of range; using " + std::to_string(i));
        x = levels[i].x;
        y = levels[i].y;
        images = levels[i].images;
    }
    // Only logged: the deal still goes ahead and leaves the last grid place empty.
    if (x * y % 2 != 0) Log::Error("Odd number of tiles");
    // The best-time strip marks the difficulty being played.
    kit::LevelBestTimes::MarkPlayed(bestCaptions, bestTimeRecorderSwitch, palette::kCurrentLevel);
    if (levelLabel) {
        levelLabel->text = std::string(kit::kDifficultyTitles[bestTimeRecorderSwitch]) + " " +
                           std::to_string(x) + "\xC3\x97" + std::to_string(y);
    }

    // Square cards that fit the grid both ways, the grid centred.
    if (GameObject* g = grid.get(); g && x > 0 && y > 0) {
        const Vector2 area = g->transform()->size();
        // Example: a 3 by 4 grid in a 680 by 1000 area, spacing 16 and margin 12, gives (680 - 32
        // - 24) / 3 = 208 by width and (1000 - 48 - 24) / 4 = 232 by height. The smaller, 208,
        // fits both ways.
        const float byWidth = (area.x - (x - 1) * spacing - 2 * innerMargin) / x;
        const float byHeight = (area.y - (y - 1) * spacing - 2 * innerMargin) / y;
        cardSize_ = std::max(1.f, std::min(byWidth, byHeight));
        // Half the height left over by the block of cards. In the same example the block is 4 *
        // 208 + 3 * 16 = 880 high, so the margin is 60.
        topMargin_ =
            center ? std::floor(area.y * 0.5f - y * (cardSize_ + spacing) * 0.5f + spacing * 0.5f)
                   : innerMargin;
    }
    ShowPairsLeft();
    ShowSeconds(timerLabel.get(), "", 0);
    if (PopUPRestartMemory) PopUPRestartMemory->SetActive(false);
    if (PopUPSolvedMemory) PopUPSolvedMemory->SetActive(false);
    if (PopUpRestartBG) PopUpRestartBG->SetActive(false);
    if (startLevelUI) startLevelUI->SetActive(false);
    // Started last, because placing the cards needs the card size and top margin worked out above.
    StartCoroutine(loadGrid());
}

// Top left corner of a grid place, measured from the grid's top left, with y negative going down.
// x must be above zero, since it divides the index. With 208 cards in a 680 wide grid of 3
// columns, left is 12, so index 4 (column 1, row 1) lies at 12 + 224 = 236 across.
Vector2 MemoryGame::GridPosition(int index) const {
    const float width = grid ? grid->transform()->size().x : 0;
    const float left = (width - (x * cardSize_ + (x - 1) * spacing)) / 2;
    const int col = index % x, row = index / x;
    return {left + col * (cardSize_ + spacing), -(topMargin_ + row * (cardSize_ + spacing))};
}

Routine MemoryGame::loadGrid() {
    const int n = x * y;
    const MemoryDeal deal = Deal(x, y, static_cast<int>(images.size()), rng_);
    // An odd card count is no reason to stop here. On this early return the round stays empty,
    // which does not count as solved.
    if (deal.problem == MemoryDeal::Problem::NotEnoughPictures) {
        Log::Error("Not enough images");
        co_return;
    }
    round_ = MemoryRound(deal.cards);
    ShowPairsLeft();
    tiles_.clear();
    for (int i = 0; i < static_cast<int>(deal.cards.size()); ++i) {
        // Two steps lead to the picture: the card gives its pair, and the pair gives the picture
        // index.
        const int k = deal.cards[i];
        tiles_.push_back(
            MakeCard(grid.get(), i, k, images[deal.pictures[k]], cardSize_, GridPosition(i), this));
    }
    // Cards appear one by one in random order over `effectTime`.
    std::vector<int> order(tiles_.size());
    for (int i = 0; i < static_cast<int>(order.size()); ++i) order[i] = i;
    // Shuffles from the end, swapping each entry with one at or before it; i + 1 lets an entry
    // stay where it is.
    for (int i = static_cast<int>(order.size()) - 1; i > 0; --i)
        std::swap(order[i], order[rng_.Range(0, i + 1)]);
    // Twelve places over 1.2 seconds show a card every 0.1 seconds. An effectTime of zero shows
    // them all without waiting.
    const float step = n > 0 ? effectTime / n : 0;
    for (int i : order) {
        if (MemoryTile* t = tiles_[i].get()) t->gameObject()->SetActive(true);
        if (step > 0) co_await WaitForSeconds{step};
    }
}

// The gate is asked first because the round's BeginFlip already marks the card as turning. An
// accepted card also takes the cursor, so the arrow keys go on from the last card turned.
bool MemoryGame::BeginFlip(MemoryTile& tile) {
    if (!gate_.Open()) return false;
    if (!round_.BeginFlip(tile.gridIndex)) return false;
    cursor_ = tile.gridIndex;
    PlaceCursor();
    return true;
}

void MemoryGame::tileFlipped(MemoryTile& tile) {
    const RevealResult r = round_.RevealEnded(tile.gridIndex);
    // A first card that waits for its partner, or an ignored one, needs nothing more from the
    // scene.
    if (r.kind == RevealResult::Kind::Match || r.kind == RevealResult::Kind::Mismatch)
        StartCoroutine(checkTiles(r.first, r.second, r.solved));
}

Routine MemoryGame::checkTiles(int first, int second, bool solved) {
    MemoryTile* a =
        first >= 0 && first < static_cast<int>(tiles_.size()) ? tiles_[first].get() : nullptr;
    MemoryTile* b =
        second >= 0 && second < static_cast<int>(tiles_.size()) ? tiles_[second].get() : nullptr;
    // The round has already moved both cards on, so the state of the first tells the results
    // apart: Removing after a match, FaceDown after a mismatch.
    if (round_.state(first) == CardState::Removing) {
        ShowPairsLeft();
        kit::Play(&SoundManagerMS::MakeBingoSound);
        for (MemoryTile* t : {a, b})
            if (t && t->animator) t->animator->SetBool(kRemoveTile, true);
        // The cards could be destroyed during the wait, so they are held as Refs and tested again
        // afterwards.
        Ref<MemoryTile> ra = a, rb = b;
        co_await WaitForSeconds{1.0f};
        for (Ref<MemoryTile>* r : {&ra, &rb}) {
            if (MemoryTile* t = r->get()) {
                // The index is read before the object goes. Entries of tiles_ are not erased, so
                // the other cards keep their grid positions.
                round_.Removed(t->gridIndex);
                Destroy(t->gameObject());
            }
        }
    } else {
        // Different pictures: the mismatch sound, and both turn back at once.
        kit::Play(&SoundManagerMS::MakeGameOverSound);
        for (MemoryTile* t : {a, b})
            if (t && t->animator) t->animator->SetBool(kImageVisible, false);
    }
    if (solved) {
        kit::Play(&SoundManagerMS::MakeGameClearSound);
        co_await WaitForSeconds{0.5f};
        done();
    }
}

void MemoryGame::done() {
    round_.Stop();
    if (gameOverAnimator) gameOverAnimator->SetBool(kGameOver, true);
    const int d = bestTimeRecorderSwitch;
    // The time is offered before Shown is read below, so the best on the solved pop-up can include
    // this round.
    if (kBests.Offer(d, time())) ShowBestTimes();
    ShowSeconds(solvedTime.get(), "", time());
    ShowSeconds(solvedBest.get(), "", kBests.Shown(d));
    if (PopUPSolvedMemory) PopUPSolvedMemory->SetActive(true);
    if (PopUpRestartBG) PopUpRestartBG->SetActive(true);
    if (PopUPRestartMemory) PopUPRestartMemory->SetActive(false);
}

// Writes both keys together, so the next grid and the best-time slot agree.
void MemoryGame::NewGameAt(int difficulty) {
    kit::StatsStore().SetInt(keys::kLevel, difficulty);
    kit::StatsStore().SetInt(keys::kLevelTypeScore, difficulty);
    // The time scale outlasts the scene, so a pause left by the level panel is lifted before the
    // reload.
    if (pausedByPanel_) {
        Time::SetTimeScale(1);
        pausedByPanel_ = false;
    }
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void MemoryGame::RestartPopMenuMatch() {
    // A solved round keeps its own pop-up, and the level panel and this one are not shown
    // together.
    if (round_.solved() || (startLevelUI && startLevelUI->activeSelf())) return;
    round_.Stop();
    kit::Play(&SoundManagerMS::MakeClickSound);
    if (gameOverAnimator) gameOverAnimator->SetBool(kGameOver, true);
    if (PopUPRestartMemory) PopUPRestartMemory->SetActive(true);
    if (PopUpRestartBG) PopUpRestartBG->SetActive(true);
    if (PopUPSolvedMemory) PopUPSolvedMemory->SetActive(false);
}

void MemoryGame::CloseRestartPopMenuMatch() {
    kit::Play(&SoundManagerMS::MakeClickSound);
    if (gameOverAnimator) gameOverAnimator->SetBool(kGameOver, false);
    if (PopUPRestartMemory) PopUPRestartMemory->SetActive(false);
    if (PopUpRestartBG) PopUpRestartBG->SetActive(false);
    // Resume leaves the clock still if no card has been turned yet, so closing the pop-up cannot
    // start it early.
    round_.Resume();
}

void MemoryGame::openLevelUI() {
    if (PopUpRestartBG && PopUpRestartBG->activeSelf()) return;
    kit::Play(&SoundManagerMS::MakeClickSound);
    if (startLevelUI) startLevelUI->SetActive(true);
    // The round's clock is not stopped here; the zero time scale holds it, since Tick adds only
    // positive steps.
    Time::SetTimeScale(0);
    pausedByPanel_ = true;
}

// Closes the level panel and lets time run again. The current round goes on; a new one comes from
// NewGameAt.
void MemoryGame::startLevel() {
    kit::Play(&SoundManagerMS::MakeClickSound);
    if (startLevelUI) startLevelUI->SetActive(false);
    Time::SetTimeScale(1);
    pausedByPanel_ = false;
}

void MemoryGame::TileFlipSound() {
    kit::Play(&SoundManagerMS::MakeClickSound);
}

void MemoryGame::BackToMenu() {
    tovani::LoadStartMenu();
}

void MemoryGame::OnDestroy() {
    // Leaving with the level panel open must not leave the game clock frozen.
    if (pausedByPanel_) Time::SetTimeScale(1);
}

void MemoryGame::ShowBestTimes() {
    // Must keep the order of kBestTime, easy to expert.
    Text* const labels[] = {EasyBestTime.get(), MediumBestTime.get(), HardBestTime.get(),
                            ExpertBestTime.get()};
    kBests.Show(labels);
}

void MemoryGame::ShowPairsLeft() {
    if (!pairsLeftLabel) return;
    const std::string s = std::to_string(round_.pairsLeft());
    if (pairsLeftLabel->text != s) pairsLeftLabel->text = s;
}

void MemoryGame::MoveCursor(int dx, int dy) {
    const int count = static_cast<int>(tiles_.size());
    if (count == 0 || x <= 0) return;
    // Column and row are clamped apart, so the ring stops at an edge instead of wrapping to the
    // next row.
    const int col = std::clamp(cursor_ % x + dx, 0, x - 1);
    const int row = std::clamp(cursor_ / x + dy, 0, (count - 1) / x);
    // The last row can be short. With 8 cards in 3 columns, moving down from index 5 gives 2 * 3 +
    // 2 = 8, which is cut to 7.
    cursor_ = std::min(row * x + col, count - 1);
    PlaceCursor();
}

void MemoryGame::PlaceCursor() {
    if (!cursorRing_) return;  // shown once the keyboard is used
    const Vector2 p = GridPosition(cursor_);
    constexpr float kHalo = 14;
    // Shifted up and left by the halo and widened by twice that: a 208 card gets a 236 ring.
    cursorRing_->transform()->Anchor({0, 1}, p + Vector2{-kHalo, kHalo},
                                     {cardSize_ + 2 * kHalo, cardSize_ + 2 * kHalo});
    // Placed before the cards among the grid's children, so it is drawn behind them and only the
    // halo shows.
    cursorRing_->transform()->SetAsFirstSibling();
}

void MemoryGame::MakeCursor() {
    if (cursorRing_ || !grid) return;
    GameObject* ring = GameObject::CreateUI("cursor", grid.get());
    auto* img = ring->AddComponent<Image>();
    img->sprite = Sprite::Rounded(cardSize_ * 0.2f);
    img->color = palette::kCursor;
    // Keeps the ring from taking taps meant for the cards.
    img->raycastTarget = false;
    // Must be set before PlaceCursor, which does nothing without a ring.
    cursorRing_ = ring;
    PlaceCursor();
}

void MemoryGame::Update() {
    if (round_.clockRunning()) {
        round_.Tick(Time::deltaTime());
        Time::NextChangeAfter(Time::UntilNextStep(time(), 0.1, 0.05));  // shown to a tenth
    }
    // Comes before the gate check, so the timer label is refreshed even while the cards are
    // covered.
    ShowSeconds(timerLabel.get(), "", time());
    if (!gate_.Open()) return;
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::RightArrow) ||
        Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::DownArrow)) {
        if (!cursorRing_) {
            MakeCursor();
            return;  // the first arrow shows where the ring is
        }
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) MoveCursor(-1, 0);
    if (Input::GetKeyDown(KeyCode::RightArrow)) MoveCursor(1, 0);
    if (Input::GetKeyDown(KeyCode::UpArrow)) MoveCursor(0, -1);
    if (Input::GetKeyDown(KeyCode::DownArrow)) MoveCursor(0, 1);
    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return)) {
        // Works without a ring too: the cursor starts at 0, the first card. Cards not yet shown by
        // loadGrid are inactive and are skipped, as are removed ones.
        if (cursor_ >= 0 && cursor_ < static_cast<int>(tiles_.size()))
            if (MemoryTile* t = tiles_[cursor_].get(); t && t->gameObject()->activeSelf()) {
                TileFlipSound();
                t->flip();
            }
    }
}

}  // namespace memory
