// The file in the data folder that holds a game in progress, so that a game
// left with the back key (or a call) can be continued when it is opened
// again. One file per game, written atomically; a file that is too large,
// cannot be read or does not hold a valid game is moved aside under a name of
// its own (never deleted, never trusted) and the game starts afresh.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Json.h"

namespace tovani::kit {

namespace resume {
inline constexpr const char* k2048Classic = "resume_2048classic.json";
inline constexpr const char* kSudoku = "resume_sudoku.json";
inline constexpr const char* kMinesweeper = "resume_minesweeper.json";
inline constexpr const char* kSliding = "resume_sliding.json";
// Far above any board these games keep; a larger file is not read.
inline constexpr size_t kMaxBytes = 64 * 1024;
}  // namespace resume

// The saved game as a JSON object, or nothing: no file (quietly), or a file
// that is not a JSON object or is too large (moved aside, with a log line).
std::optional<engine::Json> ReadResume(std::string_view name);
// For a file that parsed but holds no valid game: moves it aside and logs why.
void SetResumeAside(std::string_view name, const std::string& why);
bool WriteResume(std::string_view name, const engine::Json& game);
// Once a game is over or abandoned there is nothing to continue.
void ClearResume(std::string_view name);
// Clear scores forgets every game in progress too.
void ClearAllResumeFiles();

// Small readers for the fields of a saved game: false unless the field is
// there with the right type and within range.
bool ReadInt(const engine::Json& j, const char* key, long long lo, long long hi, int& out);
bool ReadBool(const engine::Json& j, const char* key, bool& out);
// An array of exactly `count` integers within [lo, hi].
bool ReadInts(const engine::Json& j, const char* key, size_t count, long long lo, long long hi,
              std::vector<int>& out);

}  // namespace tovani::kit
