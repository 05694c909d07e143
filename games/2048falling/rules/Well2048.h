// The falling 2048 well as plain data: a 5 x 5 grid of values, the falling
// tile and its sideways moves, landing merges, the routines that close
// columns and merge settled tiles, the preview of the next value and column,
// and the fall speed. Time enters only through Tick(dt), in game seconds, so
// a frozen clock (dt = 0) holds every routine, as the scene's time scale 0
// does. GameBroadManager2048 owns one and paints its cells from it.
//
// Row 0 is the top row, where tiles appear; row 4 the bottom. A cell holds
// 0 (empty), kMarker (where the next tile will appear, top row only) or a
// tile value.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "base/GameState.h"
#include "base/GridCell.h"
#include "base/RandomRange.h"

namespace _2048FALLING {

inline constexpr int maxRow = 5;
inline constexpr int maxCol = 5;
inline constexpr int kMarker = -1;

using Grid = std::array<std::array<int, maxCol>, maxRow>;  // [row][col]

using GameState2048 = tovani::base::GameState;
// Only Left and Right move the tile. Left lowers the column index.
enum class MoveDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

using CellPos = tovani::base::GridCell;

// The design-time timing of the well.
struct FallTiming {
    static constexpr int kDefaultScoreToDifficult = 32;
    float maxFallingTime = 0.6f;                      // slowest step, seconds
    float minFallingTime = 0.3f;                      // fastest step
    float decreasingValue = 0.01f;                    // step shortening per difficulty level
    int ScoreToDifficult = kDefaultScoreToDifficult;  // points per level; must be positive
};

// Seconds per fall step at this score: one level per ScoreToDifficult
// points, clamped to [minFallingTime, maxFallingTime]. A ScoreToDifficult
// that is not positive counts as the default, so a bad setting can never
// divide by zero (the scene logs it).
float FallingTime(int score, const FallTiming& timing);

// What the well needs from the scene around it. Unset hooks do nothing
// (range: lower end; score: 0; gamePlaying: true).
struct WellHost {
    tovani::base::RandomSource range;   // an int in [lo, hi)
    std::function<int()> score;         // the current score, for the fall speed
    std::function<void(int)> addScore;  // a merge made this value
    std::function<bool()> gamePlaying;  // the game's own state is Playing
    std::function<void()> gameOver;     // the game's GameOver (effect, music, state)
    std::function<void()> playMerge;    // a landing merge (audioClipScore)
    std::function<void()> playFall;     // one fall step (audioClipCol)
};

class Well2048 {
  public:
    // Seconds a closing routine waits after each step: about one per frame.
    static constexpr float kCopyWait = 0.001f;
    // The preview values, the Numbers of tile styles 0, 1 and 2.
    static constexpr std::array<int, 3> kSpawnValues{2, 4, 8};

    explicit Well2048(WellHost host = {}, FallTiming timing = {});

    // Empties the well, shows 2 as the next value and spawns the first tile
    // (a 2 in column 2). The first step waits for Tick.
    void NewGame();
    // Spawns the next tile, or ends the game when its top cell is taken.
    void init();
    // Advances the closing routines (one step each per tick at most) and the
    // fall routine (one step per tick at most) by dt game seconds.
    void Tick(float dt);
    // One fall step at once (the end of the fall routine's wait).
    void onFramper();

    // A sideways move while the pointer is held (ismoving) and the tile may
    // be steered (canControl). Up and Down do nothing.
    void Move(MoveDirection direction);
    // The same step for a key press, which needs no held pointer.
    void MoveByKey(MoveDirection direction);

    // Landing merges of the falling tile at (row, col); true if it merged.
    bool mergeLDR(int& row, int& col);
    // The single-side landing merges mergeLDR uses: with the left or right
    // neighbour (mode 1: the tile doubles in place and that column closes),
    // or with the tile below (the doubled tile takes the lower cell).
    void mergeL(int& row, int& col, int mode);
    void mergeR(int& row, int& col, int mode);
    void mergeD(int& row, int& col);
    // Which settled neighbours of (row, col) hold its value.
    void CheckDLR(int row, int col, bool& down, bool& left, bool& right) const;
    // A column-closing routine after (row, col) was emptied: what is above
    // moves down one cell per frame, then the cell is checked for a merge
    // below (DropD).
    void SortHeight(int row, int col);
    void DropD(int row, int col);
    void DropL(int row, int col);
    void DropR(int row, int col);
    void DropDLR(int row, int col);

    // --- state ---
    GameState2048 gameState = GameState2048::Prepare;
    int numberData = 0;
    int isRow = 0;
    int isCol = 2;
    bool canControl = true;
    bool ismoving = false;
    int tileRandom = 2;  // the value the preview cell shows
    int isColRandom = 2;
    float curFallingTime = 0.6f;

    const Grid& AllTiles() const { return grid_; }
    int At(int row, int col) const { return grid_[row][col]; }
    const FallTiming& timing() const { return timing_; }
    WellHost& host() { return host_; }
    // Closing routines still running.
    int ClosingCount() const { return static_cast<int>(closing_.size()); }
    // Seconds the fall routine has waited so far in its current step.
    float FallWaited() const { return fallWaited_; }
    // A tile is falling (or resting after a merge, still under the well's
    // control) at (isRow, isCol).
    bool HasFallingTile() const { return gameState == GameState2048::Playing; }

    // Cells where a tile was made by a merge since the last call (for the
    // scene's pop), oldest first. The storage is kept, so this never
    // allocates once it has grown.
    const std::vector<CellPos>& Merged() const { return merged_; }
    void ClearMerged() { merged_.clear(); }
    // Grows by one whenever a cell or the preview changes.
    unsigned version() const { return version_; }

    // Puts a chosen position in the well with a tile of `value` falling at
    // (row, col), steerable, the game Playing and the fall wait restarted
    // (tests and tools start from it). The marker is placed at the top of
    // `markerCol` when that cell is empty.
    void SetPosition(const Grid& cells, int row, int col, int value, int markerCol);

  private:
    struct Closing {
        int row;  // the cell that was emptied
        int col;
        int next;  // steps still due before the routine may finish
        float waited;
    };

    int Range(int lo, int hi);
    int Score() const;
    void AddScore(int value);
    void Set(int row, int col, int value);
    bool IsFallingAt(int row, int col) const;
    // A settled tile of this value at (row, col): never the falling tile, an
    // empty cell or a marker.
    bool SettledEquals(int row, int col, int value) const;
    void EndGame();
    void StartFall();
    void ShowMarker();
    void HideMarker();
    // A settled tile of the column that may fall into an empty cell below it.
    struct Fall {
        int from;
        int to;
    };
    std::optional<Fall> NextFall(int col) const;
    // One step of a closing routine; false once the routine has finished.
    bool CloseStep(Closing& job);
    void NoteMerge(int row, int col);

    WellHost host_;
    FallTiming timing_;
    Grid grid_{};
    std::vector<Closing> closing_;
    std::vector<Closing> started_;  // begun during a tick, run from the next one
    bool ticking_ = false;
    float fallWaited_ = 0;
    float fallWait_ = 0.6f;
    std::vector<CellPos> merged_;
    unsigned version_ = 0;
};

}  // namespace _2048FALLING
