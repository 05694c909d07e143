// The resume files of games in progress; see ResumeFile.h.
#include "kit/ResumeFile.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/DataDir.h"

namespace tovani::kit {

namespace fs = std::filesystem;

namespace {

// "resume_sudoku.json" -> "resume_sudoku.json.damaged-20270103" (or -1, -2 ...),
// so the fresh game written next never replaces the damaged file.
void MoveAside(std::string_view name) {
    auto path = engine::DataDir::Resolve(name);
    if (!path) return;
    const std::string stamp = engine::Clock::FormatYyyyMmDd(engine::Clock::LocalToday());
    // Takes the first free name: the plain day stamp, then -1, -2 and so on up to -999. One rename
    // is tried, and its failure is logged but not passed on, so a caller can't assume the file is
    // gone.
    for (int i = 0; i < 1000; ++i) {
        fs::path target = *path;
        target += ".damaged-" + stamp + (i ? "-" + std::to_string(i) : "");
        std::error_code ec;
        if (fs::exists(target, ec)) continue;
        fs::rename(*path, target, ec);
        if (ec)
            engine::Log::Error("[Resume] Could not move " + std::string(name) +
                               " aside: " + ec.message());
        else
            engine::Log::Warning("[Resume] The damaged game was kept as " +
                                 target.filename().string());
        return;
    }
}

}  // namespace

void SetResumeAside(std::string_view name, const std::string& why) {
    engine::Log::Error("[Resume] " + std::string(name) + " holds no valid game (" + why +
                       "); starting a new one.");
    MoveAside(name);
}

std::optional<engine::Json> ReadResume(std::string_view name) {
    auto path = engine::DataDir::Resolve(name);
    if (!path) return std::nullopt;
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to nothing counts as present and is set
    // aside by the next check instead of passing as no file.
    if (!fs::exists(fs::symlink_status(*path, ec))) return std::nullopt;
    if (!fs::is_regular_file(*path, ec)) {
        SetResumeAside(name, "not a file");
        return std::nullopt;
    }
    // The size is checked before the text is read: 65536 bytes still pass, 65537 are set aside.
    const auto size = fs::file_size(*path, ec);
    if (ec || size > resume::kMaxBytes) {
        SetResumeAside(name, ec ? ec.message() : "too large: " + std::to_string(size) + " bytes");
        return std::nullopt;
    }
    std::optional<std::string> text = engine::DataDir::ReadText(name);
    if (!text) {
        SetResumeAside(name, "unreadable");
        return std::nullopt;
    }
    auto parsed = engine::ParseJson(*text);
    // Valid JSON of another kind, such as an array, is refused too, because the field readers look
    // values up by key.
    if (!parsed || !parsed->is_object()) {
        SetResumeAside(name, parsed ? std::string("not an object") : parsed.Error());
        return std::nullopt;
    }
    return std::move(*parsed);
}

bool WriteResume(std::string_view name, const engine::Json& game) {
    return engine::DataDir::WriteText(name, engine::WriteJson(game));
}

void ClearResume(std::string_view name) {
    if (engine::DataDir::Exists(name)) engine::DataDir::Remove(name);
}

void ClearAllResumeFiles() {
    // A further resume file has to be added to this list, or its game outlives the clearing of the
    // scores.
    for (const char* name :
         {resume::k2048Classic, resume::kSudoku, resume::kMinesweeper, resume::kSliding})
        ClearResume(name);
}

namespace {
// An integer within [lo, hi]; a number past what a long long holds is out of
// range, not wrapped round into it.
bool IntegerIn(const engine::Json& v, long long lo, long long hi, int& out) {
    if (!v.is_number_integer()) return false;
    // Without this test 18446744073709551615 would turn into -1 in the signed conversion below and
    // pass wherever lo is -1 or less. A negative hi is raised to 0 for the unsigned comparison;
    // the signed test then refuses what is left.
    if (v.is_number_unsigned() &&
        v.get<unsigned long long>() > static_cast<unsigned long long>(std::max(hi, 0LL)))
        return false;
    const long long x = v.get<long long>();
    if (x < lo || x > hi) return false;
    // lo and hi have to lie within the range of int for this narrowing to keep the value.
    out = static_cast<int>(x);
    return true;
}
}  // namespace

bool ReadInt(const engine::Json& j, const char* key, long long lo, long long hi, int& out) {
    auto it = j.find(key);
    return it != j.end() && IntegerIn(*it, lo, hi, out);
}

bool ReadBool(const engine::Json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool ReadInts(const engine::Json& j, const char* key, size_t count, long long lo, long long hi,
              std::vector<int>& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != count) return false;
    out.clear();
    out.reserve(count);
    for (const engine::Json& v : *it) {
        int x = 0;
        // On a bad element, out keeps the ones before it, so its contents count only when the
        // result is true: [3, 4, 99] with hi 9 leaves 3 and 4.
        if (!IntegerIn(v, lo, hi, x)) return false;
        out.push_back(x);
    }
    return true;
}

}  // namespace tovani::kit
