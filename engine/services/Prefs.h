// The persistent preference store: case-sensitive string keys with 32-bit
// int, 32-bit float or string values, kept in an SQLite database. Every write
// is committed before it returns, so a crash or kill right after it loses
// nothing, except while another process holds the file locked (see Save).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class PrefType { Int = 0, Float = 1, String = 2 };

struct PrefEntry {
    std::string key;
    std::variant<int, float, std::string> value;
    PrefType Type() const { return static_cast<PrefType>(value.index()); }
};

class Prefs {
  public:
    // An empty store in memory (tests, or when no file could be opened).
    Prefs();
    // Opens (or creates) the database file; see Open.
    explicit Prefs(const std::filesystem::path& file);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Opens the database file, creating it and its folder if needed. A file
    // that is damaged or not a preference database of ours is renamed aside
    // (to "<file>.damaged", numbered if taken) with an error in the log, and the
    // store starts empty. Returns false if no file could be used at all; the
    // store then lives in memory for this run.
    bool Open(const std::filesystem::path& file);
    void OpenInMemory();
    bool IsInMemory() const;
    const std::filesystem::path& File() const;  // empty in memory

    // A missing key, or a key holding another type, yields the default.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.f) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes are immediate. While another process holds the file locked they
    // are kept in memory instead (reads see them), and this writes them once
    // the file is free; it never waits, and tries at most once a second. The
    // app calls it every frame; the store's end tries a last time.
    void Save();
    bool IsLocked() const;
    size_t PendingChanges() const;

    // Every key with its value, sorted by key (byte order).
    std::vector<PrefEntry> Entries() const;

    // The store game code uses. Set by the app and the test harness; without
    // one, a store in memory is made on first use and a warning logged once.
    static Prefs& Current();
    static void SetCurrent(Prefs* prefs);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
