/*
 * Turns mouse, touch and keyboard input into coloured lines over the letter grid. Each input path
 * feeds the same sequence: Begin creates a line object on a start cell, Stretch moves its far end
 * to a snapped cell, and Finish hands both cells to the WordSearch board, then keeps or destroys
 * the line. Kept lines are stacked in `lines` with their cells written in the object's name, which
 * is what undo reads to take the newest one back. Whether the board accepts lines is asked again
 * at each stage, as play can stop in the middle of a drag.
 */
#include "games/wordsearch/scene/DrawLines.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "games/wordsearch/scene/WordSearch.h"

namespace wordsearch {

using engine::GameObject;
using engine::Input;
using engine::Vector2;

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

// Gives -1 without a board; Begin takes a negative cell as no start and creates nothing.
int DrawLines::closestCharacter(Vector2 point) const {
    const WordSearch* ws = wordSearch.get();
    if (!ws) return -1;
    return ws->ClosestCell(point, ws->width * Reach());
}

engine::Color DrawLines::DrawColor() {
    engine::Color c(0.3f, 0.6f, 1.f, lineTransparency);
    if (randomColors) {
        // A random hue at a fixed strength: every line shows on the paper board, and the
        // letters stay readable through it (red, green and blue drawn each on their own give
        // pale or murky lines as often as not).
        const float h = engine::Random::value() * 6;
        // The whole part of h picks one of six hue sectors and f is the position inside it. `up`
        // climbs from 0.3 to 0.95 while `down` falls back, so neighbouring sectors meet in the
        // same colour. For h = 1.5, f is 0.5 and `down` 0.625, giving (0.625, 0.95, 0.3). The `%
        // 6` wraps an h of exactly 6 to the first sector.
        const float f = h - std::floor(h);
        constexpr float kHigh = 0.95f, kLow = 0.3f;
        const float up = kLow + (kHigh - kLow) * f, down = kHigh - (kHigh - kLow) * f;
        switch (static_cast<int>(h) % 6) {
            case 0:
                c = {kHigh, up, kLow, lineTransparency};
                break;
            case 1:
                c = {down, kHigh, kLow, lineTransparency};
                break;
            case 2:
                c = {kLow, kHigh, up, lineTransparency};
                break;
            case 3:
                c = {kLow, down, kHigh, lineTransparency};
                break;
            case 4:
                c = {up, kLow, kHigh, lineTransparency};
                break;
            default:
                c = {kHigh, kLow, down, lineTransparency};
                break;
        }
    }
    return c;
}

void DrawLines::Begin(Vector2 point) {
    WordSearch* ws = wordSearch.get();
    if (!ws || !ws->AcceptsLines() || !line) return;
    startCharacterCell = closestCharacter(point);
    endCharacterCell = -1;
    if (startCharacterCell < 0) return;
    GameObject* g = engine::Instantiate(line.get(), gameObject());
    g->name = "line";
    g->SetActive(true);
    const engine::Color color = DrawColor();
    if (auto* img = g->GetComponent<engine::Image>()) img->color = color;
    ws->lastColor = color;
    currentLine = g;
    drawing = true;
    // With both ends on one cell, a press released without a Stretch is discarded by Finish.
    endCharacterCell = startCharacterCell;
    // The rounded ends are made once per line, so stretching it allocates nothing.
    if (auto* img = g->GetComponent<engine::Image>())
        img->sprite = engine::Sprite::Rounded((lineWithCellWidth ? ws->width : lineWidth) / 2);
    Place(g, startCharacterCell, startCharacterCell);
}

void DrawLines::Stretch(Vector2 point) {
    WordSearch* ws = wordSearch.get();
    if (!drawing || !ws || !currentLine) return;
    // Play may have stopped since Begin, so the unfinished line is removed instead of being left
    // on the board.
    if (!ws->AcceptsLines()) {
        Cancel();
        return;
    }
    const int end = ws->SnappedEnd(startCharacterCell, point);
    // A negative end keeps the last good one, so the line stays where it was.
    if (end < 0) return;
    endCharacterCell = end;
    Place(currentLine.get(), startCharacterCell, endCharacterCell);
}

// Lays the line as a rotated bar: the middle of the two cell centres is its position, their
// distance its length, and their angle its rotation. Both centres are first brought into the
// parent's local space, where anchoredPosition and sizeDelta apply.
void DrawLines::Place(GameObject* g, int from, int to) const {
    const WordSearch* ws = wordSearch.get();
    if (!ws || !g) return;
    const Vector2 a = ws->CellCentre(from), b = ws->CellCentre(to);
    engine::Transform* parent = transform();
    const Vector2 la = parent->InverseTransformPoint(a), lb = parent->InverseTransformPoint(b);
    const float thickness = lineWithCellWidth ? ws->width : lineWidth;
    // The extra length is shared by both ends because the pivot is central. With width 40,
    // lineEndLength 0.5 and centres 120 apart, the bar is 140 long.
    const float length = (lb - la).magnitude() + ws->width * lineEndLength;
    engine::Transform* t = g->transform();
    t->anchorMin = t->anchorMax = {0.5f, 0.5f};
    t->pivot = {0.5f, 0.5f};
    // On a single cell the distance is 0, so the length is held to at least the thickness and the
    // bar does not become narrower than it is high.
    t->sizeDelta = {std::max(length, thickness), thickness};
    t->anchoredPosition = (la + lb) * 0.5f;
    t->SetLocalRotation(std::atan2(lb.y - la.y, lb.x - la.x) * kDegreesPerRadian);
}

void DrawLines::Finish() {
    if (!drawing) return;
    // The drag state is cleared before the board is told, so the line is no longer the current one
    // and a later Cancel cannot destroy a line that was kept.
    drawing = false;
    WordSearch* ws = wordSearch.get();
    GameObject* g = currentLine.get();
    currentLine = engine::Ref<GameObject>();
    if (!ws || !g || startCharacterCell < 0 || endCharacterCell < 0 ||
        startCharacterCell == endCharacterCell || !ws->AcceptsLines()) {
        if (g) engine::Destroy(g);
        return;
    }
    ws->drewNewLine(startCharacterCell, endCharacterCell, false, ws->CellCentre(endCharacterCell));
    // The board answers through `checkUserWord`: 1 after the call means the line stays. It is put
    // back to 0 so that this answer is not taken for the next line's. The name, such as "12-15",
    // is the record undo depends on, so the two must change together.
    if (ws->checkUserWord == 1) {
        g->name = std::to_string(startCharacterCell) + "-" + std::to_string(endCharacterCell);
        lines.push_back(g);
        ws->checkUserWord = 0;
    } else {
        engine::Destroy(g);
    }
}

// Can be called with no line under way; it then just leaves the state cleared.
void DrawLines::Cancel() {
    drawing = false;
    if (GameObject* g = currentLine.get()) engine::Destroy(g);
    currentLine = engine::Ref<GameObject>();
}

void DrawLines::undo() {
    WordSearch* ws = wordSearch.get();
    if (!ws || ws->levelDone) return;
    // Entries whose object is already gone are popped and passed over, so one call takes back the
    // newest line that still exists, then returns.
    while (!lines.empty()) {
        GameObject* g = lines.back().get();
        lines.pop_back();
        if (!g) continue;
        const std::string& name = g->name;
        const auto dash = name.find('-');
        // "12-15" gives s = 12 and e = 15, and the board is told to remove that line. `name`
        // refers to a string inside the object, so it is read before Destroy.
        if (dash != std::string::npos && dash > 0) {
            const int s = std::atoi(name.substr(0, dash).c_str());
            const int e = std::atoi(name.substr(dash + 1).c_str());
            ws->drewNewLine(s, e, true, Vector2{0, 0});
            ws->checkUserWord = 0;
        }
        engine::Destroy(g);
        return;
    }
}

void DrawLines::HandleUndoKey() {
    if (Input::GetKeyDown(engine::KeyCode::Backspace) && !drawing && wordSearch &&
        wordSearch->AcceptsLines())
        undo();
}

// Moves a cell cursor with the arrows and draws with Space or Return: the first press begins a
// line at the cursor, the next finishes it. The cursor's visibility is settled before the early
// return, so the ring also disappears when play stops.
void DrawLines::HandleCursorKeys() {
    WordSearch* ws = wordSearch.get();
    const bool playing = ws && ws->AcceptsLines() && ws->size > 0;
    int dx = 0, dy = 0;
    if (playing) {
        if (Input::GetKeyDown(engine::KeyCode::LeftArrow)) dx = -1;
        if (Input::GetKeyDown(engine::KeyCode::RightArrow)) dx = 1;
        if (Input::GetKeyDown(engine::KeyCode::UpArrow)) dy = -1;
        if (Input::GetKeyDown(engine::KeyCode::DownArrow)) dy = 1;
    }
    const bool moved = dx != 0 || dy != 0;
    // The ring shows once the keyboard is used, so it does not sit in the way of a finger.
    if (moved) keyboardUsed_ = true;
    if (GameObject* c = cursor.get()) {
        const bool shown = playing && keyboardUsed_;
        if (c->activeSelf() != shown) c->SetActive(shown);
    }
    if (!playing) return;
    const int size = ws->size;
    int x = cursorCell % size, y = cursorCell / size;
    if (moved) {
        // Column and row are clamped separately, so a move past the right edge stays in its row
        // and does not wrap to the next one.
        x = std::clamp(x + dx, 0, size - 1);
        y = std::clamp(y + dy, 0, size - 1);
        cursorCell = y * size + x;
    }
    // The cursor may have been left on a larger grid: cell 99 of a 10 x 10 board becomes 63 on an
    // 8 x 8 one.
    cursorCell = std::clamp(cursorCell, 0, size * size - 1);
    if (GameObject* c = cursor.get()) {
        const Vector2 local = transform()->InverseTransformPoint(ws->CellCentre(cursorCell));
        engine::Transform* t = c->transform();
        t->anchorMin = t->anchorMax = {0.5f, 0.5f};
        t->anchoredPosition = local;
        t->sizeDelta = {ws->width * 1.05f, ws->width * 1.05f};
    }
    // Limited to frames with a cursor move, so a resting cursor does not pull a mouse or touch
    // drag back to its own cell. It runs before the Space test, so an arrow and Space in the same
    // frame finish on the new cell.
    if (drawing && moved) Stretch(ws->CellCentre(cursorCell));
    if (Input::GetKeyDown(engine::KeyCode::Space) || Input::GetKeyDown(engine::KeyCode::Return)) {
        if (drawing) {
            Finish();
        } else {
            Begin(ws->CellCentre(cursorCell));
        }
    }
}

void DrawLinesMouseInput::Update() {
    HandleUndoKey();
    HandleCursorKeys();
    // Begin comes before Stretch so that a press can start and stretch its line in the same frame.
    if (Input::GetMouseButtonDown(0)) Begin(Input::mousePosition());
    if (Input::GetMouseButton(0) && drawing) Stretch(Input::mousePosition());
    if (Input::GetMouseButtonUp(0)) Finish();
}

void DrawLinesTouchInput::Update() {
    HandleUndoKey();
    HandleCursorKeys();
    // The keys are handled above this return, so a keyboard works even when nothing touches the
    // screen.
    if (Input::touchCount() <= 0) return;
    const engine::Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            Begin(touch.position);
            break;
        case engine::TouchPhase::Moved:
            Stretch(touch.position);
            break;
        case engine::TouchPhase::Ended:
            Finish();
            break;
        default:
            break;
    }
}

}  // namespace wordsearch
