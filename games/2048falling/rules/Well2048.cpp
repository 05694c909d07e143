// The falling 2048 well; see Well2048.h.
#include "games/2048falling/rules/Well2048.h"

#include <algorithm>

namespace _2048FALLING {

namespace {
constexpr int kBottom = maxRow - 1;
constexpr int kLastCol = maxCol - 1;
// Spawn columns: never the outer two.
constexpr int kFirstSpawnCol = 1;
constexpr int kSpawnColEnd = maxCol - 1;  // exclusive
// Draws of a new column that may repeat the old one before one is forced,
// so a scripted random source can never hang the spawn.
constexpr int kColumnDraws = 64;
// Float sums of frame times fall just short of the wait they add up to.
constexpr float kWaitSlack = 1e-4f;
}  // namespace

float FallingTime(int score, const FallTiming& timing) {
    const int perLevel = timing.ScoreToDifficult > 0 ? timing.ScoreToDifficult
                                                     : FallTiming::kDefaultScoreToDifficult;
    const int level = score / perLevel;
    float t = timing.maxFallingTime - timing.decreasingValue * static_cast<float>(level);
    t = std::min(t, timing.maxFallingTime);
    t = std::max(t, timing.minFallingTime);
    return t;
}

Well2048::Well2048(WellHost host, FallTiming timing)
    : curFallingTime(timing.maxFallingTime), host_(std::move(host)), timing_(timing) {
    closing_.reserve(16);
    started_.reserve(16);
    merged_.reserve(16);
}

int Well2048::Range(int lo, int hi) {
    return host_.range ? host_.range(lo, hi) : lo;
}

int Well2048::Score() const {
    return host_.score ? host_.score() : 0;
}

void Well2048::AddScore(int value) {
    if (host_.addScore) host_.addScore(value);
}

void Well2048::Set(int row, int col, int value) {
    if (grid_[row][col] == value) return;
    grid_[row][col] = value;
    ++version_;
}

void Well2048::NoteMerge(int row, int col) {
    merged_.push_back({row, col});
}

bool Well2048::IsFallingAt(int row, int col) const {
    return HasFallingTile() && row == isRow && col == isCol;
}

bool Well2048::SettledEquals(int row, int col, int value) const {
    if (row < 0 || row >= maxRow || col < 0 || col >= maxCol) return false;
    return value > 0 && grid_[row][col] == value && !IsFallingAt(row, col);
}

void Well2048::NewGame() {
    grid_ = {};
    closing_.clear();
    started_.clear();
    merged_.clear();
    isRow = 0;
    isCol = 2;
    isColRandom = 2;
    canControl = true;
    gameState = GameState2048::Playing;
    curFallingTime = timing_.maxFallingTime;
    tileRandom = kSpawnValues[0];
    ++version_;
    init();
}

void Well2048::init() {
    isRow = 0;
    if (gameState != GameState2048::Playing) return;
    const auto freeTop = [this](int col) { return grid_[0][col] == 0 || grid_[0][col] == kMarker; };
    // The column of the tile that fell last decides; the spawn cell itself
    // is checked too, so a new tile never overwrites a resting one.
    if (freeTop(isCol) && freeTop(isColRandom)) {
        curFallingTime = FallingTime(Score(), timing_);
        canControl = true;
        numberData = tileRandom;
        isCol = isColRandom;
        Set(0, isCol, 0);
        Set(0, isCol, numberData);
        tileRandom = kSpawnValues[Range(0, static_cast<int>(kSpawnValues.size()))];
        int next = isColRandom;
        for (int i = 0; i < kColumnDraws && next == isColRandom; ++i)
            next = Range(kFirstSpawnCol, kSpawnColEnd);
        if (next == isColRandom || next < kFirstSpawnCol || next >= kSpawnColEnd)
            next = isColRandom % (kSpawnColEnd - kFirstSpawnCol) + kFirstSpawnCol;
        isColRandom = next;
        ++version_;
        ShowMarker();
    } else if (!freeTop(isCol)) {
        int row = 0;
        int col = isCol;
        if (!mergeLDR(row, col)) EndGame();
    } else {
        EndGame();  // the spawn cell itself holds a resting tile
    }
    StartFall();
}

void Well2048::EndGame() {
    gameState = GameState2048::GameOver;
    canControl = false;
    ismoving = false;
    const bool playing = host_.gamePlaying ? host_.gamePlaying() : true;
    if (playing) {
        curFallingTime = timing_.maxFallingTime;
        if (host_.gameOver) host_.gameOver();
    }
}

void Well2048::StartFall() {
    fallWaited_ = 0;
    fallWait_ = curFallingTime;
}

void Well2048::ShowMarker() {
    if (grid_[0][isColRandom] == 0) Set(0, isColRandom, kMarker);
}

void Well2048::HideMarker() {
    if (grid_[0][isColRandom] == kMarker) Set(0, isColRandom, 0);
}

void Well2048::Tick(float dt) {
    if (!(dt > 0)) return;  // frozen clock (also NaN)
    ticking_ = true;
    for (std::size_t k = 0; k < closing_.size();) {
        Closing& job = closing_[k];
        job.waited += dt;
        if (job.waited + kWaitSlack >= kCopyWait && !CloseStep(job)) {
            closing_.erase(closing_.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        ++k;
    }
    if (gameState == GameState2048::Playing) {
        fallWaited_ += dt;
        if (fallWaited_ + kWaitSlack >= fallWait_) onFramper();
    }
    closing_.insert(closing_.end(), started_.begin(), started_.end());
    started_.clear();
    ticking_ = false;
}

void Well2048::onFramper() {
    if (gameState != GameState2048::Playing) return;
    if (!canControl) {
        int row = isRow;
        int col = isCol;
        mergeLDR(row, col);  // a chain: the tile merged on the last step
    }
    if (host_.playFall) host_.playFall();
    if (isRow == kBottom) {
        int row = isRow;
        int col = isCol;
        if (mergeLDR(row, col)) {
            canControl = false;
            StartFall();
        } else {
            init();
        }
        ShowMarker();  // a merge hid it; the next tile is announced all along
        return;
    }
    if (grid_[isRow + 1][isCol] == kMarker) Set(isRow + 1, isCol, 0);
    if (grid_[isRow + 1][isCol] != 0) {
        int row = isRow;
        int col = isCol;
        if (mergeLDR(row, col)) {
            canControl = false;
            StartFall();
        } else {
            if (isRow == 0) EndGame();
            init();
        }
    } else {
        Set(isRow, isCol, 0);
        ++isRow;
        Set(isRow, isCol, numberData);
        StartFall();
    }
    ShowMarker();
}

void Well2048::Move(MoveDirection direction) {
    if (!canControl || !ismoving) return;
    MoveByKey(direction);
}

void Well2048::MoveByKey(MoveDirection direction) {
    if (!canControl || gameState != GameState2048::Playing) return;
    if (direction != MoveDirection::Left && direction != MoveDirection::Right) return;
    const int target =
        direction == MoveDirection::Left ? std::max(isCol - 1, 0) : std::min(isCol + 1, kLastCol);
    if (target == isCol) return;
    Set(isRow, isCol, 0);
    if (grid_[isRow][target] == 0 || grid_[isRow][target] == kMarker) isCol = target;
    Set(isRow, isCol, numberData);
    ShowMarker();  // the tile passed over it in the top row
}

bool Well2048::mergeLDR(int& row, int& col) {
    const int r = row;
    const int c = col;
    const int v = numberData;
    HideMarker();
    const bool L = c >= 1 && v > 0 && grid_[r][c - 1] == v;
    const bool R = c <= kLastCol - 1 && v > 0 && grid_[r][c + 1] == v;
    const bool D = r <= kBottom - 1 && v > 0 && grid_[r + 1][c] == v;
    if (!L && !R && !D) return false;
    if (L + R + D == 1) {
        if (L) mergeL(row, col, 1);
        if (R) mergeR(row, col, 1);
        if (D) mergeD(row, col);
    } else {
        // Two or three neighbours: the tile takes all of them in place; the
        // hole below (if any) is left for the tile to fall into.
        const int made = (1 + L + R + D) * v;
        numberData = made;
        if (L) Set(r, c - 1, 0);
        if (R) Set(r, c + 1, 0);
        if (D) Set(r + 1, c, 0);
        Set(r, c, made);
        NoteMerge(r, c);
        if (L) SortHeight(r, c - 1);
        if (R) SortHeight(r, c + 1);
        AddScore(made);
    }
    if (host_.playMerge) host_.playMerge();
    return true;
}

void Well2048::mergeL(int& row, int& col, int /*mode*/) {
    const int made = 2 * numberData;
    numberData = made;
    Set(row, col - 1, 0);
    Set(row, col, made);
    NoteMerge(row, col);
    SortHeight(row, col - 1);
    AddScore(made);
}

void Well2048::mergeR(int& row, int& col, int /*mode*/) {
    const int made = 2 * numberData;
    numberData = made;
    Set(row, col + 1, 0);
    Set(row, col, made);
    NoteMerge(row, col);
    SortHeight(row, col + 1);
    AddScore(made);
}

void Well2048::mergeD(int& row, int& col) {
    const int made = 2 * numberData;
    numberData = made;
    Set(row, col, 0);
    Set(row + 1, col, made);
    isRow = row + 1;
    row = row + 1;
    NoteMerge(row, col);
    AddScore(made);
}

void Well2048::SortHeight(int row, int col) {
    if (row <= 0 || row >= maxRow || col < 0 || col >= maxCol) return;
    if (!NextFall(col)) return;  // nothing above the hole: nothing to close
    Closing job{row, col, row, 0};
    if (!CloseStep(job)) return;
    (ticking_ ? started_ : closing_).push_back(job);
}

std::optional<Well2048::Fall> Well2048::NextFall(int col) const {
    // The lowest empty cell with a settled tile somewhere above it takes the
    // nearest such tile. The marker counts as empty and never moves; the
    // falling tile is never moved, nor anything past it.
    for (int hole = kBottom; hole >= 1; --hole) {
        if (grid_[hole][col] > 0) continue;
        for (int from = hole - 1; from >= 0; --from) {
            if (grid_[from][col] <= 0) continue;
            if (IsFallingAt(from, col)) return std::nullopt;
            return Fall{from, hole};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

bool Well2048::CloseStep(Closing& job) {
    // A closing routine lets the settled tiles of its column fall into the
    // holes below them, one tile per step. Working on the whole column
    // rather than on one remembered hole keeps it sound when merges empty
    // further cells of the column while it runs: every hole is closed, each
    // routine of the column helps, and none leaves a tile over a gap. It
    // runs at least one step per row above its hole, as a copy per row
    // would, and then as long as something is left to fall; then the cell
    // it was started for is checked for a merge below (DropD).
    const std::optional<Fall> fall = NextFall(job.col);
    if (job.next < 1 && !fall) {
        DropD(job.row, job.col);
        return false;
    }
    if (fall) {
        Set(fall->to, job.col, grid_[fall->from][job.col]);
        Set(fall->from, job.col, 0);
    }
    --job.next;
    job.waited = 0;
    return true;
}

void Well2048::DropD(int row, int col) {
    if (row < 0 || row > kBottom - 1 || IsFallingAt(row, col)) return;
    const int v = grid_[row][col];
    if (!SettledEquals(row + 1, col, v)) return;
    Set(row, col, 2 * v);
    AddScore(2 * v);
    Set(row + 1, col, 0);
    NoteMerge(row + 1, col);
    SortHeight(row + 1, col);
    DropDLR(row + 1, col);
}

void Well2048::DropL(int row, int col) {
    if (col < 1 || IsFallingAt(row, col)) return;
    const int v = grid_[row][col];
    if (!SettledEquals(row, col - 1, v)) return;
    Set(row, col, 2 * v);
    AddScore(2 * v);
    NoteMerge(row, col);
    Set(row, col - 1, 0);
    SortHeight(row, col - 1);
}

void Well2048::DropR(int row, int col) {
    if (col > kLastCol - 1 || IsFallingAt(row, col)) return;
    const int v = grid_[row][col];
    if (!SettledEquals(row, col + 1, v)) return;
    Set(row, col, 2 * v);
    AddScore(2 * v);
    NoteMerge(row, col);
    Set(row, col + 1, 0);
    SortHeight(row, col + 1);
}

void Well2048::CheckDLR(int row, int col, bool& down, bool& left, bool& right) const {
    const int v = grid_[row][col];
    right = SettledEquals(row, col + 1, v);
    left = SettledEquals(row, col - 1, v);
    down = SettledEquals(row + 1, col, v);
}

void Well2048::DropDLR(int row, int col) {
    if (row < 0 || row >= maxRow || col < 0 || col >= maxCol || IsFallingAt(row, col)) return;
    const int v = grid_[row][col];
    if (v <= 0) return;
    bool down = false, left = false, right = false;
    CheckDLR(row, col, down, left, right);
    const int count = (right ? 1 : 0) + (left ? 1 : 0) + (down ? 1 : 0);
    if (count >= 2) {
        const int made = (count + 1) * v;
        Set(row, col, made);
        AddScore(made);
        NoteMerge(row, col);
        if (right) Set(row, col + 1, 0);
        if (left) Set(row, col - 1, 0);
        if (down) Set(row + 1, col, 0);
        if (right) SortHeight(row, col + 1);
        if (left) SortHeight(row, col - 1);
        if (down) SortHeight(row + 1, col);
        return;
    }
    if (right) {
        DropR(row, col);
    } else if (left) {
        DropL(row, col);
    } else if (down) {
        DropD(row, col);
    }
}

void Well2048::SetPosition(const Grid& cells, int row, int col, int value, int markerCol) {
    grid_ = cells;
    closing_.clear();
    started_.clear();
    merged_.clear();
    gameState = GameState2048::Playing;
    isRow = std::clamp(row, 0, kBottom);
    isCol = std::clamp(col, 0, kLastCol);
    numberData = value;
    canControl = true;
    grid_[isRow][isCol] = value;
    isColRandom = std::clamp(markerCol, 0, kLastCol);
    ShowMarker();
    ++version_;
    StartFall();
}

}  // namespace _2048FALLING
