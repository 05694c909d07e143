/*
 * Runs one game of the sliding puzzle, from the stored level to the result panel. Start picks the
 * level and either offers the saved game or goes straight to SetUp, which builds the cells and
 * pieces and then lets input in. Update turns pointer and arrow keys into moves on board_, which
 * alone decides where a piece belongs; the pieces on screen glide after it. Moves end in Moved,
 * which checks for the finished picture and saves the game. The state shared between these steps
 * is the gate that holds input back, the move count, and tiles, where index k must hold piece k.
 */
#include "games/sliding/scene/SlidingPuzzle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/sliding/scene/SlidingKeys.h"
#include "games/sliding/scene/SlidingPalette.h"
#include "games/sliding/scene/SlidingScene.h"
#include "kit/BackToStartMenu.h"
#include "kit/HistoryKeys.h"
#include "kit/KeyCursor.h"
#include "kit/LevelBestTimes.h"
#include "kit/PrefsStore.h"
#include "kit/ResumeFile.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"
#include "kit/Stored.h"

namespace sliding {

using namespace engine;
using tovani::SoundManagerMS;
namespace kit = tovani::kit;

namespace {

// A press that travels less than this share of a step is a tap: the piece
// goes into the gap, as it does with dragging switched off.
constexpr float kTapTravel = 0.12f;
// Seconds a piece takes to glide into its new cell after a tap or a drop.
constexpr float kGlideSeconds = 0.09f;

const kit::LevelBestTimes kBests{keys::kBestTime};
using kit::ShowSeconds;

}  // namespace

void SlidingPuzzle::Start() {
    // The board shuffles with its own generator, seeded here, so this has to come before SetUp.
    rng_.Seed(static_cast<uint32_t>(Random::Range(0, 1 << 30)));
    gate_.Cover(popup);
    gate_.Cover(tutorial);
    gate_.paused = true;  // until the pieces are on the board
    displayNumbers = kit::StatsStore().GetInt(keys::kShowNumbers, 1) == 1;
    if (Toggle* t = numbersToggle.get()) t->SetIsOnWithoutNotify(displayNumbers);
    if (popup) popup->SetActive(false);
    ShowBestTimes();
    bestTimeRecorderSwitchPS = kit::ReadClamped(keys::kLevelTypeScore, 0, 3);
    kit::LevelBestTimes::MarkPlayed(bestCaptions, bestTimeRecorderSwitchPS, palette::kCurrentLevel);
    time = 0;
    // The clock is armed here but advances only while the gate is open, so the Continue question
    // and the set-up cost no time.
    timer = true;

    if (puzzles.empty()) {
        Log::Error("[SlidingPuzzle] no levels to play");
        timer = false;
        return;
    }
    const int stored = kit::StatsStore().GetInt(keys::kLevel, 0);
    // With four levels, a stored 7 plays level index 3; the stored value itself is not rewritten
    // here.
    const int level = ClampLevel(stored, static_cast<int>(puzzles.size()));
    if (level != stored)
        Log::Warning("[SlidingPuzzle] stored level " + std::to_string(stored) +
                     " is out of range; using " + std::to_string(level));
    if (levelText) levelText->text = "- Level " + std::to_string(level + 1) + " -";
    board_ = SlidingBoard(puzzles[level].size);
    // The size is read back from the board because SlidingBoard brings it into its own range, and
    // the layout and picture cuts must agree with the board.
    size = board_.size();
    totalLength = size * size;
    sourceImage = puzzles[level].image;

    if (board) {
        const float width = board->transform()->size().x;
        // The width left after the margins and the gaps between cells is shared out: width 1000,
        // size 4, spacing 10 and margin 5 give (1000 - 30 - 10) / 4 = 240.
        cellWidth = (width - (size - 1) * spacing - 2 * innerMargin) / size;
    }
    level_ = level;
    // LoadResume compares the file with size and totalLength, so both must be set by now. With no
    // panel to ask, a valid saved game is simply continued.
    if (LoadResume(level)) {
        // The answer can come after this component is gone, so the callbacks hold a Ref and test
        // it before use.
        Ref<SlidingPuzzle> self = this;
        if (kit::ConfirmPanel* ask = confirmPanel.get()) {
            ask->Ask(
                "Continue?", "Your last puzzle is still here.", "CONTINUE", "NEW GAME",
                [self] {
                    if (self) self->StartCoroutine(self->SetUp());
                },
                [self] {
                    if (!self) return;
                    // SetUp takes a non-empty resumedCells_ as the order to restore the old game,
                    // so it must be emptied to get a fresh shuffle. The time and move count came
                    // from the file as well.
                    self->resumedCells_.clear();
                    self->time = 0;
                    self->movesMade_ = 0;
                    kit::ClearResume(kit::resume::kSliding);
                    self->StartCoroutine(self->SetUp());
                });
            // SetUp waits for the answer; going on here would start it twice.
            return;
        }
    }
    StartCoroutine(SetUp());
}

namespace {
constexpr int kResumeVersion = 1;
// Far beyond any game a player sits through; a larger clock is damage.
constexpr int kMaxResumeSeconds = 100 * 3600;
}  // namespace

void SlidingPuzzle::SaveResume() const {
    // A game with no moves or a finished one is nothing to come back to, so the saved copy is
    // removed instead. This also happens when undo brings the count back to zero.
    if (solved_ || movesMade_ <= 0 || tiles.empty()) {
        kit::ClearResume(kit::resume::kSliding);
        return;
    }
    kit::WriteResume(kit::resume::kSliding, Json{{"version", kResumeVersion},
                                                 {"level", level_},
                                                 {"size", size},
                                                 {"moves", movesMade_},
                                                 {"time", time},
                                                 {"cells", board_.Cells()}});
}

bool SlidingPuzzle::LoadResume(int level) {
    auto saved = kit::ReadResume(kit::resume::kSliding);
    if (!saved) return false;
    int version = 0, savedLevel = 0, savedSize = 0, moves = 0;
    std::vector<int> cells;
    auto t = saved->find("time");
    const bool timeOk = t != saved->end() && t->is_number() && t->get<double>() >= 0 &&
                        t->get<double>() <= kMaxResumeSeconds;
    // Equal lower and upper bounds demand an exact value, so a game from another level or size is
    // not taken. A cell may hold kGap up to the last piece: -1 to 7 on a 3 x 3 board.
    if (!kit::ReadInt(*saved, "version", kResumeVersion, kResumeVersion, version) ||
        !kit::ReadInt(*saved, "level", level, level, savedLevel) ||
        !kit::ReadInt(*saved, "size", size, size, savedSize) ||
        !kit::ReadInt(*saved, "moves", 1, 100'000'000, moves) || !timeOk ||
        !kit::ReadInts(*saved, "cells", static_cast<size_t>(totalLength), kGap, totalLength - 2,
                       cells)) {
        kit::SetResumeAside(kit::resume::kSliding, "a field is missing or out of range");
        return false;
    }
    // A separate board tries the cells out, catching duplicates, arrangements that slides can't
    // bring home and ones already solved. The members are written only after these checks, so a
    // refused file leaves the new game untouched.
    SlidingBoard probe(size);
    if (!probe.Arrange(cells) || !probe.SolvableAnywhere() || probe.IsSolved()) {
        kit::SetResumeAside(kit::resume::kSliding, "not a puzzle that can be played");
        return false;
    }
    resumedCells_ = cells;
    movesMade_ = moves;
    time = t->get<float>();
    return true;
}

void SlidingPuzzle::OnDestroy() {
    // The clock ran on since the last slide.
    if (!tiles.empty() && !solved_ && movesMade_ > 0) SaveResume();
}

void SlidingPuzzle::UndoMove() {
    // A held piece is tied to pressedCell_, so the board must not change under it during a drag.
    // Restoring a game clears the history, so undo reaches back only to where the player resumed.
    if (!gate_.Open() || canMove || !board_.Undo()) return;
    --movesMade_;
    kit::Play(&SoundManagerMS::MakeClickSound);
    SaveResume();
}

void SlidingPuzzle::RedoMove() {
    if (!gate_.Open() || canMove || !board_.Redo()) return;
    ++movesMade_;
    kit::Play(&SoundManagerMS::MakeClickSound);
    Moved();
}

void SlidingPuzzle::ReadHistoryKeys() {
    if (!kit::KeysFreeForGame()) return;
    kit::RouteHistoryKeys([this] { UndoMove(); }, [this] { RedoMove(); });
    // The RESTART pop-up asks already: a level, or carry on.
    if (kit::NewGamePressed()) OpenLevelMenuPS();
}

Vector2 SlidingPuzzle::CellPosition(int cell) const {
    const float step = cellWidth + spacing;
    const float height = board ? board->transform()->size().y : 0;
    const float top =
        centerVertically ? height * 0.5f - size * step * 0.5f + spacing * 0.5f : innerMargin;
    const float width = board ? board->transform()->size().x : 0;
    const float left = (width - (size * step - spacing)) * 0.5f;
    const int r = cell / size, c = cell % size;
    // Positions are cell centres measured from the board's top-left corner, with y negative going
    // down. For size 3, cells of 100, spacing 10 and a 340 square centred board, step is 110 and
    // left and top are 10, so cell 4 lies at (170, -170), the middle.
    return {left + c * step + cellWidth / 2, -(top + r * step + cellWidth / 2)};
}

Vector2 SlidingPuzzle::CellCentre(int cell) const {
    if (!board) return {};
    const Rect r = board->transform()->WorldRect();
    const Vector2 p = CellPosition(cell);
    // The offset from CellPosition is added to the top-left corner of the world rectangle, giving
    // the space in which Press compares the pointer.
    return {r.xMin() + p.x, r.yMax() + p.y};
}

Routine SlidingPuzzle::SetUp() {
    // The cells: empty squares the pieces sit on.
    for (int k = 0; k < totalLength; ++k) {
        // The cells are made before the pieces, so as earlier siblings they are drawn beneath
        // them.
        GameObject* cell = GameObject::CreateUI(
            "Cell" + std::to_string(k / size) + "_" + std::to_string(k % size), board.get());
        Transform* t = cell->transform();
        t->anchorMin = t->anchorMax = {0, 1};
        t->anchoredPosition = CellPosition(k);
        t->sizeDelta = {cellWidth, cellWidth};
        auto* img = cell->AddComponent<Image>();
        img->sprite = Sprite::Rounded(cellWidth * 0.06f);
        img->color = palette::kCell;
        // Presses are matched to cells by distance in Press, so neither cells nor pieces need to
        // catch the pointer.
        img->raycastTarget = false;
        baseTiles.push_back(cell);
    }
    co_await NextFrame{};
    if (!resumedCells_.empty()) {
        // addTiles also shuffles the board and places the pieces by that shuffle. The saved order
        // therefore has to be applied afterwards, and the pieces moved to match.
        addTiles();
        board_.Arrange(resumedCells_);
        resumedCells_.clear();
        for (tile& t : tiles)
            if (GameObject* g = t.mainTile.get())
                g->transform()->anchoredPosition = CellPosition(board_.CellOf(t.originalBaseTile));
    } else {
        int tries = 0;
        // About half of the random orders can be solved, so a few rounds are normal. Each round
        // replaces the pieces along with the order. Solvable is exact here because ShuffleOnce
        // leaves the gap in the last cell.
        do {
            addTiles();
            ++tries;
        } while (!board_.Solvable() || board_.IsSolved());
        Log::Info("[SlidingPuzzle] shuffled in " + std::to_string(tries) + " tries");
    }
    // From here moves are taken and the clock runs, while the pieces are still being shown one
    // after another over about spawnEffectTime seconds.
    gate_.paused = false;
    const float step = totalLength > 0 ? spawnEffectTime / totalLength : 0;
    for (tile& t : tiles) {
        if (GameObject* g = t.mainTile.get()) {
            if (GameObject* number = g->FindChild("Number")) number->SetActive(displayNumbers);
            for (const char* border : {"BorderTop", "BorderLeft"})
                if (GameObject* b = g->FindChild(border))
                    if (auto* img = b->GetComponent<Image>()) img->color = borderEffectColor;
            g->SetActive(true);
        }
        if (step > 0) co_await WaitForSeconds{step};
    }
}

// Builds the piece whose home is the given cell, with its picture part, two edge lines and number.
// It comes back hidden and without a position; the caller sets both.
GameObject* SlidingPuzzle::MakePiece(int home, float side, Rect pictureRect) {
    const int r = home / size, c = home % size;
    GameObject* piece =
        GameObject::CreateUI("Tile" + std::to_string(r) + "_" + std::to_string(c), board.get());
    Transform* t = piece->transform();
    t->anchorMin = t->anchorMax = {0, 1};
    t->sizeDelta = {side, side};
    auto* img = piece->AddComponent<Image>();
    img->sprite = sourceImage ? Sprite::FromTexture(sourceImage, pictureRect) : Sprite::Rectangle();
    img->raycastTarget = false;

    // The edge is 2.5% of the side but at least 2 units: a side of 240 gives 6.
    const float edge = std::max(2.f, side * 0.025f);
    GameObject* top = GameObject::CreateUI("BorderTop", piece);
    top->transform()->anchorMin = {0, 1};
    top->transform()->anchorMax = {1, 1};
    top->transform()->pivot = {0.5f, 1};
    top->transform()->sizeDelta = {0, edge};
    top->AddComponent<Image>()->raycastTarget = false;
    GameObject* left = GameObject::CreateUI("BorderLeft", piece);
    left->transform()->anchorMin = {0, 0};
    left->transform()->anchorMax = {0, 1};
    left->transform()->pivot = {0, 0.5f};
    left->transform()->sizeDelta = {edge, 0};
    left->AddComponent<Image>()->raycastTarget = false;

    // The number: a badge in the top-left corner.
    const float badge = std::clamp(side * 0.34f, 44.f, 96.f);
    GameObject* number = GameObject::CreateUI("Number", piece);
    // The badge scales with the piece within fixed limits: a side of 240 gives 81.6 and a font
    // size of 44, while a side of 100 is held at 44 and gets 24.
    number->transform()->Anchor({0, 1}, {side * 0.05f, -side * 0.05f}, {badge, badge});
    auto* bg = number->AddComponent<Image>();
    bg->sprite = Sprite::MakeCircle();
    bg->color = palette::kNumberBadge;
    bg->raycastTarget = false;
    GameObject* label = GameObject::CreateUI("Text", number);
    label->transform()->Stretch();
    auto* text = label->AddComponent<Text>();
    text->text = std::to_string(home + 1);
    text->fontSize = static_cast<int>(badge * 0.55f);
    text->bold = true;
    text->color = palette::kNumberText;
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    piece->SetActive(false);
    return piece;
}

void SlidingPuzzle::clearAll() {
    for (tile& t : tiles)
        if (GameObject* g = t.mainTile.get()) Destroy(g);
    tiles.clear();
}

void SlidingPuzzle::addTiles() {
    if (!tiles.empty()) clearAll();
    board_.ShuffleOnce(rng_);
    // Whole pixels only: a 1000 pixel picture at size 3 gives strips of 333, and the spare column
    // at the right and row at the top are not shown.
    const int w = sourceImage ? sourceImage->width / size : 1;
    const int h = sourceImage ? sourceImage->height / size : 1;
    for (int k = 0; k < totalLength - 1; ++k) {
        const int r = k / size, c = k % size;
        // Texture rows count from the bottom, so row 0 is the top strip.
        const Rect part(static_cast<float>(w * c), static_cast<float>(h * (size - 1 - r)),
                        static_cast<float>(w), static_cast<float>(h));
        GameObject* piece = MakePiece(k, cellWidth, part);
        piece->transform()->anchoredPosition = CellPosition(board_.CellOf(k));
        // Pieces are added in order from 0, which is what lets Press, Drag and Release use a piece
        // number as an index into tiles.
        tiles.push_back({k, piece, k + 1});
    }
}

void SlidingPuzzle::Press(Vector2 pointer) {
    canMove = false;
    pressedCell_ = -1;
    startDragPosition_ = pointer;
    // The reach of about 0.83 of a cell is more than the 0.71 from centre to corner, so the whole
    // cell answers, and so does a press just outside it. Where reaches overlap, the nearest centre
    // wins.
    float best = cellWidth / 1.2f;
    for (int k = 0; k < totalLength; ++k) {
        const float d = (CellCentre(k) - pointer).magnitude();
        if (d < best) {
            best = d;
            pressedCell_ = k;
        }
    }
    if (pressedCell_ < 0) return;
    const int piece = board_.PieceAt(pressedCell_);
    if (piece == kGap) return;
    const std::optional<int> gap = board_.GapOffsetNextTo(pressedCell_);
    if (!gap) return;
    if (!slide) {
        if (board_.MoveIntoGap(pressedCell_)) ++movesMade_;
        kit::Play(&SoundManagerMS::MakeClickSound);
        Moved();
        return;
    }
    // Despite its name this holds the step to the gap, +1, -1, +size or -size, not a cell index.
    // Drag takes its direction from it.
    emptyBaseTileIndex = *gap;
    GameObject* g = tiles[piece].mainTile.get();
    if (!g) return;
    g->transform()->SetLocalScale({dragTileScale, dragTileScale, 1});
    g->transform()->SetAsLastSibling();  // over its neighbours while it moves
    // Drag places the piece relative to this point and Release measures its travel from it. It may
    // still be gliding when pressed, so this need not be its cell's position.
    clickedMainTileStartPosition_ = g->transform()->anchoredPosition;
    canMove = true;
}

void SlidingPuzzle::Drag(Vector2 pointer) {
    const int piece = board_.PieceAt(pressedCell_);
    if (piece == kGap) return;
    GameObject* g = tiles[piece].mainTile.get();
    if (!g) return;
    const Vector2 d = pointer - startDragPosition_;
    const float step = cellWidth + spacing;
    // The pointer's y grows upwards while DragProgress expects it to grow downwards, like rows,
    // hence the sign. With a step of 110 and the gap to the right, 55 units of rightward travel
    // give 0.5.
    const float p = DragProgress(emptyBaseTileIndex, size, d.x, -d.y, step);
    Vector2 dir{0, 0};
    if (emptyBaseTileIndex == 1) dir = {1, 0};
    if (emptyBaseTileIndex == -1) dir = {-1, 0};
    // The gap one row down means a negative y on screen, the reverse of the row count.
    if (emptyBaseTileIndex == size) dir = {0, -1};
    if (emptyBaseTileIndex == -size) dir = {0, 1};
    g->transform()->anchoredPosition = clickedMainTileStartPosition_ + dir * (p * step);
}

void SlidingPuzzle::Release() {
    // Cleared first, so Glide no longer treats the piece as held and can carry it to its cell, new
    // or old. Update also calls this when the gate closes during a drag.
    canMove = false;
    const int piece = board_.PieceAt(pressedCell_);
    if (piece == kGap) return;
    kit::Play(&SoundManagerMS::MakeBingoSound);
    if (GameObject* g = tiles[piece].mainTile.get()) {
        g->transform()->SetLocalScale({1, 1, 1});
        // The nearer of its cell and the gap; a press that hardly moved is a tap.
        const float step = cellWidth + spacing;
        const float travel =
            (g->transform()->anchoredPosition - clickedMainTileStartPosition_).magnitude() / step;
        const float pointerTravel =
            (Input::mousePosition() - startDragPosition_).magnitude() / step;
        // With a step of 110, moving the piece 60 passes the halfway mark and fills the gap, and a
        // 10 unit twitch (0.09) counts as a tap. A 40 unit drag does neither, so the piece glides
        // back.
        if ((travel > 0.5f || pointerTravel < kTapTravel) && board_.MoveIntoGap(pressedCell_))
            ++movesMade_;
    }
    Moved();
}

void SlidingPuzzle::Moved() {
    pressedCell_ = -1;
    // done comes before SaveResume: once it has set solved_, the save removes the resume file
    // instead of storing a finished puzzle.
    done();
    SaveResume();
}

bool SlidingPuzzle::done() {
    // The solved_ test lets the ending, its sound and the best time happen only once per game.
    if (solved_ || !board_.IsSolved()) return false;
    solved_ = true;
    gate_.paused = true;  // a solved board takes no more slides
    kit::Play(&SoundManagerMS::MakeGameClearSound);
    timer = false;
    const int d = bestTimeRecorderSwitchPS;
    // The time is offered before endGame starts, so the best time in the closing note already
    // takes this game into account.
    if (kBests.Offer(d, time)) ShowBestTimes();
    StartCoroutine(endGame());
    return true;
}

// Closes the board into one picture, adds the missing piece, plays the swell and opens the level
// panel. Update stops gliding once solved_ is set, so the positions written here stay put.
Routine SlidingPuzzle::endGame() {
    ending_ = true;
    gate_.animating = true;
    co_await WaitForSeconds{0.2f};
    // The gaps close: no spacing, cells as wide as the board allows.
    const float oldSpacing = spacing;
    spacing = 0;
    // CellPosition reads both spacing and cellWidth, so the two must change before the pieces are
    // placed again.
    if (board) cellWidth = (board->transform()->size().x - 2 * innerMargin) / size;
    for (tile& t : tiles) {
        GameObject* g = t.mainTile.get();
        if (!g) continue;
        g->transform()->anchoredPosition = CellPosition(t.originalBaseTile);
        // Pieces end up slightly wider than their cells, by 1 unit for an old spacing of 10, so
        // neighbours overlap.
        g->transform()->sizeDelta = {cellWidth + oldSpacing * 0.1f, cellWidth + oldSpacing * 0.1f};
        for (const char* child : {"Number", "BorderTop", "BorderLeft"})
            if (GameObject* c = g->FindChild(child)) c->SetActive(false);
    }
    for (Ref<GameObject>& cell : baseTiles)
        if (GameObject* g = cell.get()) g->SetActive(false);
    // Made after the cells have grown, as it takes its size from cellWidth.
    loadLastTile();
    // The "effect": the finished picture swells a little and settles.
    constexpr float kEffect = 0.6f;
    for (float t = 0; t < kEffect; t += Time::deltaTime()) {
        // Half a sine wave: 1 at the start, 1.05 at 0.3 s and back near 1 at 0.6 s. The last frame
        // rarely falls on the end, so the scale is set to exactly 1 after the loop.
        const float k = 1 + 0.05f * std::sin(t / kEffect * 3.14159265f);
        if (board) board->transform()->SetLocalScale({k, k, 1});
        co_await NextFrame{};
    }
    if (board) board->transform()->SetLocalScale({1, 1, 1});
    co_await WaitForSeconds{1.4f};
    if (popupTitle) popupTitle->text = "NICE JOB!";
    if (popupNote) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "Time %.1f s   Best %.1f s", static_cast<double>(time),
                      static_cast<double>(kBests.Shown(bestTimeRecorderSwitchPS)));
        popupNote->text = buf;
    }
    if (winnerIcon) winnerIcon->SetActive(true);
    if (restartIcon) restartIcon->SetActive(false);
    if (closeButton) closeButton->SetActive(false);
    ShowLevelPopup();
    ending_ = false;
    gate_.animating = false;
}

// Adds the piece that was left out for the gap: the right end of the picture's bottom row, which
// starts at y = 0 because textures count from the bottom. Appending it puts it at index last, in
// keeping with the order of tiles.
void SlidingPuzzle::loadLastTile() {
    const int last = totalLength - 1;
    const int w = sourceImage ? sourceImage->width / size : 1;
    GameObject* piece =
        MakePiece(last, cellWidth,
                  Rect(static_cast<float>(w * (size - 1)), 0, static_cast<float>(w),
                       static_cast<float>(sourceImage ? sourceImage->height / size : 1)));
    piece->transform()->anchoredPosition = CellPosition(last);
    piece->transform()->sizeDelta = {cellWidth + 1, cellWidth + 1};
    for (const char* child : {"Number", "BorderTop", "BorderLeft"})
        if (GameObject* c = piece->FindChild(child)) c->SetActive(false);
    piece->SetActive(true);
    tiles.push_back({last, piece, last + 1});
}

void SlidingPuzzle::NewGameAt(int level) {
    // Zeroed before the scene goes, or OnDestroy would write the abandoned game back after it was
    // cleared. The reloaded scene's Start then reads the level and the best-time slot stored here.
    movesMade_ = 0;
    kit::ClearResume(kit::resume::kSliding);
    kit::StatsStore().SetInt(keys::kLevel, level);
    kit::StatsStore().SetInt(keys::kLevelTypeScore, level);
    if (popup) popup->SetActive(false);
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void SlidingPuzzle::reload() {
    movesMade_ = 0;
    kit::ClearResume(kit::resume::kSliding);
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void SlidingPuzzle::ShowLevelPopup() {
    // The pictures of the other levels are decoded while the player picks
    // one, so the level picked opens without decoding.
    DrawPicturesAhead(kLevelList, true);
    if (popup) popup->SetActive(true);
}

void SlidingPuzzle::OpenLevelMenuPS() {
    // After a win endGame opens this same panel with its own title and icons, which this must not
    // overwrite.
    if (solved_ || (popup && popup->activeSelf())) return;
    timer = false;
    canMove = false;
    kit::Play(&SoundManagerMS::MakeClickSound);
    if (popupTitle) popupTitle->text = "RESTART";
    if (popupNote) popupNote->text = "Pick a level, or carry on";
    if (winnerIcon) winnerIcon->SetActive(false);
    if (restartIcon) restartIcon->SetActive(true);
    if (closeButton) closeButton->SetActive(true);
    ShowLevelPopup();
}

void SlidingPuzzle::CloseLevelMenuPS() {
    // Closing the panel after a win must not set the clock going again.
    if (!solved_) timer = true;
    kit::Play(&SoundManagerMS::MakeClickSound);
    if (popup) popup->SetActive(false);
}

void SlidingPuzzle::Toggle_NumberLabelsOff(bool isOn) {
    kit::Play(&SoundManagerMS::MakeClickSound);
    // Only the stored choice changes; Start reads it, so the pieces on the board keep their
    // present look until the next game.
    kit::StatsStore().SetInt(keys::kShowNumbers, isOn ? 1 : 0);
}

void SlidingPuzzle::BackToMenu() {
    tovani::LoadStartMenu();
}

void SlidingPuzzle::ShowBestTimes() {
    kBests.Show(bestTimeTexts);
}

void SlidingPuzzle::Glide() {
    // The clock is read only while a tile is on its way, so a still board rests.
    float speed = -1;
    const int held = canMove ? board_.PieceAt(pressedCell_) : kGap;
    for (tile& t : tiles) {
        GameObject* g = t.mainTile.get();
        // The held piece follows the pointer, not its cell. The closing piece is passed over
        // because the board does not know it and CellOf would return -1.
        if (!g || t.originalBaseTile == held || t.originalBaseTile >= totalLength - 1) continue;
        const Vector2 target = CellPosition(board_.CellOf(t.originalBaseTile));
        Vector2& pos = g->transform()->anchoredPosition;
        const Vector2 d = target - pos;
        const float len = d.magnitude();
        if (len == 0) continue;
        // Despite its name, speed is the distance allowed in this frame, and -1 means not worked
        // out yet. At 60 frames a second it is about 0.19 of a step, so a slide takes some six
        // frames.
        if (speed < 0)
            speed = (cellWidth + spacing) / kGlideSeconds * std::max(Time::deltaTime(), 0.f);
        // Landing on the target exactly makes len zero in the next frame, which ends the glide
        // without overshooting.
        pos = len <= speed || len < 0.01f ? target : pos + d * (speed / len);
    }
}

void SlidingPuzzle::Update() {
    const bool input = gate_.Open();
    if (timer && input) {
        time += Time::deltaTime();
        Time::NextChangeAfter(Time::UntilNextStep(time, 0.1, 0.05));  // shown to a tenth
    }
    ShowSeconds(timerText.get(), "", time);
    // Tiles glide after this frame's input is read, so a tile a key or tap
    // moves is seen on its way in that same frame.
    struct GlideAtEnd {
        SlidingPuzzle* game;
        ~GlideAtEnd() {
            // Being a destructor, this also runs on the early return below, so pieces finish their
            // glide while a panel holds input back.
            if (!game->ending_ && !game->solved_) game->Glide();
        }
    } glideAtEnd{this};
    if (!input) {
        if (canMove) Release();
        return;
    }
    ReadHistoryKeys();
    if (mouseInput || Input::touchCount() > 0) {
        const Vector2 pointer = Input::mousePosition();
        if (Input::GetMouseButtonDown(0))
            Press(pointer);
        else if (canMove && Input::GetMouseButton(0))
            Drag(pointer);
        if (canMove && Input::GetMouseButtonUp(0)) Release();
    }
    const struct {
        KeyCode key;
        int dr, dc;
    } arrows[] = {{KeyCode::LeftArrow, 0, -1},
                  {KeyCode::RightArrow, 0, 1},
                  {KeyCode::UpArrow, -1, 0},
                  {KeyCode::DownArrow, 1, 0}};
    for (const auto& a : arrows) {
        // A key can't move pieces during a drag, and the break allows one arrow move a frame, so
        // two arrows pressed together do not both count.
        if (Input::GetKeyDown(a.key) && !canMove && board_.SlideTowardsGap(a.dr, a.dc)) {
            ++movesMade_;
            kit::Play(&SoundManagerMS::MakeClickSound);
            Moved();
            break;
        }
    }
}

}  // namespace sliding
