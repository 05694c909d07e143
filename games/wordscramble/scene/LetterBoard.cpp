/*
 * Turns a board state into a grid of cells holding pooled letter tiles and lets the player trace
 * words across them by finger or by keyboard. Setup clears the old board, builds the cells and
 * gives letters and words to selection_, which decides whether a tile may be taken. Pointer events
 * go through TrySelect and keys through TakeByKey; both extend the same trace, redraw the line and
 * announce the word so far. Either way the trace ends in OnEndDrag, which clears it and then
 * reports a found word. Initialize must run before a line can appear, and letterTilePool must be
 * set before Setup.
 */
#include "games/wordscramble/scene/LetterBoard.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"

namespace Hexloom::WordGame {

using engine::GameObject;
using engine::Vector2;

namespace {
// Line segments and the end cap are designed for a 3 x 3 board and drawn at 3 / n.
constexpr float kLineDesignBoard = 3.f;
constexpr int kLineSegmentsUpFront = 5;
}  // namespace

// A prefab that is not set leaves its pool or end cap null. UpdateLine tests for both, so the
// board still plays without that part of the line.
void LetterBoard::Initialize() {
    if (GameObject* prefab = lineSegmentPrefab.get())
        lineSegmentPool = std::make_unique<tovani::uifw::ObjectPool>(prefab, kLineSegmentsUpFront,
                                                                     lineContainer.get());
    if (GameObject* prefab = lineEndPrefab.get()) {
        lineEnd = engine::Instantiate(prefab, lineContainer.get());
        lineEnd->name = "lineEnd";
        lineEnd->SetActive(false);
    }
}

// Reads the tiles through letterTiles and the cells through gridGameObjects, so both lists are
// cleared only after their loops. The cursor mark is in neither list and survives from board to
// board.
void LetterBoard::Reset() {
    for (auto& ref : letterTiles) {
        LetterTile* tile = ref.get();
        if (!tile) continue;
        tile->SetSelected(false);
        tile->Found = false;
        tile->gameObject()->SetActive(false);
        // The tile leaves its cell before the cells are destroyed below; it belongs to the shared
        // pool and must not go down with its parent.
        tile->transform()->SetParent(gameObject(), false);
    }
    letterTiles.clear();
    selectedLetterTiles.clear();
    selectedWord.clear();
    for (auto& cell : gridGameObjects)
        if (GameObject* g = cell.get()) engine::Destroy(g);
    gridGameObjects.clear();
    selection_.Clear();
    pressed_ = dragging_ = false;
    // With the selection already empty this only takes the old line segments and the end cap off
    // the screen.
    UpdateLine();
}

// Expects tileStates and tileLetters to cover n * n cells, row by row. Reset comes first, so the
// error return below leaves no tiles or selection from the previous board.
void LetterBoard::Setup(const BoardState& state) {
    Reset();
    GameObject* container = letterTileContainer.get();
    if (!container || !letterTilePool) {
        engine::Log::Error(
            "[LetterBoard] No letterTileContainer or tile pool to set up the board.");
        return;
    }
    int n = state.wordBoardSize;
    currentBoardSize = n;
    engine::Rect area = container->transform()->rect();
    float spacing = tileSpacing * static_cast<float>(n - 1);
    // The smaller of the two fits keeps tiles square. With n = 4, a 400 x 500 area and a spacing
    // of 14, the gaps take 42, so the width allows 89.5 and the height 114.5; tiles become 89.5.
    currentTileSize = std::min((area.width - spacing) / static_cast<float>(n),
                               (area.height - spacing) / static_cast<float>(n));
    if (auto* grid = container->GetComponent<engine::GridLayoutGroup>()) {
        grid->cellSize = {currentTileSize, currentTileSize};
        grid->spacing = {tileSpacing, tileSpacing};
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = n;
        grid->childAlignment = engine::TextAnchor::MiddleCenter;
    }

    // Cells without a tile keep '\0' here, so an index means the same cell in this list as in the
    // board state.
    std::vector<char> letters(state.tileLetters.size(), '\0');
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            GameObject* cell = GameObject::CreateUI("grid_object", container);
            gridGameObjects.emplace_back(cell);
            // Row-major index: on a 4 x 4 board, row 2 and column 1 give 9. TileIndex, the
            // selection and CellCentre use this same numbering.
            int i = c + r * n;
            if (state.tileStates[i] != TileState::UsedButNotFound) {
                // An empty entry holds the place of a cell without a tile, so letterTiles stays n
                // * n long. Loops over it have to skip null refs.
                letterTiles.emplace_back();
                continue;
            }
            GameObject* g = letterTilePool->GetObject();
            auto* tile = g->GetComponent<LetterTile>();
            tile->TileIndex = i;
            tile->SetLetter(state.tileLetters[i]);
            tile->SetSelected(false);
            tile->Found = false;
            g->name = "LetterTile" + std::to_string(i);
            g->transform()->SetParent(cell, false);
            g->transform()->Anchor({0.5f, 0.5f}, {0, 0}, g->transform()->sizeDelta);
            g->SetActive(true);
            // The tile keeps its prefab size and is scaled to fit: a prefab 100 wide in a cell of
            // 89.5 gets a scale of 0.895.
            float scale = currentTileSize / g->transform()->sizeDelta.x;
            g->transform()->SetLocalScale({scale, scale, 1});
            g->transform()->SetLocalRotation(0);
            letterTiles.emplace_back(tile);
            letters[i] = state.tileLetters[i];
        }
    }
    // foundWords runs parallel to words, so words solved before the board was saved enter the
    // selection as already found.
    std::vector<std::string> found;
    for (size_t w = 0; w < state.words.size(); ++w)
        if (state.foundWords[w]) found.push_back(state.words[w]);
    selection_.Setup(n, std::move(letters), state.words, std::move(found));
    UpdateLine();
}

// The tile under the finger is taken on the press itself, so a tap without movement already starts
// a trace.
void LetterBoard::OnPointerDown(engine::PointerEventData& e) {
    pressed_ = true;
    dragging_ = false;
    TrySelect(e.position);
}

void LetterBoard::OnPointerUp(engine::PointerEventData& e) {
    // A press that never became a drag ends its trace here.
    if (pressed_ && !dragging_) OnEndDrag(e.position);
    pressed_ = false;
}

void LetterBoard::OnInitializePotentialDrag(engine::PointerEventData& e) {
    // Tracing starts at the first movement: a finger moving over a small tile must not
    // skip it while a drag threshold is crossed.
    e.useDragThreshold = false;
}

void LetterBoard::OnBeginDrag(Vector2 position) {
    dragging_ = true;
    TrySelect(position);
}

void LetterBoard::OnDrag(Vector2 position) {
    TrySelect(position);
}

// Hit areas are smaller than the tiles, which leaves room to pass diagonally between neighbours.
// With a tile of 100 and a tileTouchOffset of 0.8, h is 40, so a 10 wide strip along each edge
// does not count.
void LetterBoard::TrySelect(Vector2 p) {
    // Pointer positions and tile positions are both canvas units, so the tile's size
    // needs no scaling by the canvas's pixels per unit.
    float h = currentTileSize * tileTouchOffset * 0.5f;
    for (auto& ref : letterTiles) {
        LetterTile* tile = ref.get();
        if (!tile) continue;
        engine::Vector3 pos = tile->transform()->position();
        if (!(pos.x - h < p.x && p.x < pos.x + h && pos.y - h < p.y && p.y < pos.y + h)) continue;
        // The first tile hit ends the walk, whether or not it can be taken.
        if (selection_.Take(tile->TileIndex)) {
            tile->SetSelected(true);
            selectedLetterTiles.emplace_back(tile);
            selectedWord = selection_.selectedWord();
            UpdateLine();
            OnSelectedWordChanged.Invoke(selectedWord);
        }
        return;
    }
}

// Ends a trace from a drag, a tap or the keyboard; the position is not used. Listeners are called
// last, when the selection is already empty, so they can set up another board without this method
// touching it afterwards.
void LetterBoard::OnEndDrag(Vector2) {
    dragging_ = false;
    pressed_ = false;
    // Copied out because selectedLetterTiles is cleared before OnWordFound passes the tiles on.
    std::vector<LetterTile*> tiles;
    for (auto& ref : selectedLetterTiles)
        if (LetterTile* t = ref.get()) tiles.push_back(t);
    LetterSelection::Result result = selection_.End();
    if (result.found) {
        for (LetterTile* t : tiles) t->Found = true;
    }
    for (LetterTile* t : tiles) t->SetSelected(false);
    selectedLetterTiles.clear();
    selectedWord.clear();
    UpdateLine();
    OnSelectedWordChanged.Invoke(selectedWord);
    if (result.found) OnWordFound.Invoke(result.word, tiles, result.allFound);
}

void LetterBoard::Update() {
    const int n = currentBoardSize;
    // Keys wait while a finger is on the board, so the two inputs do not mix in one trace.
    if (n <= 0 || dragging_ || pressed_) return;
    // Only the board on show takes keys (the other screens wait off the canvas).
    const engine::Rect r = transform()->WorldRect();
    if (r.xMin() < -1 || r.xMax() > engine::kCanvasWidth + 1) return;
    if (!tovani::kit::KeysFreeForGame()) return;
    // A board of another size gets a fresh cursor, since the old one could point outside the new
    // grid.
    if (cursor_.rows() != n) cursor_ = tovani::kit::KeyCursor(n, n);
    const bool moved = cursor_.ReadArrows();
    if (moved) PlaceCursor();
    if (cursor_.shown() && engine::Input::GetKeyDown(engine::KeyCode::Return)) {
        TakeByKey(cursor_.cell().row * n + cursor_.cell().col);
        PlaceCursor();
    }
}

// Return on tiles 5, 6 and then 6 again takes two letters and ends the word at the third press.
// The test for the last tile has to come before Take for that to work.
void LetterBoard::TakeByKey(int index) {
    if (!selectedLetterTiles.empty()) {
        const LetterTile* last = selectedLetterTiles.back().get();
        if (last && last->TileIndex == index) {
            OnEndDrag(Vector2{});
            return;
        }
    }
    for (auto& ref : letterTiles) {
        LetterTile* tile = ref.get();
        if (!tile || tile->TileIndex != index) continue;
        if (selection_.Take(index)) {
            tile->SetSelected(true);
            selectedLetterTiles.emplace_back(tile);
            selectedWord = selection_.selectedWord();
            UpdateLine();
            OnSelectedWordChanged.Invoke(selectedWord);
        }
        return;
    }
}

// Creates the ring on first use and then moves the same one. It becomes the last sibling each time
// so that cells created since are not drawn over it.
void LetterBoard::PlaceCursor() {
    GameObject* mark = cursorMark_.get();
    if (!mark) {
        mark = GameObject::CreateUI("keyCursor", gameObject());
        auto* img = mark->AddComponent<engine::Image>();
        img->sprite = engine::Sprite::MakeRing(0.1f);
        img->color = engine::focus::kRingDark;  // reads on the light tiles and the lit ones
        // The ring lies over a tile and must not catch the presses meant for the board.
        img->raycastTarget = false;
        cursorMark_ = mark;
    }
    mark->transform()->SetAsLastSibling();
    mark->transform()->sizeDelta = {currentTileSize * 1.1f, currentTileSize * 1.1f};
    const Vector2 c = CellCentre(cursor_.cell().row * currentBoardSize + cursor_.cell().col);
    mark->transform()->SetPosition({c.x, c.y, 0});
    mark->SetActive(cursor_.shown());
}

// Gives the zero vector for an index outside the grid or a cell that is gone.
Vector2 LetterBoard::CellCentre(int index) const {
    if (index < 0 || index >= static_cast<int>(gridGameObjects.size())) return {};
    const GameObject* cell = gridGameObjects[index].get();
    if (!cell) return {};
    engine::Vector3 p = cell->transform()->position();
    return {p.x, p.y};
}

// Redraws the whole line from the current trace instead of extending it: a trace of four tiles
// gives three segments and one end cap.
void LetterBoard::UpdateLine() {
    if (!enableLine) return;
    if (lineSegmentPool) lineSegmentPool->ReturnAllObjectsToPool();
    GameObject* cap = lineEnd.get();
    if (cap) cap->SetActive(false);
    if (selectedLetterTiles.empty() || currentBoardSize <= 0) return;
    float scale = kLineDesignBoard / static_cast<float>(currentBoardSize);
    std::vector<Vector2> points;
    for (auto& ref : selectedLetterTiles)
        if (LetterTile* t = ref.get()) points.push_back(CellCentre(t->TileIndex));
    for (size_t i = 1; i < points.size() && lineSegmentPool; ++i) {
        Vector2 a = points[i - 1], b = points[i];
        float dx = b.x - a.x, dy = b.y - a.y;
        float distance = std::sqrt(dx * dx + dy * dy);
        GameObject* seg = lineSegmentPool->GetObject();
        engine::Transform* t = seg->transform();
        t->SetLocalScale({scale, scale, 1});
        // The length is divided by the scale because the transform multiplies it back. On a 6 x 6
        // board the scale is 0.5, so a distance of 90 needs a width of 180.
        t->sizeDelta.x = distance / scale;
        t->SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
        // The segment sits at the midpoint and is turned by the step's angle in degrees: a step
        // along +x gives 0, one along +y gives 90.
        t->SetRotation(std::atan2(dy, dx) * 180.f / 3.14159265f);
        seg->SetActive(true);
    }
    if (cap) {
        engine::Transform* t = cap->transform();
        Vector2 last = points.back();
        t->SetLocalScale({scale, scale, 1});
        t->SetPosition({last.x, last.y, 0});
        if (points.size() < 2) {
            t->SetRotation(0);
        } else {
            // Along the last step; the rotation alone points it the way the finger went.
            Vector2 prev = points[points.size() - 2];
            t->SetRotation(std::atan2(last.y - prev.y, last.x - prev.x) * 180.f / 3.14159265f);
        }
        // Keeps the cap above the segments that share its container.
        t->SetAsLastSibling();
        cap->SetActive(true);
    }
}

}  // namespace Hexloom::WordGame
