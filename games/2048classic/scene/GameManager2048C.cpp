// Board controller of Classic 2048; see GameManager2048C.h.
#include "games/2048classic/scene/GameManager2048C.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/services/Prefs.h"
#include "games/2048classic/rules/Sizes.h"
#include "games/2048classic/scene/ScoreTracker2048C.h"
#include "games/2048classic/scene/SoundManager2048C.h"
#include "kit/PrefKeys.h"
#include "kit/PrefsStore.h"
#include "kit/ResumeFile.h"
#include "kit/Sound.h"

namespace classic2048 {

using namespace engine;

namespace {

// How far a slide has gone in the frame that starts it: one frame at 60 Hz.
constexpr float kFirstSlideStep = 1.0f / 60.0f;

// The Board draws its random numbers through this function; the upper bound stays exclusive, as in
// Random::Range.
int EngineRandom(int minInclusive, int maxExclusive) {
    return Random::Range(minInclusive, maxExclusive);
}

bool IsHorizontal(MoveDirection direction) {
    return direction == MoveDirection::Right || direction == MoveDirection::Left;
}

// A slide runs along one row or one column, so one of the two terms is 0: from (2,0) to (2,3)
// gives 0 + 3 = 3 cells.
int CellsBetween(Cell a, Cell b) {
    return std::abs(a.row - b.row) + std::abs(a.col - b.col);
}

}  // namespace

GameManager2048C::GameManager2048C() : board_(EngineRandom) {}

// The size named by a saved game wins over the stored choice. LoadResume turns down a file whose
// side differs from `size`, so both must read the field by the same rule.
int GameManager2048C::SizeToShow() {
    int side = BoardSizeOf(tovani::kit::StatsStore().GetInt(kBoardSizeKey, kDefaultSize)).size;
    if (auto saved = tovani::kit::ReadResume(tovani::kit::resume::k2048Classic)) {
        // A size that cannot be read leaves the file to LoadResume, which sets it aside.
        int saidSide = kDefaultSize;
        // A file without "size" takes the first branch and leaves saidSide at the default, so it
        // overrides a stored choice of, say, 5. A "size" out of range fails both tests and the
        // stored choice stands.
        if (!saved->contains("size") ||
            tovani::kit::ReadInt(*saved, "size", kMinSize, kMaxSize, saidSide))
            side = saidSide;
    }
    return side;
}

void GameManager2048C::Start() {
    // Settled first, because the new Board, the bounds test on the tiles and the copying loops
    // below all depend on it.
    size = BoardSizeOf(size).size;
    board_ = Board(EngineRandom, size);
    for (Tile2048C* tile : FindObjectsOfType<Tile2048C>(true)) {
        // The tile's own indices address AllTiles, so a tile beyond the board is logged and left
        // out before they are used.
        if (tile->indRow < 0 || tile->indRow >= size || tile->indCol < 0 || tile->indCol >= size) {
            Log::Error("Tile2048C outside the board: " + tile->gameObject()->Path());
            continue;
        }
        tile->SetNumber(0);
        AllTiles[tile->indRow][tile->indCol] = tile;
        EmptyTiles.push_back(tile);
    }
    // `rows` repeats AllTiles and `columns` is its transpose: columns[1][3] is the tile at row 3,
    // column 1.
    for (int i = 0; i < size; ++i) {
        for (int k = 0; k < size; ++k) {
            rows[i][k] = AllTiles[i][k];
            columns[i][k] = AllTiles[k][i];
        }
    }
    gate_.Cover(helpPanel);
    gate_.Cover(confirmPanel);
    ShowSoundButtons(tovani::kit::ReadSoundSetting());
    // The saved game is on the board before the question is asked, so CONTINUE needs no callback
    // and only NEW GAME changes anything. The return skips the two Generate calls, which would add
    // tiles to the saved position.
    if (LoadResume()) {
        ShowWholeBoard();
        // The answer comes later, so the callback holds a Ref and tests it before use.
        Ref<GameManager2048C> self = this;
        if (tovani::kit::ConfirmPanel* ask = confirmPanel.get())
            ask->Ask("Continue?", "Your last game is still here.", "CONTINUE", "NEW GAME", {},
                     [self] {
                         if (self) self->StartNewBoard();
                     });
        return;
    }
    Generate();
    Generate();
}

// Starts over in place, without the scene reload that NewGameButtonHandler makes. With movesMade_
// at 0, the closing SaveResume clears the file, so the game turned down is not offered again.
void GameManager2048C::StartNewBoard() {
    board_.NewGame();
    movesMade_ = 0;
    scoreNotShown_ = 0;
    state = GameState2048C::Playing;
    ShowWholeBoard();
    SaveResume();
}

// Brings the scene in line with the Board after a jump rather than a move. It also derives `state`
// from the Board, which is how an undone final move returns to Playing. scoreNotShown_ must be 0
// by now, or the score shown falls short.
void GameManager2048C::ShowWholeBoard() {
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            if (Tile2048C* tile = AllTiles[r][c].get()) {
                tile->SetSlideOffset({0, 0});
                tile->SetNumber(board_.At(r, c));
            }
        }
    }
    // Comes after the loop because it reads the numbers the tiles have just been given.
    RebuildEmptyTiles();
    ShowScore();
    const bool over = board_.IsOver();
    // Both texts are set even while the panel is hidden. GameOver does not touch them, so after an
    // undone win this is what puts the game-over text back for a later loss.
    if (gameOverText) gameOverText->SetActive(!board_.HasWon());
    if (youWinText) youWinText->SetActive(board_.HasWon());
    if (over) ShowFinalScore();
    if (gameOverPanel) gameOverPanel->SetActive(over);
    state = over ? GameState2048C::GameOver : GameState2048C::Playing;
}

// GameOver is let through here, so the end panel can still be left by undo; TakesInput adds the
// stricter test for moves.
bool GameManager2048C::TakesHistoryKeys() const {
    if (leaving_ || state == GameState2048C::WaitingForMoveToEnd) return false;
    return gate_.Open();
}

void GameManager2048C::Undo() {
    // The gate is tested first, so the Board is not stepped back when the keys are barred. Taking
    // back the only move brings movesMade_ to 0, and SaveResume then clears the file.
    if (!TakesHistoryKeys() || !board_.Undo()) return;
    --movesMade_;
    scoreNotShown_ = 0;
    ShowWholeBoard();
    SaveResume();
}

void GameManager2048C::Redo() {
    if (!TakesHistoryKeys() || !board_.Redo()) return;
    ++movesMade_;
    scoreNotShown_ = 0;
    const bool over = board_.IsOver();
    ShowWholeBoard();
    // ShowWholeBoard raises the end panel without a sound, so the sound is played here.
    if (over) {
        // The move that ended the game, made again, ends it again.
        tovani::kit::Play(board_.HasWon() ? &SoundManager2048C::PlayGameWin
                                          : &SoundManager2048C::PlayGameOver);
    }
    SaveResume();
}

void GameManager2048C::RequestNewGame() {
    if (!TakesHistoryKeys()) return;
    if (board_.IsOver() || movesMade_ <= 0) {
        NewGameButtonHandler();
        return;
    }
    Ref<GameManager2048C> self = this;
    if (tovani::kit::ConfirmPanel* ask = confirmPanel.get())
        ask->Ask("New game?", "This game will be lost.", "NEW GAME", "KEEP PLAYING", [self] {
            if (self) self->NewGameButtonHandler();
        });
}

void GameManager2048C::RequestSize(int side) {
    if (!TakesHistoryKeys()) return;
    const int chosen = BoardSizeOf(side).size;
    // Choosing the size already on the screen is a plain new-game request and does not write the
    // preference.
    if (chosen == size) {
        RequestNewGame();
        return;
    }
    Ref<GameManager2048C> self = this;
    // The size is stored only when the new game really starts, so KEEP PLAYING leaves the
    // preference alone. NewGameButtonHandler then clears the resume file; otherwise SizeToShow
    // would follow the old game's size after the reload.
    auto start = [self, chosen] {
        if (!self) return;
        tovani::kit::StatsStore().SetInt(kBoardSizeKey, chosen);
        self->NewGameButtonHandler();
    };
    if (board_.IsOver() || movesMade_ <= 0) {
        start();
        return;
    }
    const std::string title = "Play " + std::string(BoardSizeOf(chosen).name) + "?";
    if (tovani::kit::ConfirmPanel* ask = confirmPanel.get())
        ask->Ask(title, "This game will be lost.", "NEW GAME", "KEEP PLAYING", start);
}

namespace {
// Version 1 files written before the board had sizes have no "size": 4 x 4.
constexpr int kResumeVersion = 1;
}  // namespace

void GameManager2048C::SaveResume() const {
    // NewGameButtonHandler has already cleared the file; a save during the delay would bring the
    // abandoned game back.
    if (leaving_) return;
    const BoardState s = board_.State();
    if (s.won || s.lost || movesMade_ <= 0) {
        tovani::kit::ClearResume(tovani::kit::resume::k2048Classic);
        return;
    }
    Json grid = Json::array();
    // Cells go out row by row, so cell (r,c) has index r * size + c. LoadResume relies on this
    // order.
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) grid.push_back(s.grid[r][c]);
    tovani::kit::WriteResume(tovani::kit::resume::k2048Classic, Json{{"version", kResumeVersion},
                                                                     {"size", size},
                                                                     {"moves", movesMade_},
                                                                     {"score", s.score},
                                                                     {"grid", grid}});
}

// Each refusal resets movesMade_, which ReadInt may already have filled, and sets the file aside;
// false makes Start deal a new game. The Board is touched only by Restore, after the fields have
// passed.
bool GameManager2048C::LoadResume() {
    auto saved = tovani::kit::ReadResume(tovani::kit::resume::k2048Classic);
    if (!saved) return false;
    BoardState s;
    int version = 0;
    int side = kDefaultSize;
    std::vector<int> cells;
    // The order of the tests matters: `side` is read and range-checked before side * side gives
    // the expected grid length. Without "size" it stays at the default, so 16 values are expected.
    // "moves" starts at 1 because SaveResume writes no file for a game without moves.
    if (!tovani::kit::ReadInt(*saved, "version", kResumeVersion, kResumeVersion, version) ||
        (saved->contains("size") &&
         !tovani::kit::ReadInt(*saved, "size", kMinSize, kMaxSize, side)) ||
        !tovani::kit::ReadInt(*saved, "moves", 1, 100'000'000, movesMade_) ||
        !tovani::kit::ReadInt(*saved, "score", 0, 1'000'000'000, s.score) ||
        !tovani::kit::ReadInts(*saved, "grid", static_cast<size_t>(side * side), 0, Board::kMaxTile,
                               cells)) {
        movesMade_ = 0;
        tovani::kit::SetResumeAside(tovani::kit::resume::k2048Classic,
                                    "a field is missing or out of range");
        return false;
    }
    if (side != size) {
        // The scene is built at the size the file names (see SavedBoardSize),
        // so this is a file that changed since.
        movesMade_ = 0;
        tovani::kit::SetResumeAside(tovani::kit::resume::k2048Classic,
                                    "its board size is not the one on the screen");
        return false;
    }
    s.grid = Grid(side);
    // Undoes the row-by-row order: on a 4 x 4 board index 9 goes to row 9 / 4 = 2, column 9 % 4 =
    // 1.
    for (int i = 0; i < side * side; ++i)
        s.grid[i / side][i % side] = cells[static_cast<size_t>(i)];
    // An all-empty grid is refused, since Start places no tiles after a successful load and
    // nothing could be moved.
    bool any = false;
    for (int v : cells) any = any || v != 0;
    if (!any || !board_.Restore(s)) {
        movesMade_ = 0;
        tovani::kit::SetResumeAside(tovani::kit::resume::k2048Classic,
                                    "not a board that can be played");
        return false;
    }
    // The next new game keeps the size of the game continued.
    tovani::kit::StatsStore().SetInt(kBoardSizeKey, side);
    return true;
}

// The cell must lie on the board, as nothing is checked here. The result is null where no tile was
// registered, so callers test it.
Tile2048C* GameManager2048C::TileAt(Cell cell) const {
    return AllTiles[cell.row][cell.col].get();
}

void GameManager2048C::Generate() {
    if (auto spawn = board_.Generate()) ShowSpawn(*spawn);
}

void GameManager2048C::ShowSpawn(const Spawn& spawn) {
    Tile2048C* tile = TileAt(spawn.at);
    if (!tile) return;
    tile->SetNumber(spawn.value);
    tile->SetTrigger(Tile2048C::kAppear);
    // Takes just this tile off the empty list, which keeps it in step without a full rebuild.
    std::erase_if(EmptyTiles, [tile](const Ref<Tile2048C>& t) { return t.get() == tile; });
}

bool GameManager2048C::CanMove() const {
    return board_.CanMove();
}

int GameManager2048C::LineOf(Cell cell, MoveDirection direction) const {
    return IsHorizontal(direction) ? cell.row : cell.col;
}

bool GameManager2048C::TakesInput() const {
    return state == GameState2048C::Playing && TakesHistoryKeys();
}

// The Board settles the whole move at once, new tile included; the rest only shows it. A move that
// changes nothing returns before the move count, the state or the resume file is touched.
void GameManager2048C::Move(MoveDirection direction) {
    if (state != GameState2048C::Playing) return;
    for (const Line& line : AllTiles) {
        for (const Ref<Tile2048C>& tile : line) {
            if (tile) tile->mergedThisTurn = false;
        }
    }
    MoveResult result = board_.Move(direction);
    if (!result.changed) return;
    ++movesMade_;
    // The board has the whole move's score already; the lines show theirs as they land.
    scoreNotShown_ = result.scoreGained;

    if (delay <= 0) {
        for (int line = 0; line < size; ++line) ShowLine(line, result, direction);
        FinishMove(result);
        return;
    }
    // Set before the routines start, so TakesInput refuses further moves; moveMade is cleared here
    // because the line routines set it.
    state = GameState2048C::WaitingForMoveToEnd;
    moveMade = false;
    // The lines start before the waiter. Their flags rest at true and go false as each routine
    // begins, so a waiter that looked earlier would take the move for finished. Each routine has
    // its own copy of the result, which outlives this call.
    for (int line = 0; line < size; ++line)
        StartCoroutine(MoveLineRoutine(line, result, direction));
    StartCoroutine(WaitForMoveToEnd(std::move(result)));
}

void GameManager2048C::ShowLine(int line, const MoveResult& result, MoveDirection direction) {
    for (int k = 0; k < size; ++k) {
        const Cell cell = IsHorizontal(direction) ? Cell{line, k} : Cell{k, line};
        Tile2048C* tile = TileAt(cell);
        if (!tile) continue;
        tile->SetSlideOffset({0, 0});
        // The new tile is already on the Board; its cell shows it only once
        // every line has finished.
        const bool spawnCell = result.spawned && result.spawned->at == cell;
        tile->SetNumber(spawnCell ? 0 : board_.At(cell.row, cell.col));
    }
    // Only this line's merges count here, so the score rises as each line lands. With 100 points
    // and merges of 8 and 16 on two lines, the Board has 124 at once; the first line shows 124 -
    // 16 = 108, the second 124.
    for (const Merge& merge : result.merges) {
        if (LineOf(merge.at, direction) != line) continue;
        Tile2048C* tile = TileAt(merge.at);
        if (tile) {
            tile->mergedThisTurn = true;
            tile->SetTrigger(Tile2048C::kMerge);
        }
        scoreNotShown_ -= merge.value;
        ShowScore();
        if (merge.value == Board::kWinningValue) YouWin();
    }
}

void GameManager2048C::ShowScore() {
    if (ScoreTracker2048C* tracker = ScoreTracker2048C::Instance())
        tracker->SetScore(board_.Score() - scoreNotShown_);
}

void GameManager2048C::RebuildEmptyTiles() {
    EmptyTiles.clear();
    for (const Line& row : rows) {
        for (const Ref<Tile2048C>& tile : row) {
            if (tile && tile->Number() == 0) EmptyTiles.push_back(tile);
        }
    }
}

// A gliding line reads board_ when it lands, so replacing the Board during a move would mix two
// positions. The sizes must match because the loops below use `size` for both the tiles and the
// Board.
void GameManager2048C::SetBoard(const Grid& values) {
    if (state == GameState2048C::WaitingForMoveToEnd) return;
    if (values.Size() != size) {
        Log::Error("SetBoard: a " + std::to_string(values.Size()) + " x " +
                   std::to_string(values.Size()) + " board on a " + std::to_string(size) + " x " +
                   std::to_string(size) + " screen");
        return;
    }
    board_ = Board(EngineRandom, values);
    scoreNotShown_ = 0;
    ShowScore();
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            if (Tile2048C* tile = AllTiles[r][c].get()) tile->SetNumber(board_.At(r, c));
        }
    }
    RebuildEmptyTiles();
}

void GameManager2048C::FinishMove(const MoveResult& result) {
    // The new tile's cell still shows 0 at this point, so it is listed as empty and ShowSpawn then
    // takes it off.
    RebuildEmptyTiles();
    if (result.spawned) ShowSpawn(*result.spawned);
    // The Board does not check a winning move for a loss, so a win that
    // fills the board is not followed by the game-over sound.
    if (result.lost) GameOver();
    // A win shows the panel mid-move; merges of later lines still scored.
    if (state == GameState2048C::GameOver) ShowFinalScore();
    // Comes last, when the move is complete; for a won or lost board this clears the file.
    SaveResume();
}

Routine GameManager2048C::MoveLineRoutine(int line, MoveResult result, MoveDirection direction) {
    lineMoveComplete[static_cast<size_t>(line)] = false;
    std::vector<Slide> slides;
    for (const Slide& s : result.slides) {
        if (LineOf(s.from, direction) == line) slides.push_back(s);
    }
    // A line without slides skips ShowLine: its cells keep their values, except perhaps the new
    // tile's, which FinishMove shows.
    if (!slides.empty()) {
        moveMade = true;
        int longest = 0;
        // The line lasts as long as its farthest slide: 3 cells at a delay of 0.035 take 0.105
        // seconds.
        for (const Slide& s : slides) longest = std::max(longest, CellsBetween(s.from, s.to));
        const float duration = static_cast<float>(longest) * delay;
        // The frame that reads the key already shows the tiles a frame's
        // step on their way, so the slide is seen from its first frame; each
        // still lands on its cell after one `delay` per cell.
        float elapsed = 0;
        for (;;) {
            // Every tile moves at one cell per `delay` and stops on its cell.
            for (const Slide& s : slides) {
                Tile2048C* from = TileAt(s.from);
                Tile2048C* to = TileAt(s.to);
                if (!from || !to) continue;
                const float travel = static_cast<float>(CellsBetween(s.from, s.to)) * delay;
                // Adding the step above and below makes progress reach 1 exactly when elapsed
                // equals travel. One cell at 0.035 starts at 0.0167 / 0.0517, about a third of the
                // way. The cap holds a short slide on its cell while longer ones go on.
                const float progress =
                    std::min(1.f, (elapsed + kFirstSlideStep) / (travel + kFirstSlideStep));
                const Vector3 offset =
                    (to->transform()->localPosition() - from->transform()->localPosition()) *
                    progress;
                from->SetSlideOffset({offset.x, offset.y});
            }
            // Tested after drawing, so the tiles reach their cells before ShowLine clears the
            // offsets and shows the final values.
            if (elapsed >= duration) break;
            co_await NextFrame{};
            elapsed += Time::deltaTime();
        }
        ShowLine(line, result, direction);
    }
    lineMoveComplete[static_cast<size_t>(line)] = true;
}

Routine GameManager2048C::WaitForMoveToEnd(MoveResult result) {
    while (
        !std::all_of(lineMoveComplete.begin(), lineMoveComplete.end(), [](bool b) { return b; })) {
        co_await NextFrame{};
    }
    if (moveMade) FinishMove(result);
    // YouWin or GameOver may have set GameOver meanwhile; only an untouched waiting state goes
    // back to Playing.
    if (state == GameState2048C::WaitingForMoveToEnd) state = GameState2048C::Playing;
}

void GameManager2048C::ShowFinalScore() {
    if (!finalScoreText) return;
    finalScoreText->text = std::to_string(board_.Score());
}

void GameManager2048C::GameOver() {
    ShowFinalScore();
    if (gameOverPanel) gameOverPanel->SetActive(true);
    state = GameState2048C::GameOver;
    tovani::kit::Play(&SoundManager2048C::PlayGameOver);
}

// Called from ShowLine when a merge reaches the winning value, so during an animated move other
// lines may still be gliding. The final score comes from the Board, which already has the whole
// move.
void GameManager2048C::YouWin() {
    if (gameOverText) gameOverText->SetActive(false);
    if (youWinText) youWinText->SetActive(true);
    ShowFinalScore();
    if (gameOverPanel) gameOverPanel->SetActive(true);
    state = GameState2048C::GameOver;
    tovani::kit::Play(&SoundManager2048C::PlayGameWin);
}

void GameManager2048C::NewGameButtonHandler() {
    tovani::kit::ClearResume(tovani::kit::resume::k2048Classic);
    // From here until the reload, TakesHistoryKeys refuses input and SaveResume writes nothing.
    leaving_ = true;
    tovani::kit::Play(&SoundManager2048C::PlayClickButton);
    Invoke([] { SceneManager::LoadScene(kScene2048Classic); }, kNewGameDelay);
}

void GameManager2048C::ShowSoundButtons(tovani::kit::SoundSetting setting) {
    // Any value other than 0 or 1 leaves the buttons as the scene has them.
    if (setting == tovani::kit::SoundSetting::Other) return;
    const bool on = setting == tovani::kit::SoundSetting::On;
    if (soundOnButton) soundOnButton->SetActive(on);
    if (soundOffButton) soundOffButton->SetActive(!on);
}

void GameManager2048C::CheckSoundFxHandler() {
    SoundManager2048C* sound = SoundManager2048C::Instance();
    // Without a sound manager neither the stored setting nor the buttons change, so the two stay
    // in agreement.
    if (!sound) return;
    sound->fxEnable = !sound->fxEnable;
    tovani::kit::WriteSoundSetting(sound->fxEnable);
    ShowSoundButtons(sound->fxEnable ? tovani::kit::SoundSetting::On
                                     : tovani::kit::SoundSetting::Off);
}

}  // namespace classic2048
