// The preference store against real SQLite files: persistence across reopen
// and across a killed process, typed reads, deletion, and recovery from a
// damaged or foreign file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/services/DataDir.h"
#include "engine/services/Prefs.h"
#include "engine/services/ProcessGuards.h"
#include "tests/services/TempDir.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PrefEntry;
using engine::Prefs;
using engine::PrefType;

namespace {

class PrefsFile : public ::testing::Test {
  protected:
    services_test::TempDir dir;
    fs::path file = dir / "prefs.db";
};

std::string ReadBytes(const fs::path& p) {
    auto text = engine::ReadWholeFile(p);
    return text ? *text : std::string("<missing>");
}

}  // namespace

TEST_F(PrefsFile, ValuesOfEachTypeSurviveReopen) {
    const std::string withNul("a\0b", 3);
    const std::string hostileKey = "x'); DROP TABLE prefs; --";
    {
        Prefs p(file);
        ASSERT_FALSE(p.IsInMemory());
        p.SetInt("TovaniSound", 1);
        p.SetInt("min", INT_MIN);
        p.SetInt("max", INT_MAX);
        p.SetFloat("best", 12.345f);
        p.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        p.SetFloat("inf", -std::numeric_limits<float>::infinity());
        p.SetFloat("nan", std::nanf(""));
        p.SetString("name", "Žofie \xF0\x9F\x98\x80");
        p.SetString("nul", withNul);
        p.SetString("empty", "");
        p.SetString(hostileKey, "still a value");
        p.SetInt("Key", 1);
        p.SetInt("key", 2);
    }
    Prefs p(file);
    EXPECT_EQ(p.GetInt("TovaniSound"), 1);
    EXPECT_EQ(p.GetInt("min"), INT_MIN);
    EXPECT_EQ(p.GetInt("max"), INT_MAX);
    EXPECT_EQ(p.GetFloat("best"), 12.345f);
    EXPECT_EQ(p.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(p.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(p.GetFloat("nan", 1.f)));
    EXPECT_EQ(p.GetString("name"), "Žofie \xF0\x9F\x98\x80");
    EXPECT_EQ(p.GetString("nul"), withNul);
    EXPECT_TRUE(p.HasKey("empty"));
    EXPECT_EQ(p.GetString("empty", "default"), "");
    EXPECT_EQ(p.GetString(hostileKey), "still a value");
    EXPECT_EQ(p.GetInt("Key"), 1);
    EXPECT_EQ(p.GetInt("key"), 2);
    EXPECT_FALSE(p.HasKey("KEY"));

    std::vector<PrefEntry> entries = p.Entries();
    ASSERT_EQ(entries.size(), 13u);
    for (size_t i = 1; i < entries.size(); ++i) EXPECT_LT(entries[i - 1].key, entries[i].key);
    EXPECT_EQ(entries[0].key, "Key");
    EXPECT_EQ(entries[0].Type(), PrefType::Int);
    auto best = std::find_if(entries.begin(), entries.end(),
                             [](const PrefEntry& e) { return e.key == "best"; });
    ASSERT_NE(best, entries.end());
    EXPECT_EQ(best->Type(), PrefType::Float);
    EXPECT_EQ(std::get<float>(best->value), 12.345f);
}

TEST_F(PrefsFile, MissingKeyOrOtherTypeYieldsDefault) {
    Prefs p(file);
    EXPECT_EQ(p.GetInt("absent", 7), 7);
    EXPECT_EQ(p.GetString("absent", "d"), "d");
    p.SetInt("score", 3);
    EXPECT_EQ(p.GetFloat("score", 2.5f), 2.5f);
    EXPECT_EQ(p.GetString("score", "d"), "d");
    EXPECT_EQ(p.GetInt("score", 9), 3);
    // A write of another type replaces the value and its type.
    p.SetString("score", "high");
    EXPECT_EQ(p.GetInt("score", 9), 9);
    EXPECT_EQ(p.GetString("score"), "high");
    p.SetFloat("score", 0.5f);
    EXPECT_EQ(p.GetString("score", "d"), "d");
    EXPECT_EQ(p.GetFloat("score"), 0.5f);
}

TEST_F(PrefsFile, DeleteKeyAndDeleteAll) {
    {
        Prefs p(file);
        for (int i = 0; i < 20; ++i) p.SetInt("k" + std::to_string(i), i);
        p.SetString("s", "x");
        p.DeleteKey("k3");
        EXPECT_FALSE(p.HasKey("k3"));
        EXPECT_TRUE(p.HasKey("k4"));
        p.DeleteKey("never-there");
        p.DeleteAll();
        EXPECT_TRUE(p.Entries().empty());
        EXPECT_EQ(p.GetInt("k4", -1), -1);
        p.SetInt("after", 1);
    }
    Prefs p(file);
    ASSERT_EQ(p.Entries().size(), 1u);
    EXPECT_EQ(p.Entries()[0].key, "after");
}

TEST_F(PrefsFile, WriteSurvivesKillRightAfterIt) {
    { Prefs create(file); }  // the file exists before the child runs
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        Prefs p(file);
        p.SetInt("HighScore", 4096);
        p.SetFloat("bestTime", 61.5f);
        p.SetString("savedActive", "section_3");
        char done = 'w';
        if (write(ready[1], &done, 1) != 1) _exit(2);
        for (;;) pause();
    }
    close(ready[1]);
    char got = 0;
    ASSERT_EQ(read(ready[0], &got, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    // The killed writer never checkpointed: the writes sit in the write-ahead log.
    fs::path wal = file;
    wal += "-wal";
    EXPECT_TRUE(fs::exists(wal));
    Prefs p(file);
    EXPECT_EQ(p.GetInt("HighScore"), 4096);
    EXPECT_EQ(p.GetFloat("bestTime"), 61.5f);
    EXPECT_EQ(p.GetString("savedActive"), "section_3");
}

TEST_F(PrefsFile, UsesWriteAheadLog) {
    { Prefs p(file); }
    // Bytes 18 and 19 of an SQLite header are 2 for a database in WAL mode.
    std::string header = ReadBytes(file).substr(0, 20);
    ASSERT_EQ(header.size(), 20u);
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

namespace {

void MakeForeignDatabase(const fs::path& p) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(
            db,
            "CREATE TABLE photos (id INTEGER, data BLOB); INSERT INTO photos VALUES (1, x'00ff');",
            nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

void MakeTruncatedOwnDatabase(const fs::path& p) {
    {
        Prefs full(p);
        for (int i = 0; i < 500; ++i)
            full.SetString("key" + std::to_string(i), std::string(200, 'x'));
    }
    // Fold the log into the file, then cut the file short.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    fs::resize_file(p, 3 * 4096);
}

}  // namespace

TEST_F(PrefsFile, DamagedOrForeignFileIsKeptAsideAndStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"text file",
         [](const fs::path& p) { std::ofstream(p) << "TovaniSound=1\nnot a database\n"; }},
        {"sqlite magic, garbage after",
         [](const fs::path& p) {
             std::ofstream out(p, std::ios::binary);
             out << "SQLite format 3" << '\0' << std::string(4000, '\xAB');
         }},
        {"another program's database", MakeForeignDatabase},
        {"truncated database of ours", MakeTruncatedOwnDatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services_test::TempDir caseDir;
        fs::path db = caseDir / "prefs.db";
        c.make(db);
        const std::string original = ReadBytes(db);
        fs::path aside = db;
        aside += ".damaged";

        LogCapture cap;
        Prefs p(db);
        EXPECT_FALSE(p.IsInMemory());
        EXPECT_TRUE(p.Entries().empty());
        EXPECT_TRUE(cap.Contains("is damaged or not ours"));
        EXPECT_GE(cap.Count(LogLevel::Error), 1);
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadBytes(aside), original);

        p.SetInt("TovaniSound", 1);
        Prefs again(db);
        EXPECT_EQ(again.GetInt("TovaniSound"), 1);
    }
}

TEST_F(PrefsFile, SecondDamagedFileDoesNotOverwriteTheFirstCopy) {
    std::ofstream(file) << "first";
    { Prefs p(file); }
    fs::remove(file);
    std::ofstream(file) << "second";
    { Prefs p(file); }
    fs::path first = file, second = file;
    first += ".damaged";
    second += ".damaged.1";
    EXPECT_EQ(ReadBytes(first), "first");
    EXPECT_EQ(ReadBytes(second), "second");
}

TEST_F(PrefsFile, UnusablePathFallsBackToMemoryAndTouchesNothing) {
    fs::path blocker = dir / "not-a-folder";
    std::ofstream(blocker) << "player data";
    LogCapture cap;
    Prefs p(blocker / "prefs.db");
    EXPECT_TRUE(p.IsInMemory());
    EXPECT_TRUE(cap.Contains("preferences are kept in memory"));
    p.SetInt("a", 5);
    EXPECT_EQ(p.GetInt("a"), 5);
    EXPECT_EQ(ReadBytes(blocker), "player data");
}

// A kill during the very first start, between creating the table and marking
// the file as ours (as stores made before both went into one commit could
// be), leaves an empty table with id 0: that is a fresh store, not damage.
TEST_F(PrefsFile, AnEmptyStoreWithoutItsMarkIsFreshNotDamaged) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
                           " type INTEGER NOT NULL CHECK (type IN (0, 1, 2)), value)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    LogCapture cap;
    {
        Prefs p(file);
        EXPECT_FALSE(p.IsInMemory());
        EXPECT_EQ(cap.Count(LogLevel::Error), 0);
        p.SetInt("HighScore", 128);
    }
    fs::path aside = file;
    aside += ".damaged";
    EXPECT_FALSE(fs::exists(aside));
    Prefs again(file);
    EXPECT_EQ(again.GetInt("HighScore"), 128);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
}

// Runs `body` in a child process with a file-size limit of `limitBytes` and
// SIGXFSZ ignored as the app ignores it; the child's exit status.
int InChildWithFileSizeLimit(rlim_t limitBytes, const std::function<int()>& body) {
    pid_t child = fork();
    if (child == 0) {
        engine::IgnoreFileSizeLimitSignal();
        rlimit lim{limitBytes, limitBytes};
        if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(3);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return 1000 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

// A store that can be read but not written (here: no byte may be written, as
// on a full disk) opens with its values; changes live in memory for the run
// and the file is left as it was.
TEST_F(PrefsFile, AStoreThatCannotBeWrittenOpensWithItsValuesAndKeepsChangesInMemory) {
    {
        Prefs p(file);
        p.SetInt("HighScore", 2048);
        p.SetString("Player", "Ada");
    }
    const int status = InChildWithFileSizeLimit(0, [&] {
        LogCapture cap;
        Prefs p(file);
        if (p.GetInt("HighScore") != 2048 || p.GetString("Player") != "Ada") return 10;
        p.SetInt("HighScore", 4096);
        if (p.GetInt("HighScore") != 4096) return 11;
        int readOnlyLines = 0;
        for (const auto& line : cap.Lines())
            readOnlyLines +=
                line.text.find("read-only; changes will not be kept") != std::string::npos;
        return readOnlyLines == 1 ? 0 : 12;
    });
    EXPECT_EQ(status, 0);
    Prefs after(file);
    EXPECT_EQ(after.GetInt("HighScore"), 2048);
    EXPECT_EQ(after.GetString("Player"), "Ada");
}

// Under a file-size limit the write-ahead log cannot grow past it: the writes
// fail with a log line instead of the process dying, and what was stored
// before stays readable.
TEST_F(PrefsFile, AFileSizeLimitFailsWritesWithoutKillingTheGame) {
    {
        Prefs p(file);
        p.SetInt("HighScore", 512);
    }
    const int status = InChildWithFileSizeLimit(64 * 1024, [&] {
        LogCapture cap;
        Prefs p(file);
        const std::string big(8000, 'x');
        for (int i = 0; i < 40; ++i) p.SetString("save" + std::to_string(i), big);
        return cap.Contains("Could not write") ? 0 : 20;
    });
    EXPECT_EQ(status, 0) << "1025 means the child died of SIGXFSZ";
    Prefs after(file);
    EXPECT_EQ(after.GetInt("HighScore"), 512);
}

// Another process holding the store's file locked (exclusive locking mode,
// as a second program may): the player's values are read, changes are kept
// in memory without stalling a frame, and written once the lock is gone.
class Locker {
  public:
    // Exclusive: no one else may even read (possible while no one has the
    // file open); otherwise a write transaction held open.
    Locker(const fs::path& file, bool exclusive) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_busy_timeout(db_, 1000);
        const char* sql = exclusive ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                                      " SELECT count(*) FROM prefs;"
                                    : "BEGIN IMMEDIATE; DELETE FROM prefs WHERE key = 'none';";
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~Locker() { Release(); }
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
};

double SecondsOf(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int LockLines(const LogCapture& cap) {
    int n = 0;
    for (const auto& line : cap.Lines())
        n += line.text.find("is locked by another process") != std::string::npos;
    return n;
}

TEST_F(PrefsFile, AStoreLockedAtStartShowsItsValuesAndWritesChangesWhenFree) {
    {
        Prefs p(file);
        p.SetInt("HighScore", 2048);
        p.SetString("Player", "Ada");
    }
    Locker lock(file, true);
    LogCapture cap;
    std::unique_ptr<Prefs> p;
    EXPECT_LT(SecondsOf([&] { p = std::make_unique<Prefs>(file); }), 1.0);
    EXPECT_TRUE(p->IsLocked());
    EXPECT_EQ(p->GetInt("HighScore"), 2048);
    EXPECT_EQ(p->GetString("Player"), "Ada");
    EXPECT_LT(SecondsOf([&] {
                  for (int i = 0; i < 20; ++i) p->SetInt("HighScore", 4096 + i);
                  p->DeleteKey("Player");
                  p->Save();
              }),
              0.5);
    EXPECT_EQ(p->GetInt("HighScore"), 4115);
    EXPECT_FALSE(p->HasKey("Player"));
    EXPECT_EQ(LockLines(cap), 1);

    lock.Release();
    p->Save();  // the next attempt comes a second after the last
    EXPECT_TRUE(p->IsLocked());
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    p->Save();
    EXPECT_FALSE(p->IsLocked());
    EXPECT_EQ(p->PendingChanges(), 0u);
    p->SetInt("Later", 1);  // straight to the file again
    Prefs other(file);
    EXPECT_EQ(other.GetInt("HighScore"), 4115);
    EXPECT_FALSE(other.HasKey("Player"));
    EXPECT_EQ(other.GetInt("Later"), 1);
}

TEST_F(PrefsFile, AStoreLockedDuringPlayKeepsItsChangesUntilTheEnd) {
    LogCapture cap;
    {
        Prefs p(file);
        p.SetInt("Coins", 10);
        Locker lock(file, false);
        EXPECT_LT(SecondsOf([&] {
                      for (int i = 1; i <= 20; ++i) p.SetInt("Coins", 10 + i);
                  }),
                  0.5);
        EXPECT_TRUE(p.IsLocked());
        EXPECT_EQ(p.GetInt("Coins"), 30);
        lock.Release();
    }  // the store's end writes what was kept
    EXPECT_EQ(LockLines(cap), 1);
    EXPECT_EQ(Prefs(file).GetInt("Coins"), 30);
}

// The same rules as the other files of the data folder.
TEST_F(PrefsFile, TheFileIsPrivateAndALinkOutOfItsFolderIsNotFollowed) {
    {
        Prefs p(file);
        p.SetInt("a", 1);
    }
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    services_test::TempDir elsewhere;
    const fs::path outside = elsewhere / "theirs.db";
    { Prefs(outside).SetInt("b", 2); }
    const std::string before = ReadBytes(outside);
    fs::path link = dir / "linked.db";
    fs::create_symlink(outside, link);
    LogCapture cap;
    Prefs p(link);
    EXPECT_TRUE(p.IsInMemory());
    EXPECT_TRUE(cap.Contains("a link that leads out of its folder"));
    p.SetInt("b", 3);
    EXPECT_EQ(ReadBytes(outside), before);
}

TEST(PrefsCurrent, SlotFollowsTheStoreThatWasSet) {
    Prefs mine;
    Prefs::SetCurrent(&mine);
    Prefs::Current().SetInt("via.current", 42);
    EXPECT_EQ(mine.GetInt("via.current"), 42);
    {
        Prefs shortLived;
        Prefs::SetCurrent(&shortLived);
    }
    // A destroyed store leaves the slot; the fallback store is a different one.
    EXPECT_NE(&Prefs::Current(), &mine);
    EXPECT_EQ(Prefs::Current().GetInt("via.current", -1), -1);
    Prefs::SetCurrent(nullptr);
}
