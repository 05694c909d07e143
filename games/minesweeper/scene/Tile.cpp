// A minesweeper tile and its explosion; see Tile.h.
#include "games/minesweeper/scene/Tile.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/minesweeper/scene/Board.h"
#include "kit/SoundManagerMS.h"

namespace minesweeper {

using tovani::SoundManagerMS;

void Tile::Awake() {
    // Awake settles the mine before anything else can ask for it; row, col and adjacentMine are
    // left as they are. A render set beforehand is kept, and only an empty one is looked up on the
    // same object.
    isVisited = false;
    isFlagged = false;
    isMine = MineField::DrawMine(engine::Random::Source());
    if (!render) render = GetComponent<engine::SpriteRenderer>();
}

void Tile::Start() {
    if (flag) flag->SetActive(isFlagged);
    if (burst) burst->SetActive(false);
    if (auto* hub = GameManagerMS::Instance()) hub->AddListener(EVENT_TYPE::EXPLODE, this);
}

void Tile::LoadSprite(int index) {
    if (!render) return;
    if (isMine) {
        // A mine ignores index. Hiding the flag here also undoes the flag that ShowState switched
        // on just before the call, so a flagged mine turns into a bare mine once the game is lost.
        render->sprite = mine;
        if (flag) flag->SetActive(false);
        return;
    }
    render->sprite = numbers[static_cast<size_t>(std::clamp(index, 0, 8))];
}

void Tile::ShowState(const MineField& field) {
    isVisited = field.IsVisited(row, col);
    isFlagged = field.IsFlagged(row, col);
    if (flag) flag->SetActive(isFlagged);
    // A lost field leaves the burst alone, because OnEvent switches it on and a redraw must not
    // cut it short.
    if (burst && !field.IsLost()) burst->SetActive(false);
    // Losing uncovers unvisited mines too, while an unvisited tile without a mine stays closed and
    // keeps its flag.
    if (isVisited || (isMine && field.IsLost())) {
        LoadSprite(adjacentMine);
    } else if (render && closed) {
        render->sprite = closed;
    }
}

Board* Tile::FindBoard() const {
    return gameObject()->GetComponentInParent<Board>();
}

void Tile::OnMouseUpAsButton() {
    GameManagerMS* hub = GameManagerMS::Instance();
    Board* board = FindBoard();
    if (!hub || !board) return;
    // The pause panel and the end panels cover the board; the flags are a
    // second guard for a release that slips past them.
    if (hub->IsGameOver || hub->IsPause) return;

    Announce(board->Tap(row, col, hub->IsFlagMode));
}

void Tile::Announce(const TapResult& result) {
    GameManagerMS* hub = GameManagerMS::Instance();
    if (!hub) return;
    SoundManagerMS* sound = SoundManagerMS::Instance();
    switch (result.outcome) {
        case TapOutcome::Lost:
            if (sound) sound->MakeGameOverSound();
            // EXPLODE goes out through the hub so that other mines burst as well, not just the
            // tapped one. GAMEOVER then carries false for a loss and true for a win.
            hub->PostNotification(EVENT_TYPE::EXPLODE, this);
            hub->PostNotification(EVENT_TYPE::GAMEOVER, this, false);
            break;
        case TapOutcome::Opened:
            if (sound) sound->MakeBingoSound();
            break;
        case TapOutcome::Won:
            if (sound) {
                sound->MakeBingoSound();
                sound->MakeGameClearSound();
            }
            hub->PostNotification(EVENT_TYPE::GAMEOVER, this, true);
            break;
        case TapOutcome::FlagChanged:
        case TapOutcome::Ignored:
            break;
    }
}

void Tile::OnEvent(EVENT_TYPE eventType, engine::Component*, const std::any&) {
    if (eventType == EVENT_TYPE::EXPLODE && isMine && burst) burst->SetActive(true);
}

void BurstPop::OnEnable() {
    elapsed_ = 0;
    playing_ = true;
    // The small scale is set at once, so the burst is not seen at its previous size before the
    // first Update.
    transform()->SetLocalScale({startScale, startScale, 1});
}

void BurstPop::Update() {
    if (!playing_) return;
    elapsed_ += engine::Time::unscaledDeltaTime();
    // A duration of zero or less jumps straight to the end instead of dividing by it.
    const float t = duration > 0 ? std::min(elapsed_ / duration, 1.f) : 1.f;
    // Swell quickly to the peak over the first 60%, then ease back to full size.
    constexpr float kSwell = 0.6f;
    float scale;
    if (t < kSwell) {
        const float u = t / kSwell;
        // With the default scales, t = 0.3 gives u = 0.5 and a scale of 0.25 + 0.95 * 0.75 =
        // 0.9625.
        scale = startScale + (peakScale - startScale) * (1 - (1 - u) * (1 - u));
    } else {
        const float u = (t - kSwell) / (1 - kSwell);
        // From the default peak, t = 0.8 gives u = 0.5 and a scale of 1.1; t = 1 lands on exactly
        // 1.
        scale = peakScale + (1 - peakScale) * u * u * (3 - 2 * u);
    }
    transform()->SetLocalScale({scale, scale, 1});
    if (t >= 1) playing_ = false;
}

}  // namespace minesweeper
