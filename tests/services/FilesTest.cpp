// The private data folder, atomic whole-file writes, and content resources.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/services/DataDir.h"
#include "engine/services/Resources.h"
#include "tests/services/EnvVar.h"
#include "tests/services/TempDir.h"

namespace fs = std::filesystem;
using engine::DataDir;
using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;
using services_test::EnvVar;
using services_test::TempDir;

namespace {

class DataDirTest : public ::testing::Test {
  protected:
    void SetUp() override { DataDir::SetRoot(dir.Path() / "data"); }
    void TearDown() override { DataDir::SetRoot({}); }
    TempDir dir;
};

int CountTempFiles(const fs::path& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename().string().find(".tmp-") != std::string::npos) ++n;
    }
    return n;
}

}  // namespace

TEST_F(DataDirTest, NamesResolveInsideTheFolder) {
    const fs::path root = DataDir::Root();
    EXPECT_TRUE(fs::is_directory(root));
    EXPECT_EQ(*DataDir::Resolve("/save.dat"), root / "save.dat");
    EXPECT_EQ(*DataDir::Resolve("/save_data.json"), root / "save_data.json");
    EXPECT_EQ(*DataDir::Resolve("CS_Game.xml"), root / "CS_Game.xml");
    EXPECT_EQ(*DataDir::Resolve("cache/sets.xml"), root / "cache" / "sets.xml");
    EXPECT_EQ(*DataDir::Resolve("a..b"), root / "a..b");
}

TEST_F(DataDirTest, NamesThatWouldEscapeAreRefused) {
    for (const char* name : {"", "/", "../outside", "/../outside", "//etc/passwd", "a/../../x",
                             "a/./b", "folder/", "..", "x/.."}) {
        SCOPED_TRACE(name);
        LogCapture cap;
        EXPECT_FALSE(DataDir::Resolve(name).has_value());
        EXPECT_FALSE(DataDir::WriteText(name, "x"));
        EXPECT_GE(cap.Count(LogLevel::Error), 1);
    }
    EXPECT_FALSE(fs::exists(dir / "outside"));
    EXPECT_FALSE(DataDir::Resolve(std::string("a\0b", 3)).has_value());
}

// Only regular files are read: a FIFO would block the read until a writer
// came, so it is refused at once, like a folder.
TEST_F(DataDirTest, OnlyRegularFilesAreRead) {
    const fs::path fifo = dir / "settings.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    LogCapture cap;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(engine::ReadWholeFile(fifo).has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(cap.Contains("not a regular file"));
    EXPECT_FALSE(engine::ReadWholeFile(dir.Path()).has_value());
    EXPECT_TRUE(cap.Contains("it is a folder"));
}

// A file past its reader's limit is refused before it is read into memory
// (a sparse file costs no disk but would cost its whole size in memory).
TEST_F(DataDirTest, FilesPastTheLimitAreRefused) {
    ASSERT_TRUE(DataDir::WriteText("small.txt", std::string(100, 'x')));
    EXPECT_EQ(DataDir::ReadText("small.txt", 100)->size(), 100u);
    {
        LogCapture cap;
        EXPECT_FALSE(DataDir::ReadText("small.txt", 99).has_value());
        EXPECT_TRUE(cap.Contains("larger than 99 bytes"));
    }
    const fs::path sparse = DataDir::Root() / "save.dat";
    { std::ofstream(sparse).put('x'); }
    fs::resize_file(sparse, std::uintmax_t{1} << 30);
    LogCapture cap;
    EXPECT_FALSE(DataDir::ReadText("save.dat").has_value());
    EXPECT_TRUE(cap.Contains("larger than " + std::to_string(engine::kDefaultReadLimit)));
    EXPECT_TRUE(fs::exists(sparse));  // refused, never removed
}

// A link inside the data folder that leads out of it is refused, for reading
// and for writing; a link that stays inside is fine.
TEST_F(DataDirTest, LinksLeadingOutOfTheFolderAreRefused) {
    std::ofstream(dir / "outside.txt") << "secret";
    fs::create_symlink(dir / "outside.txt", DataDir::Root() / "save.dat");
    fs::create_directory_symlink(dir.Path(), DataDir::Root() / "up");
    LogCapture cap;
    EXPECT_FALSE(DataDir::ReadText("/save.dat").has_value());
    EXPECT_FALSE(DataDir::WriteText("up/planted.txt", "x"));
    EXPECT_FALSE(fs::exists(dir / "planted.txt"));
    EXPECT_TRUE(cap.Contains("a link leads out of the data folder"));
    EXPECT_EQ(engine::ReadWholeFile(dir / "outside.txt"), "secret");

    ASSERT_TRUE(DataDir::WriteText("real.txt", "inside"));
    fs::create_symlink(DataDir::Root() / "real.txt", DataDir::Root() / "alias.txt");
    EXPECT_EQ(DataDir::ReadText("alias.txt"), "inside");
}

TEST_F(DataDirTest, DefaultFolderFollowsXdgThenHome) {
    DataDir::SetRoot({});
    {
        EnvVar xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        EXPECT_EQ(DataDir::Root(), dir / "xdg" / "tovani");
        EXPECT_TRUE(fs::is_directory(dir / "xdg" / "tovani"));
        EXPECT_EQ(fs::status(DataDir::Root()).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    DataDir::SetRoot({});
    {
        EnvVar xdg("XDG_DATA_HOME", "relative/ignored");
        EnvVar home("HOME", (dir / "home").c_str());
        EXPECT_EQ(DataDir::Root(), dir / "home" / ".local" / "share" / "tovani");
    }
}

TEST_F(DataDirTest, WholeFileTextRoundTrips) {
    const std::string text = std::string("{\"tileLetters\":[\"A\",\"") + '\0' + "\"]}\n\xC3\xA9";
    EXPECT_FALSE(DataDir::Exists("/save.dat"));
    {
        LogCapture cap;
        EXPECT_FALSE(DataDir::ReadText("/save.dat").has_value());
        EXPECT_EQ(cap.Count(LogLevel::Error), 0);  // a missing save is not an error
    }
    ASSERT_TRUE(DataDir::WriteText("/save.dat", text));
    EXPECT_TRUE(DataDir::Exists("/save.dat"));
    EXPECT_EQ(*DataDir::ReadText("/save.dat"), text);
    ASSERT_TRUE(DataDir::WriteText("/save.dat", "short"));
    EXPECT_EQ(*DataDir::ReadText("/save.dat"), "short");
    ASSERT_TRUE(DataDir::WriteText("cache/nested.txt", "n"));
    EXPECT_EQ(*DataDir::ReadText("cache/nested.txt"), "n");
    EXPECT_EQ(CountTempFiles(DataDir::Root()), 0);
    EXPECT_EQ(fs::status(*DataDir::Resolve("/save.dat")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(DataDir::Remove("/save.dat"));
    EXPECT_FALSE(DataDir::Exists("/save.dat"));
}

TEST_F(DataDirTest, FailedWriteLeavesOldFileAndReportsError) {
    ASSERT_TRUE(DataDir::WriteText("keep.txt", "old"));
    fs::create_directory(DataDir::Root() / "adir");
    LogCapture cap;
    EXPECT_FALSE(DataDir::WriteText("adir", "new"));  // a folder is in the way
    EXPECT_FALSE(DataDir::WriteText("keep.txt/child", "new"));
    EXPECT_GE(cap.Count(LogLevel::Error), 2);
    EXPECT_EQ(*DataDir::ReadText("keep.txt"), "old");
    EXPECT_FALSE(DataDir::ReadText("adir").has_value());
    EXPECT_EQ(CountTempFiles(DataDir::Root()), 0);
}

TEST_F(DataDirTest, KillDuringRepeatedSavesLeavesOldOrNewFileWhole) {
    const fs::path target = DataDir::Root() / "save.dat";
    const std::string oldText = "OLD" + std::string(512 * 1024, 'o') + "END";
    const std::string newText = "NEW" + std::string(300 * 1024, 'n') + "END";
    ASSERT_TRUE(engine::WriteFileAtomic(target, oldText));
    std::mt19937 rng(1234);
    int tornCandidates = 0;
    for (int round = 0; round < 50; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            char go = 'g';
            if (write(ready[1], &go, 1) != 1) _exit(2);
            for (int i = 0;; ++i) engine::WriteFileAtomic(target, i % 2 == 0 ? newText : oldText);
        }
        close(ready[1]);
        char got = 0;
        ASSERT_EQ(read(ready[0], &got, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        auto text = engine::ReadWholeFile(target);
        ASSERT_TRUE(text.has_value()) << "round " << round;
        ASSERT_TRUE(*text == oldText || *text == newText)
            << "round " << round << ": torn file of " << text->size() << " bytes";
        // A leftover temporary file means the kill landed in the middle of a save.
        int temps = CountTempFiles(DataDir::Root());
        tornCandidates += temps > 0;
        for (const auto& e : fs::directory_iterator(DataDir::Root())) {
            if (e.path().filename().string().find(".tmp-") != std::string::npos)
                fs::remove(e.path());
        }
    }
    EXPECT_GT(tornCandidates, 0) << "no kill landed during a save";
}

TEST_F(DataDirTest, StaleTemporaryFilesAreSweptAtFirstUse) {
    fs::path root = dir / "sweep";
    fs::create_directories(root);
    std::ofstream(root / ".save.dat.tmp-AAAAAA") << "partial";
    std::ofstream(root / ".save.dat.tmp-BBBBBB") << "being written";
    std::ofstream(root / "save.dat") << "real";
    fs::last_write_time(root / ".save.dat.tmp-AAAAAA",
                        fs::file_time_type::clock::now() - std::chrono::minutes(5));
    DataDir::SetRoot(root);
    DataDir::Root();
    EXPECT_FALSE(fs::exists(root / ".save.dat.tmp-AAAAAA"));
    EXPECT_TRUE(fs::exists(root / ".save.dat.tmp-BBBBBB"));
    EXPECT_TRUE(fs::exists(root / "save.dat"));
}

namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Write("WordGameBoardFiles/Fruit_0.txt", "Fruit_0,4,FIG_PEAR,...");
        Write("datas/datas", "[1]\n[2]\n");
        Write("Images/cat.png", std::string("\x89PNG\0\1", 6));
        Write("../secret.txt", "outside");
        Resources::SetContentDir(dir / "content");
    }
    void TearDown() override { Resources::SetContentDir({}); }
    void Write(const std::string& rel, const std::string& text) {
        fs::path p = dir / "content" / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    TempDir dir;
};

}  // namespace

TEST_F(ResourcesTest, FindsByPathWithOrWithoutExtension) {
    EXPECT_EQ(*Resources::LoadText("WordGameBoardFiles/Fruit_0"), "Fruit_0,4,FIG_PEAR,...");
    EXPECT_EQ(*Resources::LoadText("WordGameBoardFiles/Fruit_0.txt"), "Fruit_0,4,FIG_PEAR,...");
    EXPECT_EQ(*Resources::LoadText("datas/datas"), "[1]\n[2]\n");
    auto png = Resources::LoadBytes("Images/cat");
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->size(), 6u);
    EXPECT_EQ((*png)[4], 0);
    LogCapture cap;
    EXPECT_FALSE(Resources::LoadText("WordGameBoardFiles/Missing_0").has_value());
    EXPECT_FALSE(Resources::Exists("Images"));  // a folder is not a resource
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
}

TEST_F(ResourcesTest, PathsLeavingTheContentFolderAreRefused) {
    const std::string absolute = (dir / "secret.txt").string();
    for (const char* name : {"../secret.txt", "../secret", "Images/../../secret.txt", "/etc/passwd",
                             absolute.c_str()}) {
        SCOPED_TRACE(name);
        LogCapture cap;
        EXPECT_FALSE(Resources::LoadText(name).has_value());
        EXPECT_TRUE(cap.Contains("[Resources] Refused resource path"));
    }
}

TEST_F(ResourcesTest, LinksLeadingOutOfTheContentFolderAreRefused) {
    std::ofstream(dir / "secret.txt") << "secret";
    fs::create_symlink(dir / "secret.txt", dir / "content" / "datas" / "leak.txt");
    LogCapture cap;
    EXPECT_FALSE(Resources::LoadText("datas/leak.txt").has_value());
    EXPECT_TRUE(cap.Contains("a link leads out of the content folder"));
    fs::create_symlink(dir / "content" / "datas" / "datas", dir / "content" / "datas" / "copy");
    EXPECT_EQ(Resources::LoadText("datas/copy"), "[1]\n[2]\n");
}

TEST(ResourcesSearch, DevelopmentBuildFindsTheSourceTreeContent) {
    Resources::SetContentDir({});
    EXPECT_TRUE(fs::equivalent(Resources::ContentDir(), fs::path(TOVANI_SOURCE_DIR) / "content"));
}
