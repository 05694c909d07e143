/*
 * Turns file names from the program into paths inside one data folder and reads, replaces or
 * removes the files there. A name passes through Resolve, which gets the folder from Root and
 * refuses names that would leave it; the path then goes to ReadWholeFile, WriteFileAtomic or a
 * removal. The folder is picked and prepared on first use and kept in process-wide state, so
 * SetRoot has to come before the first access that should use its folder. A finished write or
 * removal ends in the hook set by SetWrittenHook.
 */
#include "engine/services/DataDir.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Sits in names such as .save.dat.tmp-XXXXXX, which WriteFileAtomic builds and IsTempName
// recognises; both rely on this one text, or leftovers would stay on disk.
constexpr std::string_view kTempMarker = ".tmp-";
// Temporary files older than this are leftovers of a crash during a save.
constexpr auto kStaleTempAge = std::chrono::minutes(1);

std::string ErrnoText(int err) {
    return std::strerror(err);
}

struct RootState {
    fs::path override;
    fs::path root;  // resolved and prepared; empty until first use
};

RootState& State() {
    static RootState state;
    return state;
}

fs::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        return pw->pw_dir;
    }
    return {};
}

fs::path DefaultRoot() {
    // XDG base-directory rules ignore relative values.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return fs::path(xdg) / "tovani";
    }
    fs::path home = HomeDir();
    if (!home.empty()) return home / ".local" / "share" / "tovani";
    fs::path fallback = fs::temp_directory_path() / ("tovani-" + std::to_string(getuid()));
    Log::Warning("[DataDir] No home folder; using " + fallback.string());
    return fallback;
}

bool IsTempName(const std::string& name) {
    return name.size() > kTempMarker.size() + 1 && name[0] == '.' &&
           name.find(kTempMarker) != std::string::npos;
}

// Looks at the folder itself, not at subfolders. An error on one file doesn't end the sweep,
// because increment(ec) overwrites it; failing to open or advance the folder does.
void RemoveStaleTemps(const fs::path& dir) {
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || !IsTempName(it->path().filename().string())) continue;
        auto written = fs::last_write_time(it->path(), ec);
        // A younger file may belong to a save in progress in another process: one written 20
        // seconds ago stays, one from 90 seconds ago goes.
        if (ec || now - written < kStaleTempAge) continue;
        fs::remove(it->path(), ec);
    }
}

// On failure the error is logged but Root() keeps the path, and Prepare isn't tried again until
// SetRoot clears it.
void Prepare(const fs::path& root) {
    std::error_code ec;
    bool created = fs::create_directories(root, ec);
    if (ec) {
        Log::Error("[DataDir] Could not create the data folder " + root.string() + ": " +
                   ec.message());
        return;
    }
    // A folder that already existed keeps its permissions.
    if (created) fs::permissions(root, fs::perms::owner_all, fs::perm_options::replace, ec);
    RemoveStaleTemps(root);
}

// write may take part of the text: if it accepts 4 of 10 bytes, p moves on by 4 and the loop
// offers the other 6. Empty text succeeds without a write.
bool WriteAll(int fd, std::string_view text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Compares part by part, not as text: with folder /data/app, the path /data/app2/x fails at app2,
// though its text starts the same. The folder itself counts as inside, and the path needn't exist
// yet.
bool InsideFolder(const fs::path& folder, const fs::path& path) {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    // Follows every link that exists along the path, the last part included.
    const fs::path real = fs::weakly_canonical(path, ec);
    if (ec) return false;
    auto r = root.begin();
    auto p = real.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // a trailing separator
        if (p == real.end() || *p != *r) return false;
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO or a device must not wait for a writer; only
    // regular files are read, and for them the flag changes nothing.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        int err = errno;
        if (err != ENOENT)
            Log::Error("[Files] Could not read " + path.string() + ": " + ErrnoText(err));
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        Log::Error("[Files] Could not read " + path.string() +
                   (folder ? ": it is a folder" : ": not a regular file"));
        return std::nullopt;
    }
    auto tooLarge = [&] {
        ::close(fd);
        Log::Error("[Files] Could not read " + path.string() + ": larger than " +
                   std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    };
    if (st.st_size > 0 && static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge();
    std::string text;
    if (st.st_size > 0) text.reserve(static_cast<size_t>(st.st_size));
    char buffer[1 << 16];
    // text never exceeds maxBytes, so the subtraction in the size check can't wrap: with a limit
    // of 10 and 8 bytes held, 2 more fit and 3 are refused.
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved before close, which may overwrite errno.
            int err = errno;
            ::close(fd);
            Log::Error("[Files] Could not read " + path.string() + ": " + ErrnoText(err));
            return std::nullopt;
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (static_cast<size_t>(n) > maxBytes - text.size()) return tooLarge();
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

bool WriteFileAtomic(const fs::path& path, std::string_view text) {
    auto fail = [&](const std::string& why) {
        Log::Error("[Files] Could not write " + path.string() + ": " + why);
        return false;
    };
    if (path.filename().empty()) return fail("no file name");
    fs::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return fail(ec.message());

    // The temporary file must share the target's folder, since rename can't replace a file across
    // file systems. mkostemp fills in the six X characters in place, hence the writable,
    // null-terminated copy.
    std::string pattern =
        (dir / ("." + path.filename().string() + std::string(kTempMarker) + "XXXXXX")).string();
    std::vector<char> tmpName(pattern.begin(), pattern.end());
    tmpName.push_back('\0');
    // mkostemp creates the file readable and writable by the user alone, and the rename carries
    // that mode to the target.
    int fd = ::mkostemp(tmpName.data(), O_CLOEXEC);
    if (fd < 0) return fail(ErrnoText(errno));
    const fs::path tmp(tmpName.data());

    // The data must be on disk before the rename; otherwise a power cut could leave the target's
    // name on an incomplete file.
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        fs::remove(tmp, ec);
        return fail(ErrnoText(err));
    }
    // Some file systems report a failed write only at close, so the old file is not replaced until
    // close succeeds.
    if (::close(fd) != 0) {
        int err = errno;
        fs::remove(tmp, ec);
        return fail(ErrnoText(err));
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        fs::remove(tmp, ec);
        return fail(ErrnoText(err));
    }
    // Makes the rename itself survive a power cut.
    SyncFolder(dir);
    DataDir::NoteWritten();
    return true;
}

static std::function<void()>& WrittenHook() {
    static std::function<void()> hook;
    return hook;
}

void DataDir::SetWrittenHook(std::function<void()> hook) {
    WrittenHook() = std::move(hook);
}

// The hook runs inside the call that made the change, so a hook that itself writes through
// WriteFileAtomic would be entered again from within.
void DataDir::NoteWritten() {
    if (WrittenHook()) WrittenHook()();
}

void DataDir::SetRoot(const fs::path& root) {
    State().override = root;
    State().root.clear();
}

fs::path DataDir::Root() {
    RootState& s = State();
    if (s.root.empty()) {
        s.root = s.override.empty() ? DefaultRoot() : s.override;
        Prepare(s.root);
    }
    return s.root;
}

// Drops one slash, so /save.dat becomes save.dat while //save.dat is still absolute and refused.
// The first checks look at the text; InsideFolder then follows links on disk, which the text can't
// show.
std::optional<fs::path> DataDir::Resolve(std::string_view name) {
    auto refuse = [&](const char* why) -> std::optional<fs::path> {
        Log::Error("[DataDir] Refused file name \"" + std::string(name) + "\": " + why);
        return std::nullopt;
    };
    std::string_view rel = name;
    if (!rel.empty() && rel.front() == '/') rel.remove_prefix(1);
    if (rel.empty()) return refuse("empty");
    if (rel.find('\0') != std::string_view::npos) return refuse("contains a NUL character");
    if (rel.back() == '/') return refuse("names a folder");
    fs::path p{std::string(rel)};
    if (p.is_absolute()) return refuse("absolute path");
    for (const fs::path& part : p) {
        if (part == ".." || part == "." || part.empty()) return refuse("leaves the data folder");
    }
    fs::path full = Root() / p;
    if (!InsideFolder(Root(), full)) return refuse("a link leads out of the data folder");
    return full;
}

bool DataDir::Exists(std::string_view name) {
    auto path = Resolve(name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

std::optional<std::string> DataDir::ReadText(std::string_view name, std::size_t maxBytes) {
    auto path = Resolve(name);
    if (!path) return std::nullopt;
    return ReadWholeFile(*path, maxBytes);
}

bool DataDir::WriteText(std::string_view name, std::string_view text) {
    auto path = Resolve(name);
    if (!path) return false;
    return WriteFileAtomic(*path, text);
}

// Removing a missing file isn't an error for fs::remove, so that case returns true and runs the
// hook as well.
bool DataDir::Remove(std::string_view name) {
    auto path = Resolve(name);
    if (!path) return false;
    std::error_code ec;
    fs::remove(*path, ec);
    if (ec) {
        Log::Error("[DataDir] Could not remove " + path->string() + ": " + ec.message());
        return false;
    }
    NoteWritten();
    return true;
}

}  // namespace engine
