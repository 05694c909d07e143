// The well of falling 2048 in the scene; see GameBroadManager2048.h.
#include "games/2048falling/scene/GameBroadManager2048.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/2048falling/scene/GameManager2048.h"
#include "games/2048falling/scene/ScoreManager2048.h"
#include "games/2048falling/scene/SoundManager2048.h"

namespace _2048FALLING {

using namespace engine;

// Runs the rules' well on game time and shows its state in the scene's tiles. NewGame builds a
// fresh well, connects it to the score, game and sound managers through callbacks, sorts the cells
// and paints. Update then ticks the well and repaints only when its version has changed, while
// LateUpdate keeps the frame on the falling tile. If the cells cannot be sorted, ready_ stays
// false and neither update does anything.
void GameBroadManager2048::Start() {
    NewGame();
}

// Collects inactive cells too and requires the exact count; otherwise AllTiles is left as it was
// and false is returned. Natural order puts "Cell2" before "Cell10", so the seventh cell, k = 6,
// lands in row 1, column 1.
bool GameBroadManager2048::SortCells() {
    std::vector<Tile2048*> cells;
    if (cellsRoot) cells = cellsRoot->GetComponentsInChildren<Tile2048>(true);
    if (cells.size() != static_cast<size_t>(maxRow * maxCol)) {
        Log::Error("GameBroadManager2048: the well needs " + std::to_string(maxRow * maxCol) +
                   " cells, found " + std::to_string(cells.size()));
        return false;
    }
    std::sort(cells.begin(), cells.end(), [](const Tile2048* a, const Tile2048* b) {
        return NaturalLess(a->name(), b->name());
    });
    EmplyTiles.clear();
    for (int k = 0; k < maxRow * maxCol; ++k) {
        Tile2048* cell = cells[static_cast<size_t>(k)];
        AllTiles[k / maxCol][k % maxCol] = cell;
        if (k < maxCol) EmplyTiles.push_back(cell);
    }
    return true;
}

void GameBroadManager2048::NewGame() {
    FallTiming timing{maxFallingTime, minFallingTime, decreasingValue, ScoreToDifficult};
    if (ScoreToDifficult <= 0) {
        Log::Warning("GameBroadManager2048: ScoreToDifficult must be positive, not " +
                     std::to_string(ScoreToDifficult) + "; using " +
                     std::to_string(FallTiming::kDefaultScoreToDifficult));
        timing.ScoreToDifficult = FallTiming::kDefaultScoreToDifficult;
    }
    // With a minimum of 0.8 and a maximum of 0.6, both become 0.6. Only the local timing is
    // corrected, so the public fields keep their values.
    if (minFallingTime > maxFallingTime) {
        Log::Warning(
            "GameBroadManager2048: minFallingTime is above maxFallingTime; using both as "
            "the slowest step");
        timing.minFallingTime = maxFallingTime;
    }
    // The callbacks look up each manager whenever they are called, so a replaced one is picked up.
    // Without a manager the score reads 0, the game counts as not playing and the other calls do
    // nothing.
    WellHost host;
    host.range = Random::Source();
    host.score = [] {
        ScoreManager2048* s = ScoreManager2048::Instance();
        return s ? s->Score() : 0;
    };
    host.addScore = [](int v) {
        if (ScoreManager2048* s = ScoreManager2048::Instance()) s->AddScore(v);
    };
    host.gamePlaying = [] {
        GameManager2048* g = GameManager2048::Instance();
        return g && g->state() == GameState2048::Playing;
    };
    host.gameOver = [] {
        if (GameManager2048* g = GameManager2048::Instance()) g->GameOver();
    };
    host.playMerge = [] {
        if (SoundManager2048* s = SoundManager2048::Instance()) s->PlaySound(s->audioClipScore);
    };
    host.playFall = [] {
        if (SoundManager2048* s = SoundManager2048::Instance()) s->PlaySound(s->audioClipCol);
    };
    well_ = Well2048(std::move(host), timing);

    ready_ = SortCells();
    if (!ready_) return;
    for (auto& row : AllTiles)
        for (auto& cell : row)
            if (cell) {
                cell->SetBackground(backrgroud);
                cell->SetNumber(0);
            }
    // A first value for the preview; Paint below replaces it with the well's own.
    if (tileRandom) tileRandom->SetNumber(2);
    well_.NewGame();
    Paint();
}

void GameBroadManager2048::Update() {
    if (!ready_) return;
    well_.Tick(Time::deltaTime());
    if (well_.version() != painted_) Paint();
}

void GameBroadManager2048::LateUpdate() {
    // The frame lies beneath the cells (it is the first child of their
    // parent, anchored as they are) and follows its tile's glide.
    if (!ready_ || !fallingRing) return;
    if (Tile2048* cell = AllTiles[well_.isRow][well_.isCol].get())
        if (cell->TileImage)
            fallingRing->transform()->anchoredPosition =
                cell->transform()->anchoredPosition +
                cell->TileImage->transform()->anchoredPosition + ringOffset;
}

// Copies the whole well into the tiles, then starts the effects. Merged cells are cleared once
// they have popped, so the next paint does not pop them again.
void GameBroadManager2048::Paint() {
    painted_ = well_.version();
    for (int r = 0; r < maxRow; ++r)
        for (int c = 0; c < maxCol; ++c)
            if (Tile2048* cell = AllTiles[r][c].get()) cell->SetNumber(well_.At(r, c));
    if (tileRandom) tileRandom->SetNumber(well_.tileRandom);
    for (const CellPos& p : well_.Merged())
        if (Tile2048* cell = AllTiles[p.row][p.col].get()) cell->Pop();
    well_.ClearMerged();
    // The falling tile glides one step: down from above, or sideways (column
    // 0 is at the right, so a higher column came from the right).
    // Shown or hidden by its colour, so no object is switched on or off.
    const bool steerable = well_.HasFallingTile() && well_.canControl;
    if (fallingRing)
        if (auto* img = fallingRing->GetComponent<Image>())
            img->color = steerable ? ringColor : Color::clear();
    if (well_.HasFallingTile()) {
        const int row = well_.isRow;
        const int col = well_.isCol;
        Tile2048* cell = AllTiles[row][col].get();
        // The offset is where the glide begins: one pitch above for a fall. A move from column 2
        // to 3 begins 184 to the right, since higher columns lie further left. A new tile at the
        // top after one that landed in row 4 matches neither case and appears without a glide.
        if (cell && row == lastRow_ + 1 && col == lastCol_) cell->Slide({0, cellPitch});
        if (cell && row == lastRow_ && (col == lastCol_ + 1 || col == lastCol_ - 1))
            cell->Slide({cellPitch * static_cast<float>(col - lastCol_), 0});
        lastRow_ = row;
        lastCol_ = col;
    }
}

}  // namespace _2048FALLING
