// The Color Blocks controller; see GameManagerBlocks.h.
#include "games/colorblocks/scene/GameManagerBlocks.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/World.h"
#include "games/colorblocks/scene/GridUnitBlocks.h"
#include "games/colorblocks/scene/PentominoBar.h"
#include "games/colorblocks/scene/PentominoHolder.h"
#include "games/colorblocks/scene/PentominoUnit.h"
#include "games/colorblocks/scene/ScoreManagerBlocks.h"
#include "games/colorblocks/scene/SoundManagerBlocks.h"
#include "kit/KeyCursor.h"

namespace colorblocks {

using namespace engine;

Ref<GameManagerBlocks> GameManagerBlocks::instance_;
bool GameManagerBlocks::isRestart = false;

namespace {

constexpr int kBoardSortingBase = 10;
constexpr float kNoMoreMovesTime = 1.5f;
constexpr float kClearAfterGameOver = 1.0f;
constexpr float kRemovalCopyLife = 1.0f;

// Takes a pointer to member so the caller names a sound without holding the manager; the manager
// is looked up at the moment of the call, and with none present the effect is skipped.
void PlayEffect(Kestrel::Sound SoundManagerBlocks::*sound) {
    if (SoundManagerBlocks* sm = SoundManagerBlocks::Instance()) sm->PlaySound(sm->*sound, true, 1);
}

}  // namespace

void GameManagerBlocks::Awake() {
    // The most recently started scene's manager is the one.
    instance_ = this;
}

void GameManagerBlocks::OnDestroy() {
    // Another manager may already have claimed the pointer in its Awake by the time this one is
    // destroyed, so it is cleared only while it still points here.
    if (instance_.get() == this) instance_ = nullptr;
    // The sound manager outlives the scene; the game's music does not.
    if (SoundManagerBlocks* sm = SoundManagerBlocks::Instance()) sm->StopMusic();
    // The 30 fps request belongs to this scene: the next scene gets the
    // rate that was asked for before it.
    if (Application::targetFrameRate() == targetFrameRate && previousFrameRate_ > 0) {
        Application::SetTargetFrameRate(previousFrameRate_);
    }
}

void GameManagerBlocks::Start() {
    // Read before the next line overwrites it, because OnDestroy restores this value. A rate of 0
    // or less is not restored.
    previousFrameRate_ = Application::targetFrameRate();
    Application::SetTargetFrameRate(targetFrameRate);
    // The reset comes before PrepareGame because, on a restart, PrepareGame goes straight on into
    // StartGame.
    if (ScoreManagerBlocks* score = ScoreManagerBlocks::Instance()) score->Reset();
    PrepareGame();
}

// Asking for the current state does nothing, not even an event. Otherwise state_ changes first, a
// held piece is returned, listeners are told, and only then are the grid and bar set up, so a
// listener that hears Playing on a new game runs before the new cells exist.
void GameManagerBlocks::SetGameState(GameStateBlocks state) {
    if (state == state_) return;
    const GameStateBlocks old = state_;
    state_ = state;
    if (state != GameStateBlocks::Playing) {
        // A piece held when the game stops playing goes back to its slot.
        if (PentominoHolder* held = PentominoHolder::pentominoObjectBeingDrag.get()) {
            // The shared drag reference goes first, so nothing called below still finds this piece
            // as the held one. The beingDrag test then limits the return to a piece that is really
            // in mid-drag.
            PentominoHolder::pentominoObjectBeingDrag = nullptr;
            if (held->beingDrag) {
                held->beingDrag = false;
                for (auto& u : held->pentominoUnitList) {
                    if (u) u->ResetShadow();
                }
                held->transform()->SetLocalScale(polyominoHolderDefaultScale);
                held->SnapBackToDefaultPosition();
            }
        }
        // A pointer still held when play resumes is therefore treated as a new touch and gets its
        // own Enter. ignoringTouch_ is left alone, so a touch that belongs to the screens stays
        // ignored until it is released.
        touching = false;
    }
    GameStateChanged.Invoke(state, old);
    if (state == GameStateBlocks::Playing) {
        // Coming back from Paused keeps the board as it was; from any other state a new one is
        // built. GenerateGrid also empties the bar through ClearAll, so it has to run before the
        // bar is switched on.
        if (old != GameStateBlocks::Paused) GenerateGrid();
        if (barObject) barObject->SetActive(true);
    } else if (barObject) {
        barObject->SetActive(false);
    }
    // GameOver does not clear here: its board stays visible until the delayed call in GameOver.
    if (state == GameStateBlocks::Prepare) ClearAll();
}

void GameManagerBlocks::StartGame() {
    SetGameState(GameStateBlocks::Playing);
    if (SoundManagerBlocks* sm = SoundManagerBlocks::Instance())
        sm->PlayMusic(sm->background, true);
}

// Reached at the end of Wait2GameOver or by a direct call. Setting gameOverSequenceStarted_ here
// too means an end test still waiting cannot start the notice after a direct call.
void GameManagerBlocks::GameOver() {
    if (state_ == GameStateBlocks::GameOver) return;
    gameOverSequenceStarted_ = true;
    NoMoreMovesGO = false;
    if (SoundManagerBlocks* sm = SoundManagerBlocks::Instance()) {
        sm->StopMusic();
        sm->PlaySound(sm->gameOver, true, 1);
    }
    SetGameState(GameStateBlocks::GameOver);
    // The callback fires a second later, when the scene may have been reloaded, so it holds a Ref
    // and checks it instead of using a bare this.
    Ref<GameManagerBlocks> self = this;
    Invoke(
        [self] {
            if (self) self->ClearAll();
        },
        kClearAfterGameOver);
}

void GameManagerBlocks::PauseGame() {
    if (state_ == GameStateBlocks::Playing) SetGameState(GameStateBlocks::Paused);
}

void GameManagerBlocks::UnPauseGame() {
    // The check keeps Prepare and GameOver from slipping into Playing through a stray resume.
    // StartGame is not used, so the music is not started again.
    if (state_ == GameStateBlocks::Paused) SetGameState(GameStateBlocks::Playing);
}

// The reload gives a new manager whose Start reaches PrepareGame, which finds isRestart set and
// begins play. A negative delay counts as 0.
void GameManagerBlocks::RestartGame(float delay) {
    // The flag is set as the reload starts, so leaving for the start menu
    // during the wait does not skip the start screen of a later visit.
    Invoke(
        [] {
            isRestart = true;
            SceneManager::LoadScene(SceneManager::GetActiveScene().name);
        },
        std::max(0.0f, delay));
}

void GameManagerBlocks::PrepareGame() {
    // state_ already begins as Prepare, so in a new manager's Start this call returns at once,
    // with no event and no ClearAll.
    SetGameState(GameStateBlocks::Prepare);
    if (isRestart) {
        // Lowered before play starts, so one restart request serves one load only.
        isRestart = false;
        StartGame();
    }
}

void GameManagerBlocks::Wait2GameOver() {
    if (gameOverSequenceStarted_ || state_ == GameStateBlocks::GameOver) return;
    // Raised before the wait, so a second end test that comes due during the notice returns above.
    // Nothing in this class lowers it again; a restart gets a fresh flag with the new manager.
    gameOverSequenceStarted_ = true;
    StartCoroutine(Routine::From([this]() -> Routine {
        NoMoreMovesGO = true;
        co_await WaitForSeconds{kNoMoreMovesTime};
        NoMoreMovesGO = false;
        GameOver();
    }));
}

// ---------------------------------------------------------------- the board

void GameManagerBlocks::GenerateGrid() {
    // gridUnitList must be empty before the loop fills it, since CellAt finds a cell by its
    // position in the list.
    ClearAll();
    board = BlocksBoard(numberOfRows, numberOfColumns);
    const Vector3 anchor = gridAnchor ? gridAnchor->transform()->position() : Vector3{0, 0, 0};
    GameObject* parent = gridRoot ? gridRoot.get() : gameObject();
    gridUnitList.reserve(static_cast<size_t>(board.Rows() * board.Columns()));
    // Row by row, columns inside: this order is what CellAt's row * columns + col relies on. Sizes
    // come from the board, not the settings, so the list and the board agree even if a setting
    // changes later.
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Columns(); ++c) {
            GameObject* g = gridUnitTemplate ? Instantiate(gridUnitTemplate.get(), parent)
                                             : GameObject::Create("GridUnit", parent);
            g->name = "GridUnit_" + std::to_string(r) + "_" + std::to_string(c);
            g->SetActive(true);
            auto* cell = g->GetComponent<GridUnitBlocks>();
            if (!cell) cell = g->AddComponent<GridUnitBlocks>();
            if (!cell->look) cell->look = g->GetComponent<SpriteRenderer>();
            // Columns run to the right and rows downward: with spacing 2, row 1, column 2 lies at
            // anchor + (4, -2, 1). SetGridAtCenter then moves the whole block.
            g->transform()->SetPosition(anchor + Vector3{static_cast<float>(c) * spacing,
                                                         -static_cast<float>(r) * spacing, 1});
            // The row is stored in x and the column in y.
            cell->gridUnitIndex = {static_cast<float>(r), static_cast<float>(c)};
            cell->SetColor(gridDefaultColor);
            gridUnitList.push_back(cell);
        }
    }
    SetGridAtCenter();
}

// The first and last entries are opposite corners, so their midpoint is the board's centre. For 10
// by 10 cells with spacing 2 the corners are at (0, 0) and (18, -18) from the anchor; the midpoint
// (9, -9) gives a shift of (-9, 9), and the cells then span -9 to 9 both ways. z is untouched.
void GameManagerBlocks::SetGridAtCenter() {
    if (gridUnitList.empty() || !gridUnitList.front() || !gridUnitList.back()) return;
    const Vector3 anchor = gridAnchor ? gridAnchor->transform()->position() : Vector3{0, 0, 0};
    const Vector3 first = gridUnitList.front()->transform()->position();
    const Vector3 last = gridUnitList.back()->transform()->position();
    const Vector3 shift{anchor.x - (first.x + last.x) / 2, anchor.y - (first.y + last.y) / 2, 0};
    for (auto& cell : gridUnitList) {
        if (cell) cell->transform()->SetPosition(cell->transform()->position() + shift);
    }
}

void GameManagerBlocks::ClearAll() {
    PentominoHolder::pentominoObjectBeingDrag = nullptr;
    for (auto* root : {gridRoot.get(), pieceRoot.get()}) {
        if (!root) continue;
        // A copy: a destroyed child leaves the list at once.
        const auto children = root->children();
        for (const auto& child : children) Destroy(child.get());
    }
    gridUnitList.clear();
    board.FreeAll();
    if (pentominoBar* bar = pentominoBar::Instance()) bar->Clear();
    numberOfPentominiUnitHasSetInPlace = 0;
    numberOfMinoHaveToSetInPlace = 0;
    gridUnitHasChanged.clear();
    listToClear.clear();
}

GridUnitBlocks* GameManagerBlocks::CellAt(CellIndex cell) const {
    if (!board.Inside(cell)) return nullptr;
    // With 10 columns, cell {2, 3} is entry 23. The size check on the next line returns null while
    // the list is empty, as it is after ClearAll.
    const size_t i = static_cast<size_t>(cell.row * board.Columns() + cell.col);
    return i < gridUnitList.size() ? gridUnitList[i].get() : nullptr;
}

BoardGeometry GameManagerBlocks::Geometry() const {
    BoardGeometry g;
    g.spacing = spacing;
    // Read from the live cell and not computed from the anchor, so the shift made by
    // SetGridAtCenter is included.
    if (GridUnitBlocks* first = CellAt({0, 0})) {
        const Vector3 p = first->transform()->position();
        g.cell00 = {p.x, p.y};
    } else {
        // No cells (yet): a board of nothing lies nowhere near the pointer.
        g.cell00 = {1e6f, 1e6f};
    }
    return g;
}

DealSettings GameManagerBlocks::Dealing() const {
    DealSettings s;
    s.numberOfpolyominoType = numberOfpolyominoType;
    s.numberOfpolyominoUnitStandNextToEachOthers = numberOfpolyominoUnitStandNextToEachOthers;
    s.increaseNumberOfColorBaseOnPlayerScore = increaseNumberOfColorBaseOnPlayerScore;
    s.numberOfStartColor = numberOfStartColor;
    s.colorIncreasementStep = colorIncreasementStep;
    return s;
}

Color GameManagerBlocks::DisplayColor(pentominoColor color) const {
    // Colour values 1 to 5 select entries 0 to 4 of colorList; a value outside that range shows as
    // white.
    const int i = static_cast<int>(color) - 1;
    if (i < 0 || i >= 5) return Color::white();
    return colorList[i];
}

// ---------------------------------------------------------------- the pointer

bool GameManagerBlocks::PointerHeld() const {
    return Input::GetMouseButton(0) || Input::touchCount() > 0;
}

// A touch takes precedence over the mouse. Without a main camera the screen position is returned
// unconverted.
Vector2 GameManagerBlocks::PointerWorld() {
    const Vector2 screen =
        Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
    const Camera* camera = Camera::main();
    if (!camera) return screen;
    const Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

std::optional<Vector3> GameManagerBlocks::PointerOnSurface() const {
    const Vector2 p = PointerWorld();
    // With no surface object every point counts as on the board; a surface object without a
    // Collider2D gives no point at all.
    if (!boardSurface) return Vector3{p.x, p.y, 0};
    const auto* surface = boardSurface->GetComponent<Collider2D>();
    if (!surface || !surface->OverlapPoint(p)) return std::nullopt;
    return Vector3{p.x, p.y, 0};
}

// Called from both Update and FixedUpdate, because a press is reported for a single frame and that
// frame may have no physics step. Once the touch is being tracked, the recorded point is not
// overwritten.
void GameManagerBlocks::NotePress() {
    const bool began = Input::GetMouseButtonDown(0) ||
                       (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began);
    if (began && !touching) {
        pressPoint_ = PointerWorld();
        pressFresh_ = true;
        const Vector2 screen =
            Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
        const EventSystem* events = EventSystem::current();
        pressOverScreens_ = events && events->RaycastUI(screen) != nullptr;
    }
}

// Presses are noted in every state, so one made on a screen just before play starts is still known
// to belong to that screen. Pieces hear about touches only while Playing.
void GameManagerBlocks::FixedUpdate() {
    NotePress();
    if (state_ == GameStateBlocks::Playing) CheckTouchState();
}

// Turns the held or released pointer into Enter once, Move for each change of position, and Exit
// once. `touching` remembers whether the current press has been handled already.
void GameManagerBlocks::CheckTouchState() {
    auto tellPieces = [this](TouchState s) {
        TouchStateChange.Invoke(s);
        pentominoBar* bar = pentominoBar::Instance();
        if (!bar) return;
        // A copy: a drop removes the piece from the bar while it is told.
        const auto pieces = bar->pentominoHolderList;
        for (const auto& piece : pieces) {
            if (piece) piece->OnTouchStateChanged(s);
        }
    };
    if (!PointerHeld()) {
        if (touching) {
            touching = false;
            // Pieces never got an Enter for an ignored touch, so they get no Exit either.
            if (!ignoringTouch_) tellPieces(TouchState::Exit);
        }
        ignoringTouch_ = false;
        return;
    }
    if (!touching && pressOverScreens_) {
        // Marking the touch as already begun keeps it out of the Enter branch below;
        // ignoringTouch_ then silences it until release.
        touching = true;
        ignoringTouch_ = true;
        pressFresh_ = false;
        pressOverScreens_ = false;
    }
    if (ignoringTouch_) return;
    const std::optional<Vector3> point = PointerOnSurface();
    if (!touching) {
        // Decided once per touch: a touch that begins off the surface sends Enter but no Move,
        // even if it later slides onto the board.
        lastRayHit = point.has_value();
        lastRayPos = point.value_or(Vector3{0, 0, 0});
        touching = true;
        tellPieces(TouchState::Enter);
        // Cleared only after the pieces have heard Enter, because until then TouchStartWorld gives
        // them the recorded press point instead of the current pointer.
        pressFresh_ = false;
        return;
    }
    // While the pointer is off the surface lastRayPos stays put, so the first Move after its
    // return covers the whole gap: from (2, 0) to (5, 0) the delta is (3, 0).
    if (lastRayHit && point && !(*point == lastRayPos)) {
        deltaMousePosition = *point - lastRayPos;
        lastRayPos = *point;
        tellPieces(TouchState::Move);
    }
    touching = true;
}

void GameManagerBlocks::Update() {
    NotePress();
    if (state_ != GameStateBlocks::Playing) return;
    // The keyboard: R or Space turns the piece being held; 1, 2 and 3 turn
    // the piece in that slot of the bar while none is held.
    if (Input::GetKeyDown(KeyCode::R) || Input::GetKeyDown(KeyCode::Space)) {
        if (PentominoHolder* held = PentominoHolder::pentominoObjectBeingDrag.get()) {
            held->RotatePentominoHolder();
        }
    }
    ReadPieceKeys();
    if (PentominoHolder::pentominoObjectBeingDrag) return;
    pentominoBar* bar = pentominoBar::Instance();
    if (!bar) return;
    for (int slot = 0; slot < 3; ++slot) {
        if (!Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + slot)))
            continue;
        for (auto& piece : bar->pentominoHolderList) {
            if (piece && piece->slotIndex == slot) piece->RotatePentominoHolder();
        }
    }
}

void GameManagerBlocks::MarkKeyPiece(PentominoHolder* piece, bool on) {
    if (!piece || keyLifted_) return;
    // The chosen piece of the bar stands a little larger than the others.
    const float s = on ? 1.25f : 1.f;
    piece->transform()->SetLocalScale({s, s, 1});
}

void GameManagerBlocks::ReadPieceKeys() {
    if (!tovani::kit::KeysFreeForGame()) return;
    pentominoBar* bar = pentominoBar::Instance();
    if (!bar) return;
    PentominoHolder* piece = keyPiece_.get();
    if (!piece) keyLifted_ = false;
    // A finger took over: the keys let go.
    if (PentominoHolder* held = PentominoHolder::pentominoObjectBeingDrag.get();
        held && held != piece) {
        keyPiece_ = nullptr;
        keyLifted_ = false;
        return;
    }
    const bool left = Input::GetKeyDown(KeyCode::LeftArrow);
    const bool right = Input::GetKeyDown(KeyCode::RightArrow);
    const bool up = Input::GetKeyDown(KeyCode::UpArrow);
    const bool down = Input::GetKeyDown(KeyCode::DownArrow);
    const bool enter = Input::GetKeyDown(KeyCode::Return);
    if (!keyLifted_) {
        if (!left && !right && !enter) return;
        std::vector<PentominoHolder*> pieces;
        for (auto& p : bar->pentominoHolderList)
            if (p && !p->IsDestroyPending()) pieces.push_back(p.get());
        std::sort(pieces.begin(), pieces.end(),
                  [](auto* a, auto* b) { return a->slotIndex < b->slotIndex; });
        if (pieces.empty()) return;
        auto it = std::find(pieces.begin(), pieces.end(), piece);
        if (it == pieces.end()) {
            piece = pieces.front();
        } else if (left || right) {
            const int n = static_cast<int>(pieces.size());
            const int i = static_cast<int>(it - pieces.begin()) + (right ? 1 : -1);
            MarkKeyPiece(*it, false);
            piece = pieces[static_cast<size_t>((i % n + n) % n)];
        } else if (enter) {
            // Lift it over the middle of the board.
            keyLifted_ = true;
            piece->FinishRotation();
            piece->transform()->SetLocalScale({1, 1, 1});
            for (auto& u : piece->pentominoUnitList)
                if (u) u->SetSortingBase(PentominoHolder::kDragSortingBase);
            const BoardGeometry g = Geometry();
            const Point2 c = g.CellCenter({board.Rows() / 2, board.Columns() / 2});
            piece->transform()->SetPosition({c.x, c.y, piece->defaultPosition.z - 2});
            piece->CheckIfOnGridUnitByNearestPosition();
            return;
        }
        keyPiece_ = piece;
        MarkKeyPiece(piece, true);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        piece->CheckAndClearShadow();
        piece->SnapBackToDefaultPosition();
        keyLifted_ = false;
        return;
    }
    if (left || right || up || down) {
        const float s = Geometry().spacing;
        const Vector3 at = piece->transform()->position();
        const Vector3 step{right ? s : left ? -s : 0, up ? s : down ? -s : 0, 0};
        piece->transform()->SetPosition(at + step);
        piece->CheckIfOnGridUnitByNearestPosition();
    }
    if (Input::GetKeyDown(KeyCode::R)) {
        piece->FinishRotation();
        piece->RotatePentominoHolder();
        piece->FinishRotation();
        piece->CheckIfOnGridUnitByNearestPosition();
    }
    if (enter) {
        piece->CheckIfOnGridUnitByNearestPosition();
        if (piece->AllSquaresHaveTargets()) {
            keyPiece_ = nullptr;
            keyLifted_ = false;
            piece->CheckAndSnap();
        }
    }
}

// ---------------------------------------------------------------- landing

void GameManagerBlocks::OnPentominoHolderSnapToGrid(PentominoHolder* piece) {
    if (!piece) return;
    // The order matters: count first, then the bar lets the piece go, and
    // only then do the squares land.
    numberOfMinoHaveToSetInPlace = static_cast<int>(
        std::count_if(piece->pentominoUnitList.begin(), piece->pentominoUnitList.end(),
                      [](const Ref<PentominoUnit>& u) { return u && !u->dropedDown; }));
    numberOfPentominiUnitHasSetInPlace = 0;
    gridUnitHasChanged.clear();
    if (pentominoBar* bar = pentominoBar::Instance()) bar->OnPentominoSnapToGrid(piece);
    const auto units = piece->pentominoUnitList;
    for (const auto& u : units) {
        if (!u || u->dropedDown) continue;
        GridUnitBlocks* cell = u->gridUnitUnderThisPentominoUnit.get();
        // Each counted square needs a cell under it. One without a cell stays in the expected
        // number but does not land, and the clearing step waits for the two numbers to match.
        if (!cell) continue;
        GameObject* g = u->gameObject();
        const Vector3 before = g->transform()->position();
        // The square leaves its piece for the grid root, keeping its world position, so ClearAll
        // later removes it with the cells.
        g->transform()->SetParent(gridRoot ? gridRoot.get() : nullptr, true);
        const Vector3 target = cell->transform()->position();
        g->transform()->SetPosition({target.x, target.y, before.z + 1});
        g->transform()->SetLocalRotation(0);
        // Undoes any scale the square had inside its piece; slots show pieces at
        // polyominoHolderDefaultScale, 0.7 by default.
        g->transform()->SetLocalScale({1, 1, 1});
        u->SetSortingBase(kBoardSortingBase);
        u->gridUnitUnderThisPentominoUnit = nullptr;
        cell->OnPentominoSnapToGrid(u.get(), cell);
        u->dropedDown = true;
    }
}

void GameManagerBlocks::OnAPentominoHasSetInPlace(GridUnitBlocks* cell) {
    if (!cell) return;
    // The colour is taken from the cell, so the cell must hold its new pentominoUnitColor before
    // this is called.
    board.Set(cell->Index(), cell->pentominoUnitColor);
    ++numberOfPentominiUnitHasSetInPlace;
    gridUnitHasChanged.push_back(cell->Index());
    // Groups are looked for only when the whole piece lies on the board: for four squares, the
    // first three calls just record their cells and the fourth runs the check. The list is emptied
    // after CheckGetPoint because that call reads it.
    if (numberOfPentominiUnitHasSetInPlace == numberOfMinoHaveToSetInPlace) {
        CheckGetPoint();
        numberOfPentominiUnitHasSetInPlace = 0;
        gridUnitHasChanged.clear();
        PlayEffect(&SoundManagerBlocks::tick);
    }
}

void GameManagerBlocks::OnBarHasBeenRefilled() {
    Wait4AllPentominoUnit();
}

// ---------------------------------------------------------------- clearing

void GameManagerBlocks::CheckGetPoint() {
    listToClear =
        board.CheckGetPoint(gridUnitHasChanged, numberOfpolyominoUnitStandNextToEachOthers);
    ClearPentomino();
}

void GameManagerBlocks::ClearPentomino() {
    if (!listToClear.empty()) {
        if (ScoreManagerBlocks* score = ScoreManagerBlocks::Instance()) {
            // The score manager is given the number of squares removed, so clearing five passes 5.
            score->AddScore(static_cast<int>(listToClear.size()));
        }
        PlayEffect(&SoundManagerBlocks::getPoint);
        DestroyPentomino(listToClear);
    }
    listToClear.clear();
    const pentominoBar* bar = pentominoBar::Instance();
    const int pieces = bar ? bar->PieceCount() : 0;
    const int slots = bar ? static_cast<int>(bar->defaultPositionList.size()) : 0;
    // With three slots, one or two remaining pieces start the end test here. An empty bar has
    // nothing to test until OnBarHasBeenRefilled starts it.
    if (pieces >= 1 && pieces < slots) Wait2CheckEndGame();
}

// Frees each cell in both places that record it, the rules board and the cell object, so that they
// keep agreeing about which squares are taken.
void GameManagerBlocks::DestroyPentomino(const std::vector<CellIndex>& squares) {
    for (const CellIndex& index : squares) {
        GridUnitBlocks* cell = CellAt(index);
        if (!cell) continue;  // a cell that is gone is skipped
        cell->SetColor(gridDefaultColor);
        board.Free(index);
        PentominoUnit* square = cell->pentominoUnitAtThisPosition.get();
        cell->pentominoUnitAtThisPosition = nullptr;
        cell->pentominoUnitColor = pentominoColor::None;
        if (!square) continue;
        GameObject* g = square->gameObject();
        const Vector3 s = g->transform()->localScale();
        // Halved before copying, so the copy starts at half size as well.
        g->transform()->SetLocalScale(s * 0.5f);
        // The copy plays the removal animation and is destroyed after kRemovalCopyLife, while the
        // real square goes at once; the cell has already let go of it and can take a new one.
        GameObject* copy = Instantiate(g, g->parent());
        copy->name = "RemovedUnit";
        if (auto* unit = copy->GetComponent<PentominoUnit>()) {
            if (unit->animator) unit->animator->SetTrigger("Destroy");
        }
        Destroy(copy, kRemovalCopyLife);
        Destroy(g);
    }
}

// Hands the squares of the pieces now in the bar to the board's own test; a true result leads to
// Wait2GameOver.
bool GameManagerBlocks::CheckEndGame() const {
    std::vector<PieceSquares> pieces;
    if (const pentominoBar* bar = pentominoBar::Instance()) {
        for (const auto& piece : bar->pentominoHolderList) {
            if (piece) pieces.push_back(piece->Squares());
        }
    }
    return board.CheckEndGame(pieces);
}

void GameManagerBlocks::StartEndTest(float delay) {
    StartCoroutine(Routine::From([this, delay]() -> Routine {
        co_await WaitForSeconds{delay};
        // A test that comes due during a pause waits for the game to go on.
        co_await WaitWhile{[this] { return state_ == GameStateBlocks::Paused; }};
        // The state is checked again because the game may have ended or gone back to Prepare
        // during the wait. The bar is also read only now, so the test judges the pieces present
        // when it comes due. Several tests may be pending together; Wait2GameOver lets just one
        // through.
        if (state_ != GameStateBlocks::Playing) co_return;
        if (CheckEndGame()) Wait2GameOver();
    }));
}

}  // namespace colorblocks
