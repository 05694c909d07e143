/*
 * Runs a tile recall game as a chain of timed coroutines started by checks in each frame.
 * GameManager holds the state, and entering Playing makes CheckHit wait and flash a level.
 * CheckHit passes the chosen targets to RecallLevel and sets flags on the ChangePic tiles, which
 * open and close themselves, then lets taps in. A completed level resets the tiles, slides the
 * grid out and back, grows it when due and flashes again. A wrong tap reveals the missed tiles and
 * ends the game; playing again reloads the scene.
 */
#include "games/tilerecall/scene/RecallGame.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"
#include "games/tilerecall/scene/Kestrel.h"
#include "kit/Sound.h"

namespace tilerecall {

using namespace engine;

namespace {

// Takes a pointer to a member so callers can name a sound without having a manager; with none made
// yet the effect is skipped.
void PlayEffect(Kestrel::Sound Kestrel::SoundManager::*sound) {
    if (!Kestrel::SoundManager::IsInstance()) return;
    Kestrel::SoundManager* sm = Kestrel::SoundManager::Instance();
    sm->PlaySound(sm->*sound);
}

}  // namespace

// ---------------------------------------------------------------- GameManager

void GameManager::Awake() {
    instance_ = this;
}

void GameManager::Start() {
    // Read before the next line changes the rate, since OnDestroy puts this value back.
    previousFrameRate_ = Application::targetFrameRate();
    Application::SetTargetFrameRate(targetFrameRate);
    gate_.Cover(tutorial);
    Kestrel::ScoreManager::Instance().Reset();
    PrepareGame();
}

void GameManager::OnDestroy() {
    // The start menu and the other games keep their own frame rate.
    Application::SetTargetFrameRate(previousFrameRate_);
    // Cleared by its own holder alone: after a reload a newer manager may have registered itself,
    // and that one must stay.
    if (instance_.get() == this) instance_ = nullptr;
}

void GameManager::SetGameState(GameState s) {
    // Setting the current state again does nothing, so listeners hear one event for a real change
    // and a level sequence is not started twice.
    if (s == state_) return;
    const GameState old = state_;
    state_ = s;
    GameStateChanged.Invoke(s, old);
    if (s == GameState::Playing && checkHit) checkHit->OnGameStarted();
}

void GameManager::StartGame() {
    if (state_ != GameState::Prepare) return;
    SetGameState(GameState::Playing);
}

void GameManager::GameOver() {
    SetGameState(GameState::GameOver);
}

void GameManager::PrepareGame() {
    SetGameState(GameState::Prepare);
    // Set just before a reload, the flag lets a replay go straight to Playing instead of waiting
    // for StartGame. It is used up here, so a later plain visit waits again.
    if (isRestart) {
        isRestart = false;
        SetGameState(GameState::Playing);
    }
}

void GameManager::RestartGame(float delay) {
    StartCoroutine(Restart(delay));
}

Routine GameManager::Restart(float delay) {
    co_await WaitForSeconds{delay};
    isRestart = true;
    SceneManager::LoadScene(kTileRecallScene);
}

// ---------------------------------------------------------------- ChangePic

void ChangePic::Update() {
    // CheckHit raises both flags on a chosen tile. Lowering canChange at once makes the flash
    // happen one time per level, while isTarget stays set for the reveal after a wrong tap.
    if (!isTarget || !canChange) return;
    canChange = false;
    ShowOpen();
    if (pulse_) StopCoroutine(pulse_);
    pulse_ = StartCoroutine(CRScaleAnim());
    const GameManager* gm = GameManager::Instance();
    SetDefaultSprite(true, gm ? gm->timings.changePicAfter : 0.8f);
}

void ChangePic::SetDefaultSprite(bool scaleEffect, float delay) {
    // Closing is immediate with neither effect nor delay. Otherwise it runs as a coroutine, and a
    // close already waiting is replaced so the two cannot both fire.
    if (!scaleEffect && delay <= 0) {
        ShowClosed();
        return;
    }
    if (close_) StopCoroutine(close_);
    close_ = StartCoroutine(CloseLater(delay));
}

Routine ChangePic::CloseLater(float delay) {
    co_await WaitForSeconds{delay};
    if (isHit) co_return;  // found or revealed meanwhile: stays open
    ShowClosed();
    if (pulse_) StopCoroutine(pulse_);
    pulse_ = StartCoroutine(CRScaleAnim());
}

// Shrinks the tile to half size and back, 0.1 s each way; halfway through the first leg the scale
// is 0.75. It is a coroutine of its own so that a tap can wait for its end before going on.
Routine ChangePic::CRScaleAnim() {
    Transform* t = transform();
    for (int half = 0; half < 2; ++half) {
        const float from = half == 0 ? 1.f : 0.5f;
        const float to = half == 0 ? 0.5f : 1.f;
        float elapsed = 0;
        while (elapsed < 0.1f) {
            elapsed += Time::deltaTime();
            const float s = from + (to - from) * std::min(1.f, elapsed / 0.1f);
            t->SetLocalScale({s, s, 1});
            co_await NextFrame{};
        }
    }
    t->SetLocalScale({1, 1, 1});
}

void ChangePic::ShowOpen() {
    const GameManager* gm = GameManager::Instance();
    if (!image || !gm) return;
    image->sprite = gm->openedSprite;
    image->color = gm->openedSpriteColor;
}

void ChangePic::ShowMissed() {
    const GameManager* gm = GameManager::Instance();
    if (!image || !gm) return;
    image->sprite = gm->openedSprite;
    image->color = gm->missedSpriteColor;
}

void ChangePic::ShowClosed() {
    const GameManager* gm = GameManager::Instance();
    if (!image || !gm) return;
    image->sprite = gm->defaultSprite;
    image->color = gm->defaultSpriteColor;
}

void ChangePic::ShowWrong(Color color) {
    if (image) image->color = color;
}

// ---------------------------------------------------------------- CheckHit

GameManager* CheckHit::manager() const {
    return GameManager::Instance();
}

// The smallest square that holds the tiles: 9 give 3 and 16 give 4. An empty board gives 1, so
// MoveCursor can divide by the result.
int CheckHit::Columns() const {
    int c = 1;
    while (c * c < static_cast<int>(pics.size())) ++c;
    return c;
}

void CheckHit::Start() {
    rng_.Seed(static_cast<uint32_t>(Random::Range(0, 1 << 30)));
    // Taken before any slide has moved the group; the slides start from this spot and return to
    // it.
    if (gridGroup) rest_ = gridGroup->transform()->anchoredPosition;
    numberOfPics = numberOfPreviousPics = kFirstColumns * kFirstColumns;
    while (static_cast<int>(pics.size()) < numberOfPics) AddTile();
    Layout(kFirstColumns);
    for (auto& p : pics)
        if (ChangePic* c = p.get()) c->ShowClosed();
    PlaceCursor();
}

void CheckHit::AddTile() {
    if (!grid) return;
    // The index is fixed in the tile's click handler and must remain its place in pics, so tiles
    // are added at the end and not reordered.
    const int index = static_cast<int>(pics.size());
    GameObject* tile = GameObject::CreateUI("Tile" + std::to_string(index), grid.get());
    tile->tag = kFocusTag;
    auto* image = tile->AddComponent<Image>();
    auto* button = tile->AddComponent<Button>();
    button->targetGraphic = image;
    Ref<CheckHit> self = this;
    button->onClick.AddListener([self, index] {
        if (CheckHit* c = self.get()) c->OnTileTapped(index);
    });
    auto* pic = tile->AddComponent<ChangePic>();
    pic->image = image;
    pic->ShowClosed();
    pics.push_back(pic);
}

void CheckHit::Layout(int columns) {
    const GameManager* gm = manager();
    if (!gm) return;
    const float s = gm->unitScale;
    const float cell = CellSize(gm->gridEdgeSize, gm->space, columns) * s;
    const float edge = gm->gridEdgeSize * s;
    for (int k = 0; k < static_cast<int>(pics.size()); ++k) {
        ChangePic* p = pics[static_cast<std::size_t>(k)].get();
        if (!p) continue;
        const int row = k / columns;
        const int col = k % columns;
        Transform* t = p->transform();
        // Positions count from the grid's centre with y pointing up. With an edge of 940, gaps of
        // 20, 3 columns and scale 1, a cell is 300, tile 0 sits at (-320, 320) and tile 4 at (0,
        // 0).
        t->Anchor({0.5f, 0.5f},
                  {-edge / 2 + cell / 2 + static_cast<float>(col) * (cell + gm->space * s),
                   edge / 2 - cell / 2 - static_cast<float>(row) * (cell + gm->space * s)},
                  {cell, cell});
        t->SetLocalScale({1, 1, 1});
    }
    PlaceCursor();
}

void CheckHit::OnGameStarted() {
    // Makes the two counts equal, which lets CheckGrowth run for the opening level.
    tempNumberOfWinning = numberOfWinning;
    const GameManager* gm = manager();
    countVisible = gm && gm->showRemainedTilesCount;
    StartCoroutine(AppearAfter(gm ? gm->timings.appearAfter : 0.8f));
}

Routine CheckHit::AppearAfter(float delay) {
    co_await WaitForSeconds{delay};
    RandomAppear();
}

int CheckHit::TilesToFind() const {
    // During a level this is what is left to find. Between levels it is the number the coming one
    // will ask for, limited to the tiles that exist so far.
    if (levelActive_) return level_.Remaining();
    const int tiles = std::min(numberOfPics, static_cast<int>(pics.size()));
    return TargetCount(StageFor(numberOfWinning).numberOfHit, tiles);
}

void CheckHit::CheckHowManyHit() {
    numberOfHit = TargetCount(StageFor(numberOfWinning).numberOfHit, numberOfPics);
}

void CheckHit::CheckGrowth() {
    // The temporary count names the win total whose growth is still to be worked out. It is moved
    // one ahead below, so the following frames stop here until another level is won, and one win
    // cannot start two growths.
    if (tempNumberOfWinning != numberOfWinning) return;
    const Growth g = GrowthFor(numberOfWinning);
    i = g.i;
    numberOfPics = g.numberOfPics;
    numberOfPreviousPics = g.numberOfPreviousPics;
    tempNumberOfWinning = numberOfWinning + 1;
    if (g.grow) {
        canInstantiate = true;
        const GameManager* gm = manager();
        // The new tiles should exist before the next flash. By default they come after 1.0 s,
        // while the reset, slide and pause take 0.4 + 0.8 + 0.8 = 2.0 s.
        StartCoroutine(InstantiateAfter(gm ? gm->timings.instantiateObjectAfter : 1.f));
    }
}

Routine CheckHit::InstantiateAfter(float delay) {
    co_await WaitForSeconds{delay};
    InstantiaObject();
}

void CheckHit::InstantiaObject() {
    if (!canInstantiate) return;
    canInstantiate = false;
    // For the first growth i is 2, so the grid becomes 4 by 4 and gains 7 tiles. The old ones are
    // laid out again too, because their cells shrink.
    const int columns = i + 2;
    while (static_cast<int>(pics.size()) < columns * columns) AddTile();
    Layout(columns);
}

void CheckHit::RandomAppear() {
    GameManager* gm = manager();
    // Checked after the wait, since the game may have left Playing in the meantime.
    if (!gm || gm->gameState() != GameState::Playing) return;
    CheckHowManyHit();
    // Tiles of a growth that are not made yet are left out, so a chosen index has a tile behind
    // it.
    const int tiles = std::min(numberOfPics, static_cast<int>(pics.size()));
    z = ChooseTargets(numberOfHit, tiles, rng_);
    level_ = RecallLevel(z, static_cast<int>(pics.size()));
    count = 0;
    levelActive_ = true;
    for (int t = 0; t < static_cast<int>(pics.size()); ++t) {
        ChangePic* p = pics[static_cast<std::size_t>(t)].get();
        if (!p) continue;
        const bool chosen = t < tiles && level_.IsTarget(t);
        p->isTarget = chosen;
        p->canChange = chosen;
        // A mark left from before would keep the flashed tile from closing again.
        p->isHit = false;
    }
    canClick = false;
    // Taps open 0.9 s after the flash by default, just after the tiles begin to close at 0.8 s, so
    // nobody can tap while the answer is showing.
    StartCoroutine(TapsOpenAfter(gm->timings.TapsOpenAfter()));
}

Routine CheckHit::TapsOpenAfter(float delay) {
    co_await WaitForSeconds{delay};
    if (!isFail) SetCanClickTrue();
}

void CheckHit::OnTileTapped(int index) {
    GameManager* gm = manager();
    if (!gm || gm->gameState() != GameState::Playing || !gm->gate().Open()) return;
    if (isFail || !canClick || index < 0 || index >= static_cast<int>(pics.size())) return;
    ChangePic* tile = pics[static_cast<std::size_t>(index)].get();
    if (!tile || !tile->gameObject()->CompareTag(kFocusTag)) return;
    // The ring follows clicks as well, so the arrow keys carry on from the tile last tapped.
    cursor_ = index;
    PlaceCursor();
    switch (level_.Tap(index)) {
        case TapKind::Found:
            // Marks the tile as found, which keeps a wrong tap later in the level from revealing
            // it as missed.
            tile->isHit = true;
            count = level_.count();
            tile->ShowOpen();
            StartCoroutine(ScaleChangeOnClick(tile, true));
            break;
        case TapKind::Wrong:
            // Set at the tap and not after its animation, so that further taps and the level-end
            // test are shut off while the failure plays out.
            isFail = true;
            canClick = false;
            StartCoroutine(Shake());
            StartCoroutine(ScaleChangeOnClick(tile, false));
            break;
        case TapKind::AlreadyFound:
        case TapKind::Ignored:
            break;
    }
}

Routine CheckHit::ScaleChangeOnClick(ChangePic* tile, bool isTrue) {
    // The tile is used again after the waits below, so it is held by a reference that can be
    // tested then.
    Ref<ChangePic> ref = tile;
    co_await tile->CRScaleAnim();
    if (isTrue) {
        PlayEffect(&Kestrel::SoundManager::correct);
        // The point arrives when the pulse is over, about 0.2 s after the tap. The level's end
        // does not wait for it, because that is judged from level_, which counted the tap at once.
        Kestrel::ScoreManager::Instance().AddScore(1);
        co_return;
    }
    PlayEffect(&Kestrel::SoundManager::wrong);
    const GameManager* gm = manager();
    if (ChangePic* t = ref.get()) t->ShowWrong(gm ? gm->wrongSelectionColor : Color{1, 0, 0, 1});
    co_await WaitForSeconds{gm ? gm->timings.revealAfterWrong : 0.1f};
    for (auto& p : pics) {
        ChangePic* c = p.get();
        if (!c || !c->isTarget || c->isHit) continue;
        // Counts the missed tile as settled, so a close still waiting from the flash leaves it
        // open.
        c->isHit = true;  // ShowAllTrue
        c->ShowMissed();
        c->StartCoroutine(c->CRScaleAnim());
    }
    co_await Die(gm ? gm->timings.dieAfterReveal : 0.8f);
}

Routine CheckHit::Die(float delay) {
    co_await WaitForSeconds{delay};
    // Lowered before the event, so a listener asking for TilesToFind gets the level's full number
    // again. LevelFailed also reaches its listeners before the state turns to GameOver.
    levelActive_ = false;
    LevelFailed.Invoke();
    if (GameManager* gm = manager()) gm->GameOver();
}

Routine CheckHit::Shake() {
    if (!grid) co_return;
    Transform* t = grid->transform();
    const Vector2 home = t->anchoredPosition;
    // Swings that die out over 7 steps of 0.03 s, about 0.21 s in all. They move the grid inside
    // its group, so the group's own resting place is not touched.
    const float offsets[] = {-24, 24, -18, 18, -10, 10, 0};
    for (float dx : offsets) {
        t->anchoredPosition = {home.x + dx, home.y};
        co_await WaitForSeconds{0.03f};
    }
    t->anchoredPosition = home;
}

void CheckHit::CheckLevelEnd() {
    // levelActive_ is lowered just below, so a completed level passes this test once although
    // Update calls it in each frame of play.
    if (!levelActive_ || isFail || !level_.Complete()) return;
    count = 0;
    levelActive_ = false;
    // Raised after CheckGrowth has run in this frame, so the growth is worked out in the next one.
    // With the default reset delay of 0.4 s, that comes before ResetBack reads
    // numberOfPreviousPics.
    ++numberOfWinning;
    canClick = false;
    countVisible = false;
    const GameManager* gm = manager();
    StartCoroutine(ResetLevel(gm ? gm->timings.resetLevel : 0.4f));
}

Routine CheckHit::ResetLevel(float delay) {
    co_await WaitForSeconds{delay};
    // The found tiles are closed before the slide starts, so the grid leaves with its tiles shut
    // and the next flash begins from a closed board.
    ResetBack();
    LevelCompleted.Invoke();
    PlayEffect(&Kestrel::SoundManager::levelComplete);
    const GameManager* gm = manager();
    co_await CRMoveGridRight(gm ? gm->timings.disappearTime : 0.8f);
    countVisible = gm && gm->showRemainedTilesCount;
    co_await WaitForSeconds{gm ? gm->timings.appearAfter : 0.8f};
    RandomAppear();
}

void CheckHit::ResetBack() {
    // Covers the tiles that took part in the last level; those added by a growth are made closed.
    for (int t = 0; t < numberOfPreviousPics && t < static_cast<int>(pics.size()); ++t) {
        ChangePic* p = pics[static_cast<std::size_t>(t)].get();
        if (!p) continue;
        p->isTarget = false;
        p->canChange = false;
        p->isHit = false;
        p->ShowClosed();
    }
}

Routine CheckHit::CRMoveGridRight(float moveTime) {
    if (!gridGroup) co_return;
    Transform* t = gridGroup->transform();
    const GameManager* gm = manager();
    const float s = gm ? gm->unitScale : 1.f;
    const Vector2 exit{1000 * s, rest_.y};
    const Vector2 entry{-1368 * s, rest_.y};
    const float half = moveTime * 0.5f;
    // The first leg leaves to the right, then the grid jumps to the far left and the second leg
    // brings it home. By default each takes 0.4 s. A time of 0 skips both loops and ends at the
    // resting place, without dividing by half.
    for (int leg = 0; leg < 2; ++leg) {
        const Vector2 from = leg == 0 ? rest_ : entry;
        const Vector2 to = leg == 0 ? exit : rest_;
        t->anchoredPosition = from;
        float elapsed = 0;
        while (elapsed < half) {
            co_await NextFrame{};
            elapsed += Time::deltaTime();
            const float k = std::min(1.f, elapsed / half);
            t->anchoredPosition = {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
        }
    }
    t->anchoredPosition = rest_;
}

void CheckHit::MoveCursor(int dr, int dc) {
    if (cursor && !cursor->activeSelf()) cursor->SetActive(true);
    const int columns = Columns();
    int row = cursor_ / columns + dr;
    int col = cursor_ % columns + dc;
    // Clamped per axis, so a step past an edge stays put instead of wrapping to another row: on 3
    // columns, right from tile 5 gives column 3, cut back to 2, which is tile 5 again.
    row = std::clamp(row, 0, columns - 1);
    col = std::clamp(col, 0, columns - 1);
    const int next = row * columns + col;
    // The last row may be incomplete if the tile count is not a square; a step into its empty part
    // is dropped.
    if (next < static_cast<int>(pics.size())) cursor_ = next;
    PlaceCursor();
}

void CheckHit::PlaceCursor() {
    if (!cursor || pics.empty()) return;
    // Brings the cursor back onto the board before it is used as an index.
    cursor_ = std::clamp(cursor_, 0, static_cast<int>(pics.size()) - 1);
    if (ChangePic* p = pics[static_cast<std::size_t>(cursor_)].get())
        if (cursor->transform()->parent() != p->transform())
            cursor->transform()->SetParent(p->transform(), false);
}

void CheckHit::Update() {
    const GameManager* gm = manager();
    if (!gm || gm->gameState() != GameState::Playing) return;
    CheckHowManyHit();
    CheckGrowth();
    // The level-end test comes before the taps of this frame.
    CheckLevelEnd();
    // The gate holds back the keys alone. Growth and the level's end above keep running while a
    // panel covers the board.
    if (!gm->gate().Open()) return;
    if (Input::GetKeyDown(KeyCode::UpArrow)) MoveCursor(-1, 0);
    if (Input::GetKeyDown(KeyCode::DownArrow)) MoveCursor(1, 0);
    if (Input::GetKeyDown(KeyCode::LeftArrow)) MoveCursor(0, -1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) MoveCursor(0, 1);
    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return))
        OnTileTapped(cursor_);
}

}  // namespace tilerecall
