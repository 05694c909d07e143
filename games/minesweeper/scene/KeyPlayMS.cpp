// Keyboard and right-button play on the minesweeper board; see KeyPlayMS.h.
#include "games/minesweeper/scene/KeyPlayMS.h"

#include "engine/input/Input.h"
#include "engine/ui/World.h"
#include "games/minesweeper/scene/GameManagerMS.h"
#include "games/minesweeper/scene/GameUIMS.h"
#include "kit/HistoryKeys.h"

namespace minesweeper {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
namespace kit = tovani::kit;

namespace {
// The frame's bars, in tiles.
constexpr float kBarWidth = 0.1f;
constexpr float kMarkerMargin = 0.04f;
constexpr int kMarkerOrder = 3;  // above the flag, below the explosion
}  // namespace

GameObject* KeyPlayMS::BuildMarker(Board* board, float tileSize, engine::Color color) {
    GameObject* frame = GameObject::Create("keyCursor", board->gameObject());
    const float outer = tileSize + 2 * kMarkerMargin;
    const float w = kBarWidth * tileSize;
    const float off = (outer - w) / 2;
    struct Bar {
        const char* name;
        float x, y, width, height;
    };
    const Bar bars[] = {{"top", 0, off, outer, w},
                        {"bottom", 0, -off, outer, w},
                        {"left", -off, 0, w, outer},
                        {"right", off, 0, w, outer}};
    for (const Bar& b : bars) {
        GameObject* g = GameObject::Create(b.name, frame);
        g->transform()->SetLocalPosition({b.x, b.y, 0});
        auto* r = g->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Rectangle();
        r->size = {b.width, b.height};
        r->color = color;
        r->sortingOrder = kMarkerOrder;
    }
    frame->SetActive(false);
    return frame;
}

void KeyPlayMS::Start() {
    screen_ = engine::FindObjectOfType<GameUIMS>(true);
    gate_.Cover(helpPanel);
    if (GameUIMS* s = screen_.get()) gate_.Cover(s->confirmPanel);
    if (Board* b = board.get()) {
        // Rows run left to right and columns bottom to top on screen.
        kit::ArrowSteps steps;
        steps.up = {0, 1};
        steps.down = {0, -1};
        steps.left = {-1, 0};
        steps.right = {1, 0};
        cursor_ = kit::KeyCursor(b->boardWidth, b->boardHeight, steps);
        // Start in the middle of the board, where a first guess is as good as any.
        cursor_.MoveTo({b->boardWidth / 2, b->boardHeight / 2});
    }
    ShowMarker();
}

Tile* KeyPlayMS::TileUnderMouse() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !board) return nullptr;
    const engine::Vector2 p = Input::mousePosition();
    const engine::Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
    return board->TileAtWorld({w.x, w.y});
}

void KeyPlayMS::Open(Tile* tile) {
    if (!tile) return;
    // An opened number chords; a closed tile opens whatever the flag switch says.
    const TapResult result = tile->isVisited ? board->Chord(tile->row, tile->col)
                                             : board->Tap(tile->row, tile->col, false);
    tile->Announce(result);
}

void KeyPlayMS::Flag(Tile* tile) {
    if (!tile) return;
    if (tile->isVisited) {
        tile->Announce(board->Chord(tile->row, tile->col));
        return;
    }
    tile->Announce(board->Tap(tile->row, tile->col, true));
}

void KeyPlayMS::Update() {
    // The history and new-game keys work on the end panel too (an undone
    // mine), but not under the pause panel, the help or a question.
    const GameManagerMS* hub = GameManagerMS::Instance();
    GameUIMS* screen = screen_.get();
    gate_.paused = !hub || hub->IsPause;
    if (screen && gate_.Open() && kit::NoDialogOver()) {
        if (kit::RouteHistoryKeys([screen] { screen->UndoMove(); },
                                  [screen] { screen->RedoMove(); })) {
            ShowMarker();
            return;
        }
        if (kit::NewGamePressed()) {
            screen->RequestNewGame();
            return;
        }
    }
    // The board itself also rests once the game is over.
    if (!gate_.Open() || hub->IsGameOver || !board || !kit::KeysFreeForGame()) return;
    if (Input::GetMouseButtonDown(0)) {
        if (Tile* t = TileUnderMouse()) cursor_.MoveTo({t->row, t->col});
    }
    if (Input::GetMouseButtonDown(1)) {
        if (Tile* t = TileUnderMouse()) {
            cursor_.MoveTo({t->row, t->col});
            Flag(t);
        }
    }
    const bool moved = cursor_.ReadArrows();
    const bool open = kit::ActivatePressed();
    const bool flag = Input::GetKeyDown(KeyCode::F);
    if (open || flag) cursor_.Show();
    if (open || flag || moved || Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1))
        ShowMarker();
    // One move a frame: a tile opened by the key comes before a flag on it.
    Tile* at = board->TileAt(cursor_.cell().row, cursor_.cell().col);
    if (open) {
        Open(at);
    } else if (flag && at && !at->isVisited) {
        at->Announce(board->Tap(at->row, at->col, true));
    }
}

void KeyPlayMS::ShowMarker() {
    GameObject* m = marker.get();
    if (!m) return;
    Tile* at = board ? board->TileAt(cursor_.cell().row, cursor_.cell().col) : nullptr;
    const bool on = cursor_.shown() && at;
    if (on) m->transform()->SetLocalPosition(at->transform()->localPosition());
    if (m->activeSelf() != on) m->SetActive(on);
}

}  // namespace minesweeper
