// The app's private data folder and whole-file text reading and writing.
// Every write is atomic: a crash while saving leaves the old file or the
// new one, never a mix of both.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a reader of outside files takes unless it names a limit of its own:
// far above any file the app ships or writes (the largest is under 1 MiB), and
// low enough that a damaged or planted file cannot take the memory with it.
inline constexpr std::size_t kDefaultReadLimit = std::size_t{16} << 20;

// Reads a whole regular file of at most `maxBytes`. Missing file: nullopt
// without a log line; a larger file, a folder, FIFO or device (which could
// block the read for ever) or any other failure: nullopt and an error in the
// log. Callers treat a file that exists but does not read as damaged.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t maxBytes = kDefaultReadLimit);

// True when `path`, with every link along it followed, lies inside `folder`
// (also followed). A link that leads out of a folder makes this false.
bool InsideFolder(const std::filesystem::path& folder, const std::filesystem::path& path);

// Replaces a file atomically: a temporary file in the same folder is written,
// flushed to disk and renamed over the target. Creates missing parent folders.
// Returns false (and logs an error) when anything fails; the old file is then
// left as it was.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text);

class DataDir {
  public:
    // Chosen by the app from --data-dir; an empty path restores the default
    // ($XDG_DATA_HOME/tovani, else ~/.local/share/tovani).
    static void SetRoot(const std::filesystem::path& root);

    // The folder, created (private to the user) on first use.
    static std::filesystem::path Root();

    // Resolves a name given by game code ("/save.dat", "CS_Game.xml",
    // "cache/x.txt") inside the folder. One leading '/' is dropped; names that
    // are empty, still absolute, or contain "." or ".." parts are refused
    // (nullopt and an error in the log).
    static std::optional<std::filesystem::path> Resolve(std::string_view name);

    static bool Exists(std::string_view name);
    static std::optional<std::string> ReadText(std::string_view name,
                                               std::size_t maxBytes = kDefaultReadLimit);
    static bool WriteText(std::string_view name, std::string_view text);
    static bool Remove(std::string_view name);

    // Told after every change that reached the data folder (a whole file
    // written or removed, a preference committed, a log line appended), so
    // a platform whose storage needs flushing (the web page's IndexedDB)
    // writes it through. Nothing by default.
    static void SetWrittenHook(std::function<void()> hook);
    static void NoteWritten();
};

}  // namespace engine
