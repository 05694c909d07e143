/*
 * Records each event name in memory and on disk. Log first adds the name to a list capped at
 * kRecentCount, which Recent and ClearRecent work on, then moves an overgrown file aside and
 * appends one JSON line. The name stays in memory even when no file path is available or the write
 * fails.
 */
#include "engine/services/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/DataDir.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::deque<std::string>& RecentEvents() {
    static std::deque<std::string> events;
    return events;
}

std::string UtcNow() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// The size is checked before the append, so the file can pass the limit by one line before it is
// moved. The rename replaces an earlier ".1", so a single old file is kept.
void RotateIfLarge(const fs::path& file) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec || size < static_cast<std::uintmax_t>(Analytics::kMaxFileBytes)) return;
    fs::path old = file;
    old += ".1";
    fs::rename(file, old, ec);
}

bool Append(const fs::path& file, const std::string& line) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // One write call per line with O_APPEND keeps lines whole.
    ssize_t n;
    do {
        n = ::write(fd, line.data(), line.size());
    } while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n > 0) DataDir::NoteWritten();
    // A partial write counts as a failure, even though some bytes reached the file.
    return n == static_cast<ssize_t>(line.size());
}

}  // namespace

void Analytics::Log(std::string_view name) {
    auto& recent = RecentEvents();
    recent.emplace_back(name);
    while (recent.size() > kRecentCount) recent.pop_front();

    auto file = DataDir::Resolve(kFileName);
    if (!file) return;
    RotateIfLarge(*file);
    nlohmann::ordered_json event;
    event["time"] = UtcNow();
    event["event"] = std::string(name);
    // Invalid UTF-8 in the name is replaced; the default handler would make dump throw.
    std::string line = event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (!Append(*file, line + "\n")) {
        engine::Log::Error("[Analytics] Could not append to " + file->string() + ": " +
                           std::strerror(errno));
    }
}

std::vector<std::string> Analytics::Recent() {
    const auto& recent = RecentEvents();
    return {recent.begin(), recent.end()};
}

void Analytics::ClearRecent() {
    RecentEvents().clear();
}

}  // namespace engine
